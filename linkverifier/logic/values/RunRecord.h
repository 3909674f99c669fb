#pragma once
// A run's links and its record: the page they were found in, when it started and finished, and
// the counts its result page gives.

#include "linkverifier/logic/values/StatePart.h"
#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <string>

namespace linkverifier {

class LinkRun;

struct RunRecordFields {
    StringList LinksToVerify; // the links of the current run
    // The page whose links are checked, "?" when the location box was empty.
    std::string FoundInPage;
    std::string RunStartedText;
    std::string RunFinishedText;
    std::int32_t LinksFoundCount = 0;
    std::int32_t ValidLinksCount = 0;
    std::int32_t LinksCheckedCount = 0;
    std::int32_t MovedLinksCount = 0;
};

// The link run (LinkRun) is the only unit that changes the record: it collects the links, names
// their page and counts them. The page-list run has it reset the record for each page, note the
// page's times and add the moved pages its page rules find; the status rules have it add the
// moved links, and a quick verification has it forget them. The result pages read the record.
class RunRecord : public StatePart<RunRecordFields> {
private:
    friend class LinkRun;

    // The counts and times of a page's run begin again; the links and their page stay until the
    // run collects and names them.
    void reset()
    {
        m_fields.LinksFoundCount = 0;
        m_fields.ValidLinksCount = 0;
        m_fields.LinksCheckedCount = 0;
        m_fields.MovedLinksCount = 0;
        m_fields.RunStartedText.clear();
        m_fields.RunFinishedText.clear();
    }
};

} // namespace linkverifier
