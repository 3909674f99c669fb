#pragma once
// The document editor's text as the line list the writers work on, and changes made back to it.

#include "tablebuilder/logic/DocumentSplice.h"

#include "platform/runtime/TextCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace tablebuilder {

// One line per paragraph; a final line end adds no empty line. The lines are encoded as the
// document was read; a document of Windows-1252 text that now holds a character that code page
// lacks is handed over as UTF-8 throughout, so no line mixes the two.
std::vector<std::string> editorLines(const QPlainTextEdit& editor,
                                     platform::TextEncoding encoding = platform::TextEncoding::Utf8);

// Replaces the splice's lines in the editor with `newLines` (each ended by CR LF) in one edit,
// so the rest of the text, the undo history and the modified mark behave as for any other edit.
// `lineCount` is the number of lines the editor held before; a splice past the old lines first
// fills in the empty lines between. The new lines are decoded in `encoding` when they are the
// document's own bytes, and as they read best when they may come from anywhere (a table's cells
// hold typed and imported texts alike).
void applySplice(QPlainTextEdit& editor, int lineCount, const DocumentSplice& splice,
                 std::string_view newLines,
                 std::optional<platform::TextEncoding> encoding = std::nullopt);
// The same for a change already made to the line list: `lines` is the document after it.
void applySplice(QPlainTextEdit& editor, int lineCount, const DocumentSplice& splice,
                 const std::vector<std::string>& lines,
                 std::optional<platform::TextEncoding> encoding = std::nullopt);

} // namespace tablebuilder
