#include "platform/htmlview/QtRunLines.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

namespace {

// Marks the lines that breakLongRuns makes. A page's markup cannot set a user property.
constexpr int kContinuesLineProperty = QTextFormat::UserProperty + 1;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Whether the text may hold a run longer than `longest`, which this tells before the costlier
// search for the places to break. A line may always break after the blanks between two
// letters and after a line break; elsewhere blanks can be inside a run ("12 34", "+ 23",
// "( a"), so they count as its characters here.
bool mayHoldLongRun(QStringView text, int longest)
{
    qsizetype runStart = 0;
    bool blanksAfterLetter = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar::LineSeparator) {
            runStart = i + 1;
            blanksAfterLetter = false;
            continue;
        }
        if (isBlank(c)) {
            blanksAfterLetter = blanksAfterLetter || (i > 0 && text[i - 1].isLetter());
        } else {
            if (blanksAfterLetter && c.isLetter())
                runStart = i;
            blanksAfterLetter = false;
        }
        if (i - runStart >= longest)
            return true;
    }
    return false;
}

// Where the lines of the text's broken runs start: after each `longest` characters of a run
// longer than that, moved back to the start of the character there (a letter and its accents,
// a pair of surrogates), or on to its end when that character alone is as long. A line break
// ends a run, as it ends the line Qt lays out, even where the places to break miss it ("+0" and
// a line break).
std::vector<int> runLineStarts(QStringView text, int longest)
{
    std::vector<int> starts;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const auto breakRun = [&](qsizetype runStart, qsizetype runEnd) {
        // The blanks and the zero-width space that a line may break after take no room there.
        while (runEnd > runStart && (text[runEnd - 1].isSpace() || text[runEnd - 1] == QChar(0x200B)))
            --runEnd;
        for (qsizetype lineStart = runStart; runEnd - lineStart > longest;) {
            qsizetype at = lineStart + longest;
            characters.setPosition(at);
            if (!characters.isAtBoundary()) {
                at = characters.toPreviousBoundary();
                if (at <= lineStart) {
                    characters.setPosition(lineStart + longest);
                    at = characters.toNextBoundary();
                }
            }
            if (at < 0 || at >= runEnd)
                break;
            starts.push_back(static_cast<int>(at));
            lineStart = at;
        }
    };
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype runStart = 0;
    for (qsizetype next = breaks.toNextBoundary(); next != -1; runStart = next, next = breaks.toNextBoundary()) {
        while (next - runStart > longest) {
            const qsizetype lineBreak = text.sliced(runStart, next - runStart).indexOf(QChar::LineSeparator);
            if (lineBreak < 0)
                break;
            breakRun(runStart, runStart + lineBreak + 1);
            runStart += lineBreak + 1;
        }
        breakRun(runStart, next);
    }
    return starts;
}

// Where the lines of the paragraph's broken runs start, such that each line, read on its own
// text as Qt lays it out, holds no run longer than `longest`. Qt finds fewer places to break
// in a line than in the paragraph it came from where the text before it told otherwise: after
// "ab-", a control character begins the run "\x08cde"; after "123", "4:+ 23" reads as one
// number. So every line is broken again on its own text until each holds.
std::vector<int> lineStarts(const QString& paragraph, int longest)
{
    struct Line {
        qsizetype start;
        qsizetype end;
    };
    std::vector<int> starts;
    // The lines still to read, the next one last.
    std::vector<Line> pending{{0, paragraph.size()}};
    while (!pending.empty()) {
        const Line line = pending.back();
        pending.pop_back();
        const QStringView text = QStringView(paragraph).sliced(line.start, line.end - line.start);
        std::vector<int> cuts;
        if (text.size() > longest && mayHoldLongRun(text, longest))
            cuts = runLineStarts(text, longest);
        if (cuts.empty()) {
            if (line.start > 0)
                starts.push_back(static_cast<int>(line.start));
            continue;
        }
        pending.push_back({line.start + cuts.back(), line.end});
        for (std::size_t i = cuts.size() - 1; i > 0; --i)
            pending.push_back({line.start + cuts[i - 1], line.start + cuts[i]});
        pending.push_back({line.start, line.start + cuts.front()});
    }
    return starts;
}

// The block formats of a paragraph whose runs are broken: its own block keeps its start (the
// spacing above, the first-line indent, a list bullet), the last of its lines keeps its end
// (the spacing below), and the lines between are set as closely as the lines of a paragraph.
struct RunLineFormats {
    QTextBlockFormat first;
    QTextBlockFormat middle;
    QTextBlockFormat last;
};

RunLineFormats runLineFormats(const QTextBlock& block)
{
    const QTextBlockFormat own = block.blockFormat();
    QTextBlockFormat continued = own;
    continued.setProperty(kContinuesLineProperty, true);
    continued.setTopMargin(0);
    continued.setTextIndent(0);
    continued.clearProperty(QTextFormat::BlockMarker);
    QTextFormat::PageBreakFlags continuedBreaks = own.pageBreakPolicy();
    continuedBreaks.setFlag(QTextFormat::PageBreak_AlwaysBefore, false);
    continued.setPageBreakPolicy(continuedBreaks);
    if (const QTextList* list = block.textList()) {
        // Out of the list, which would give it a bullet of its own, and as far in as the item's text.
        continued.clearProperty(QTextFormat::ObjectIndex);
        continued.setIndent(own.indent() + list->format().indent());
    }
    RunLineFormats formats{own, continued, continued};
    for (QTextBlockFormat* format : {&formats.first, &formats.middle}) {
        QTextFormat::PageBreakFlags breaks = format->pageBreakPolicy();
        breaks.setFlag(QTextFormat::PageBreak_AlwaysAfter, false);
        format->setPageBreakPolicy(breaks);
        format->setBottomMargin(0);
    }
    return formats;
}

// One line as the page has it: a block and the lines of broken runs that continue it.
struct JoinedLine {
    QString text;
    std::vector<int> positions; // in the document, where each of its blocks starts
    std::vector<int> offsets;   // in `text`, where each of its blocks starts
    QTextBlock next;            // the block after the line

    void read(QTextBlock block)
    {
        text.clear();
        positions.clear();
        offsets.clear();
        do {
            positions.push_back(block.position());
            offsets.push_back(static_cast<int>(text.size()));
            text += block.text();
            block = block.next();
        } while (block.isValid() && continuesLine(block));
        next = block;
    }

    // The offset in `text` of a document position inside the line.
    int offsetOf(int position) const
    {
        const auto after = std::upper_bound(positions.begin(), positions.end(), position);
        const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - positions.begin() - 1, 0));
        return offsets[index] + std::max(position - positions[index], 0);
    }

    // The document position of an offset in `text`. Where two of its blocks meet, that is the
    // end of the first for the end of a selection, and the start of the second otherwise.
    int positionOf(int offset, bool selectionEnd) const
    {
        const auto after = selectionEnd ? std::lower_bound(offsets.begin(), offsets.end(), offset)
                                        : std::upper_bound(offsets.begin(), offsets.end(), offset);
        const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - offsets.begin() - 1, 0));
        return positions[index] + offset - offsets[index];
    }
};

} // namespace

void breakLongRuns(QTextDocument& document, int longest)
{
    struct Change {
        int position;
        QTextBlockFormat format;
    };
    std::vector<Change> paragraphs;
    std::vector<Change> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The length counts the paragraph's end as well.
        if (block.length() <= longest + 1)
            continue;
        const std::vector<int> starts = lineStarts(block.text(), longest);
        if (starts.empty())
            continue;
        const RunLineFormats formats = runLineFormats(block);
        paragraphs.push_back({block.position(), formats.first});
        for (std::size_t i = 0; i < starts.size(); ++i)
            lines.push_back({block.position() + starts[i], i + 1 < starts.size() ? formats.middle : formats.last});
    }
    if (lines.empty())
        return;
    // One edit, so that no step of it lays out the rest of a long paragraph, and from the end,
    // so that the positions ahead stay where they were.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Change& paragraph : paragraphs) {
        cursor.setPosition(paragraph.position);
        cursor.setBlockFormat(paragraph.format);
    }
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        cursor.setPosition(line->position);
        cursor.insertBlock(line->format);
    }
    cursor.endEditBlock();
}

bool continuesLine(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(kContinuesLineProperty);
}

QTextCursor findAcrossRunLines(QTextDocument& document, const QString& text, int from,
                               Qt::CaseSensitivity caseSensitivity)
{
    if (text.isEmpty())
        return {};
    QTextBlock block = document.findBlock(from);
    while (block.isValid() && continuesLine(block))
        block = block.previous();
    JoinedLine line;
    for (bool first = true; block.isValid(); first = false, block = line.next) {
        line.read(block);
        // As QTextDocument::find reads it.
        line.text.replace(QChar::Nbsp, u' ');
        const qsizetype found = line.text.indexOf(text, first ? line.offsetOf(from) : 0, caseSensitivity);
        if (found < 0)
            continue;
        QTextCursor selection(&document);
        selection.setPosition(line.positionOf(static_cast<int>(found), false));
        selection.setPosition(line.positionOf(static_cast<int>(found + text.size()), true), QTextCursor::KeepAnchor);
        return selection;
    }
    return {};
}

std::unique_ptr<QTextDocument> selectionWithRunsJoined(const QTextCursor& selection)
{
    const QTextDocument* document = selection.document();
    if (!document || !selection.hasSelection())
        return nullptr;
    const auto joinsInside = [&] {
        for (QTextBlock block = document->findBlock(selection.selectionStart()).next();
             block.isValid() && block.position() <= selection.selectionEnd(); block = block.next()) {
            if (continuesLine(block))
                return true;
        }
        return false;
    };
    if (!joinsInside())
        return nullptr;
    auto joined = std::make_unique<QTextDocument>();
    joined->setUndoRedoEnabled(false);
    QTextCursor cursor(joined.get());
    cursor.insertFragment(selection.selection());
    std::vector<int> lineEnds;
    for (QTextBlock block = joined->begin().next(); block.isValid(); block = block.next()) {
        if (continuesLine(block))
            lineEnds.push_back(block.position() - 1);
    }
    cursor.beginEditBlock();
    for (auto end = lineEnds.rbegin(); end != lineEnds.rend(); ++end) {
        cursor.setPosition(*end);
        cursor.deleteChar();
    }
    cursor.endEditBlock();
    return joined;
}

} // namespace platform
