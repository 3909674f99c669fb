#pragma once
// The connection's address: the location being resolved and the pieces its connection needs.

#include <string>

namespace linkverifier {

struct ResolvedLocation;
struct SitepatrolState;
namespace testing {
struct PartSetUp;
}

// The pieces the server resolution (ServerResolution) found in the last location it resolved.
// It is the only unit that changes them: it takes the pieces of each resolution, and forgets
// the server when the display is reset and the port before each fetch and link check, on behalf
// of the fetch commands and the link run. The request routines, the socket handlers and the
// location rules read them.
class LinkAddress {
public:
    struct Fields {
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

    // Only its owner changes it, so it is never replaced whole.
    LinkAddress& operator=(const LinkAddress&) = delete;

    const std::string& CurrentLink() const { return m_fields.CurrentLink; }
    const std::string& Host() const { return m_fields.Host; }
    const std::string& Path() const { return m_fields.Path; }
    const std::string& Scheme() const { return m_fields.Scheme; }
    const std::string& PortOverride() const { return m_fields.PortOverride; }
    const std::string& NewsGroup() const { return m_fields.NewsGroup; }
    const std::string& MailHost() const { return m_fields.MailHost; }
    const std::string& MailUser() const { return m_fields.MailUser; }

private:
    friend void takeResolvedLocation(SitepatrolState& state, const ResolvedLocation& found);
    friend void forgetServer(SitepatrolState& state);
    friend void forgetPort(SitepatrolState& state);
    friend struct testing::PartSetUp;

    Fields m_fields;
};

} // namespace linkverifier
