#pragma once
// The last results kept for the View menu: the last result page and the last page-list run's
// list of result files.

#include "linkverifier/logic/values/StatePart.h"
#include "linkverifier/logic/values/StringList.h"

namespace linkverifier {

class ResultPages;

struct KeptResultsFields {
    StringList LastResultPage;
    StringList LastResultList;
};

// The result pages (ResultPages) are the only unit that keeps them: the result page they write,
// and on behalf of the page intake a result file viewed in the browser pane and of the page-list
// run its list of result files. The View menu's commands and their enabling read them.
class KeptResults : public StatePart<KeptResultsFields> {
private:
    friend class ResultPages;
};

} // namespace linkverifier
