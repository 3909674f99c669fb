#pragma once
// The pages already in the page-list file.

#include "linkverifier/logic/values/StatePart.h"
#include "linkverifier/logic/values/StringList.h"

namespace linkverifier {

class PageIntake;

struct ListedPagesFields {
    StringList PageListPages;
};

// The page intake (PageIntake) changes them: its link search collects them from the page-list
// file, and the page-list commands and the page-list run have it keep, take back or forget
// them. The command states read them.
class ListedPages : public StatePart<ListedPagesFields> {
private:
    friend class PageIntake;
};

} // namespace linkverifier
