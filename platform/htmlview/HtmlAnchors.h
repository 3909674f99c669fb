#pragma once
// Links that run over the terms and definitions of a list, as browsers show them. A link opened
// before a DT or DD tag and closed after it goes on in the new term or definition in a browser;
// Qt's HTML reader ends it at the tag, so what follows shows as plain text, no link.

#include <string>

namespace platform {

// The document with the open A tag, as written, again after every DT and DD tag inside it:
// "<DT><A HREF=x><BR><DT><I>t</I></A>" -> "<DT><A HREF=x><BR><DT><A HREF=x><I>t</I></A>". An
// A ends at "</A>" or at the next A tag; comments and the text of SCRIPT, STYLE and TITLE
// elements hold no tags. Everything else stays as it is.
std::string withAnchorsAcrossLists(std::string html);

} // namespace platform
