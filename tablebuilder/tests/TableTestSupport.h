#pragma once
// Fakes of the table finder dialog and the progress window for the writer and finder tests.

#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/TableFinder.h"

#include "platform/runtime/Lines.h"

#include <algorithm>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

// Picks the entry with the given name, or cancels when there is none; keeps what it was shown.
class PickingChooser : public TableChooser {
public:
    explicit PickingChooser(std::optional<std::string> name)
        : m_name(std::move(name))
    {
    }

    std::optional<std::size_t> chooseTable(const std::vector<TableEntry>& entries) override
    {
        shown = entries;
        for (std::size_t i = 0; i < entries.size() && m_name; ++i) {
            if (entries[i].name == *m_name)
                return i;
        }
        return std::nullopt;
    }

    std::vector<TableEntry> shown;

private:
    std::optional<std::string> m_name;
};

// One insertion into a document, with its new lines gathered into one text.
struct Insertion {
    std::optional<DocumentSplice> splice;
    std::string text;
    int pieces = 0;
};

inline Insertion insertTable(HtmlTableWriter& writer, std::vector<std::string>& lines, TableChooser& chooser,
                             ProgressView& progress)
{
    Insertion insertion;
    insertion.splice =
        writer.InsertHTMLIntoCurrentDocument(lines, chooser, progress, [&insertion](std::string_view piece) {
            insertion.text += piece;
            ++insertion.pieces;
        });
    return insertion;
}

// The document's lines once the insertion is made, as the editor then holds them.
inline std::vector<std::string> afterSplice(std::vector<std::string> lines, const Insertion& insertion)
{
    const DocumentSplice& splice = *insertion.splice;
    const auto start = lines.begin() + std::min<std::ptrdiff_t>(splice.start, std::ssize(lines));
    const auto end = start + std::min<std::ptrdiff_t>(splice.removeCount, lines.end() - start);
    const auto inserted = lines.erase(start, end);
    const std::vector<std::string> block = platform::splitLines(insertion.text);
    lines.insert(inserted, block.begin(), block.end());
    return lines;
}

class RecordingProgress : public ProgressView {
public:
    void showProgress(const std::string& text) override
    {
        visible = true;
        texts.push_back(text);
    }
    void setProgressText(const std::string& text) override { texts.push_back(text); }
    void setProgressPosition(int position) override { positions.push_back(position); }
    void hideProgress() override { visible = false; }

    bool visible = false;
    std::vector<std::string> texts;
    std::vector<int> positions;
};

} // namespace tablebuilder
