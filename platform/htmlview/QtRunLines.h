#pragma once
// Long runs of text in which no line may break, shown in lines of their own. Qt lays out a line
// by taking whole runs until one does not fit, so each line of a run of a megabyte took in the
// rest of the run, and showing it took minutes. The pane breaks such a run into paragraphs of
// at most kLongestRunLine characters that continue the paragraph they came from: every
// character shows, and finding and copying take the run as one again.

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

class QTextBlock;

namespace platform {

// The most characters of one run in which no line may break that the pane shows on one line,
// as many as the page's preparation lets a line of text hold before it breaks it at a blank.
inline constexpr int kLongestRunLine = 150;

// Breaks every run of the document longer than `longest` characters between two places where
// Qt may break a line (blanks, hyphens, CJK characters, zero-width spaces...) after each
// `longest` characters, never inside a character, so that no line it makes holds a longer run
// as Qt reads that line on its own; breaking the document again changes nothing. The run keeps
// its formats and links; the paragraphs that continue it keep the paragraph's look without its
// spacing, first-line indent or list bullet: "<P>x abcdefgh</P>" with `longest` 3 shows the
// lines "x abc", "def", "gh".
// Meant for a document that is not laid out yet, which it changes in one edit.
void breakLongRuns(QTextDocument& document, int longest = kLongestRunLine);

// Whether the block is a line that breakLongRuns made, which continues the block before it.
bool continuesLine(const QTextBlock& block);

// Finds `text` from document position `from` on as QTextDocument::find does, with every line
// of a broken run joined to the line it continues, and selects it.
QTextCursor findAcrossRunLines(QTextDocument& document, const QString& text, int from,
                               Qt::CaseSensitivity caseSensitivity);

// The selection in a document of its own with the lines of its broken runs joined again, for
// copying; nothing when no such line starts inside it.
std::unique_ptr<QTextDocument> selectionWithRunsJoined(const QTextCursor& selection);

} // namespace platform
