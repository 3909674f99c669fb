#pragma once
// Resolving a parsed location into the pieces its connection needs: Host, Path and Scheme (and
// the port) of a web, file, FTP or gopher link, the base pieces BaseFolder and SiteRoot of a
// page, the user and host of a mail link, the group of a news link. A location that cannot be
// resolved, or whose pieces would carry a line break or a NUL byte into a request, fails with
// "ERROR 30001 ..." before anything is connected.
//
// Each resolution works on the text alone and returns what it found or its failure; takeLocation
// is the one place the pieces go into the main window's fields. The Resolve... routines do both
// and raise the failure, which then leaves every field as it was.

#include "linkverifier/logic/links/Locations.h"

#include <optional>
#include <string>

namespace linkverifier {

struct SitepatrolState;

// The pieces a resolution found. Only the pieces it names are written into the state; the rest
// keep what they hold (a location without a port leaves PortOverride alone).
struct ResolvedLocation {
    std::string link; // CurrentLink
    std::optional<std::string> host;
    std::optional<std::string> path;
    std::optional<std::string> scheme;
    std::optional<std::string> port; // PortOverride
    std::optional<std::string> siteRoot;
    std::optional<std::string> baseFolder;
    std::optional<std::string> mailHost;
    std::optional<std::string> mailUser;
    std::optional<std::string> newsGroup;
};

using Resolution = OrFailure<ResolvedLocation>;

Resolution resolvedServer(const std::string& link);
// "file:///path" (and "file://localhost/path") names a file on this machine: no host needed.
Resolution resolvedFileServer(const std::string& link);
Resolution resolvedFtpServer(const std::string& link);
Resolution resolvedGopherServer(const std::string& link);
// As resolvedServer, plus "/" for an empty path, BaseFolder (the location cut back to the last
// "/" of its path) and SiteRoot (scheme, "://", host and any port).
Resolution resolvedBaseServer(const std::string& location);
Resolution resolvedMailServer(const std::string& link);
// NewsGroup (lower case). "news://server/group" also names the server (Host, and a port in
// PortOverride); "news:group" gives an empty Host, for the preferences' server.
Resolution resolvedNewsServer(const std::string& link);

// The pieces of a resolution written into the state; a failure is raised and writes nothing.
void takeLocation(SitepatrolState& state, const Resolution& resolution);
// The pieces `found` names written into the state; the others keep what they hold. The base
// pieces (siteRoot, baseFolder) are the page's: PageIntake takes them.
void takeResolvedLocation(SitepatrolState& state, const ResolvedLocation& found);

// The display reset: no Host, Path or Scheme until the next resolution.
void forgetServer(SitepatrolState& state);
// Before each fetch and each link check: no PortOverride until a location names one.
void forgetPort(SitepatrolState& state);

// The resolutions above, taken into the state.
void ResolveServer(SitepatrolState& state, const std::string& link);
void ResolveFileServer(SitepatrolState& state, const std::string& link);
void ResolveFtpServer(SitepatrolState& state, const std::string& link);
void ResolveGopherServer(SitepatrolState& state, const std::string& link);
void ResolveMailServer(SitepatrolState& state, const std::string& link);
void ResolveNewsServer(SitepatrolState& state, const std::string& link);

// True when a file link names this machine: an empty host or "localhost".
bool isLocalFileLink(const SitepatrolState& state);

// True when a piece of a location could end a request line: it holds CR, LF or NUL.
bool breaksRequestLine(const std::string& piece);

} // namespace linkverifier
