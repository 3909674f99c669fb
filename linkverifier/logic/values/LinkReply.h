#pragma once
// The reply of the link being checked, or of the page being read: its chunks, its size, its
// Content-Type, and the title and detail the verdict names.

#include "linkverifier/logic/values/StatePart.h"
#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <string>

namespace linkverifier {

class SocketHandlers;

struct LinkReplyFields {
    // The reply chunks of the link being checked, re-cut into lines when they are judged.
    StringList ReplyLines;
    // Bytes of the reply (or of the page) read so far, or the characters of the prepared page.
    std::int64_t BytesRead = 0;
    // The Content-Type a web link's reply named in its header, empty when it named none.
    std::string ReplyContentType;
    // The title of the judged reply; "No Title" for a link that has none to read.
    std::string ReplyTitle;
    // What the failure or the mail check adds to the link's record.
    std::string ReplyDetail;
};

// The socket handlers (SocketHandlers) are the only unit that changes the reply: their read
// handlers fill it as it comes, and the request routines, the page intake, the status rules, the
// link run, the run supervisor, the quick verifications and the page-list run ask them for the
// rest (a new reply begun or emptied, the byte count started, the re-cut lines, the title and
// the detail). Everything else reads it: the verdicts, the failure records and the displays.
class LinkReply : public StatePart<LinkReplyFields> {
private:
    friend class SocketHandlers;
};

} // namespace linkverifier
