#pragma once
// The pages already in the page-list file.

#include "linkverifier/logic/values/StringList.h"

namespace linkverifier {

class PageIntake;
namespace testing {
struct PartSetUp;
}

// The page intake (PageIntake) changes them: its link search collects them from the page-list
// file, and the page-list commands and the page-list run have it keep, take back or forget
// them. The command states read them.
class ListedPages {
public:
    struct Fields {
        StringList PageListPages;
    };

    // Only its owner changes it, so it is never replaced whole.
    ListedPages& operator=(const ListedPages&) = delete;

    const StringList& PageListPages() const { return m_fields.PageListPages; }

private:
    friend class PageIntake;
    friend struct testing::PartSetUp;

    Fields m_fields;
};

} // namespace linkverifier
