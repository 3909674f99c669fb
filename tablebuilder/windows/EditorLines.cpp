#include "tablebuilder/windows/EditorLines.h"

#include "platform/runtime/Lines.h"
#include "platform/ui/QtText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tablebuilder {

std::vector<std::string> editorLines(const QPlainTextEdit& editor)
{
    // Block by block, so that line i is always block i, whatever characters a line holds.
    std::vector<std::string> lines;
    const QTextDocument* document = editor.document();
    lines.reserve(static_cast<std::size_t>(document->blockCount()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines.push_back(platform::fromQString(block.text()));
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void applySplice(QPlainTextEdit& editor, int lineCount, const DocumentSplice& splice, std::string_view newLines)
{
    QTextDocument* document = editor.document();
    const int blockCount = document->blockCount();
    const int documentEnd = document->characterCount() - 1;

    // One paragraph per line; the last line's end is the editor's own where one follows.
    QString text = platform::toQString(newLines, platform::TextEncoding::Utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QChar('\n')))
        text.chop(1);

    int from = documentEnd;
    int to = documentEnd;
    if (splice.start < lineCount) {
        // Block i holds line i; the lines after the replaced ones keep their own line ends.
        from = document->findBlockByNumber(splice.start).position();
        const int next = splice.start + splice.removeCount;
        if (next < blockCount) {
            to = document->findBlockByNumber(next).position();
            text += QChar('\n');
        }
        if (splice.removeCount == 0)
            to = from;
    } else {
        const bool endsWithLineEnd = blockCount > lineCount;
        QString before;
        if (!endsWithLineEnd && lineCount > 0)
            before += QChar('\n');
        for (int missing = lineCount; missing < splice.start; ++missing)
            before += QChar('\n');
        text = before + text + (endsWithLineEnd ? QString(QChar('\n')) : QString());
    }

    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void applySplice(QPlainTextEdit& editor, int lineCount, const DocumentSplice& splice,
                 const std::vector<std::string>& lines)
{
    const auto first = lines.begin() + splice.start;
    applySplice(editor, lineCount, splice,
                platform::joinLines(std::vector<std::string>(first, first + splice.insertedCount)));
}

} // namespace tablebuilder
