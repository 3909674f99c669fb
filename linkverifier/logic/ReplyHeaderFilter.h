#pragma once
// Cuts the header block off an HTTP reply as its chunks arrive, keeping only the status line
// ("HTTP/1.0 404 Not Found" and its line end), so that the status rules see the status line as
// the reply's first line and the other header lines never reach them. A reply that does not
// begin with "HTTP/" has no header block and passes whole. It keeps a few bytes of state, never
// the header itself.

#include <string>
#include <string_view>

namespace linkverifier {

class ReplyHeaderFilter {
public:
    // The part of `chunk` that belongs to the reply the handlers see.
    std::string filter(std::string_view chunk);

private:
    enum class Stage { Start, StatusLine, Headers, Body };

    Stage m_stage = Stage::Start;
    std::string m_start;      // the first bytes, until they show whether "HTTP/" begins the reply
    bool m_lineStart = true;  // in the header lines: at the start of a line
    bool m_blankLineCR = false; // in the header lines: a CR began the line
};

} // namespace linkverifier
