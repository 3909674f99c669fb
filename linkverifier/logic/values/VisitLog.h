#pragma once
// What the link information window follows: the pages visited and the links checked since the
// program started, and how many of each.

#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/logic/values/StatePart.h"

#include <cstdint>

namespace linkverifier {

class FailureRecorder;
struct SitepatrolState;

struct VisitLogFields {
    // The running lists of the link information window (lstPages, lstLinks) with their spill
    // files (lstPageDisk, lstLinkDisk).
    RunningList VisitedPages;
    RunningList CheckedLinks;
    // The counts the window shows, from 0 when it first opens.
    std::int32_t PagesVisited = 0;
    std::int32_t LinksVerified = 0;
};

// The failure record (FailureRecorder) is the only unit that changes the log: it enters the pages
// and links that failed, and those the page intake and the link run report as visited or
// checked, spilling a full list first; the link information window has it count from 0. The
// window follows and shows the lists, and the result cache keeps their spill files.
class VisitLog : public StatePart<VisitLogFields> {
private:
    friend class FailureRecorder;
    friend void resetLinkInformationCounts(SitepatrolState& state);
};

} // namespace linkverifier
