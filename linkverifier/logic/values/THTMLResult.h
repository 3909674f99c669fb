#pragma once
// The result collector of one checked page: the head of the result page, the failure records and
// the success records, each record in the form of the result page. It escapes the outside texts
// it writes; it does not compose the whole page (ResultPages does that) nor decide what failed.

#include "linkverifier/logic/values/Protocol.h"
#include "linkverifier/logic/values/StringList.h"

#include <string>
#include <vector>

namespace linkverifier {

// One working link, as the run records it.
struct SuccessRecord {
    std::string link;
    Protocol protocol = Protocol::Http; // LinkProtocol of the link
    std::string title;                  // title of the page a web link returned
    std::string startTime;              // time of day the check began, as the clock writes it
    std::string finishTime;
    std::string mailDetail; // a mail address only: the server's reply detail
};

// One failed link, as the failure record files it.
struct FailureRecord {
    std::string link;
    Protocol protocol = Protocol::Http;
    std::string title;
    std::string description; // from the error code; may hold a line break
    int code = 0;
    std::string replyDetail; // shown again for 30012, the forward address
};

class THTMLResult {
public:
    THTMLResult();

    // Empties the three lists and starts HeaderLines with the 11 head lines.
    void Clear();
    StringList& GetHeader() { return HeaderLines; }

    // The seven (or fewer) lines of a success record, added to SuccessLines.
    void AddSuccessRecord(const SuccessRecord& record);
    // The five (or fewer) lines of a failure record, added to FailedLines.
    void AddFailureRecord(const FailureRecord& record);

    StringList HeaderLines;
    StringList FailedLines;
    StringList SuccessLines;
};

// The sentence of a working link's kind: "This news group was found successfully." for news.
std::string successSentence(Protocol kind);

// Web and secure web links carry the title of the page they returned.
bool recordsTitle(Protocol kind);

} // namespace linkverifier
