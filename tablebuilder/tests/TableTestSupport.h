#pragma once
// Fakes of the table finder dialog and the progress window for the writer and finder tests.

#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/TableFinder.h"

#include <optional>
#include <string>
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
