#pragma once
// One change of the document's lines, as the writers and the reader make it.

namespace tablebuilder {

// `removeCount` lines from `start` replaced by the `insertedCount` lines that now stand at
// `start`.
struct DocumentSplice {
    int start = 0;
    int removeCount = 0;
    int insertedCount = 0;
};

} // namespace tablebuilder
