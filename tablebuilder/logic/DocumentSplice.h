#pragma once
// One change of the document's lines, as the writers and the reader make it.

namespace tablebuilder {

// `removeCount` lines from `start` give way to `insertedCount` new lines: the reader puts them
// in place in the line list, the table writer hands them on as a text of their own.
struct DocumentSplice {
    int start = 0;
    int removeCount = 0;
    int insertedCount = 0;
};

} // namespace tablebuilder
