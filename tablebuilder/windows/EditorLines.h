#pragma once
// The document editor's text as the line list the writers work on, and changes made back to it.

#include "tablebuilder/logic/DocumentSplice.h"

#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace tablebuilder {

// One line per paragraph, as UTF-8; a final line end adds no empty line.
std::vector<std::string> editorLines(const QPlainTextEdit& editor);

// Replaces the splice's lines in the editor with `newLines` (UTF-8, each ended by CR LF) in one
// edit, so the rest of the text, the undo history and the modified mark behave as for any other
// edit. `lineCount` is the number of lines the editor held before; a splice past the old lines
// first fills in the empty lines between.
void applySplice(QPlainTextEdit& editor, int lineCount, const DocumentSplice& splice, std::string_view newLines);
// The same for a change already made to the line list: `lines` is the document after it.
void applySplice(QPlainTextEdit& editor, int lineCount, const DocumentSplice& splice,
                 const std::vector<std::string>& lines);

} // namespace tablebuilder
