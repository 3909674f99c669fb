#pragma once
// The connection's address: the location being resolved and the pieces its connection needs.

#include "linkverifier/logic/values/StatePart.h"

#include <string>

namespace linkverifier {

struct ResolvedLocation;
struct SitepatrolState;

struct LinkAddressFields {
    std::string CurrentLink; // the location being resolved
    std::string Host;
    std::string Path; // from the first "/" after the host
    // The text before the first colon of the location: a scheme, or a port number.
    std::string Scheme;
    std::string PortOverride; // the port digits of a location written host:port
    std::string NewsGroup;    // lower case
    std::string MailHost;     // after "@"
    std::string MailUser;     // before "@"
};

// The pieces the server resolution (ServerResolution) found in the last location it resolved.
// It is the only unit that changes them: it takes the pieces of each resolution, and forgets
// the server when the display is reset and the port before each fetch and link check, on behalf
// of the fetch commands and the link run. The request routines, the socket handlers and the
// location rules read them.
class LinkAddress : public StatePart<LinkAddressFields> {
private:
    friend void takeResolvedLocation(SitepatrolState& state, const ResolvedLocation& found);
    friend void forgetServer(SitepatrolState& state);
    friend void forgetPort(SitepatrolState& state);
};

} // namespace linkverifier
