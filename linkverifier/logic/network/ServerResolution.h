#pragma once
// Resolving a parsed location into the main window's fields: Host, Path and Scheme (and the port)
// of a web, file, FTP or gopher link, the base pieces BaseFolder and SiteRoot of a page, the
// user and host of a mail link, the group of a news link. A location that cannot be resolved,
// or whose pieces would carry a line break or a NUL byte into a request, raises
// "ERROR 30001 ..." before anything is connected.

#include <string>

namespace linkverifier {

struct SitepatrolState;

void ResolveServer(SitepatrolState& state, const std::string& link);
// "file:///path" (and "file://localhost/path") names a file on this machine: no host needed.
void ResolveFileServer(SitepatrolState& state, const std::string& link);
void ResolveFtpServer(SitepatrolState& state, const std::string& link);
void ResolveGopherServer(SitepatrolState& state, const std::string& link);
// As ResolveServer, plus "/" for an empty path, BaseFolder (the location cut back to the last
// "/" of its path) and SiteRoot (scheme, "://", host and any port).
void ResolveBaseServer(SitepatrolState& state, const std::string& location);
void ResolveMailServer(SitepatrolState& state, const std::string& link);
// Fills NewsGroup (lower case). "news://server/group" also names the server (Host, and a port
// in PortOverride); "news:group" leaves Host empty for the preferences' server.
void ResolveNewsServer(SitepatrolState& state, const std::string& link);

// True when a file link names this machine: an empty host or "localhost".
bool isLocalFileLink(const SitepatrolState& state);

// True when a piece of a location could end a request line: it holds CR, LF or NUL.
bool breaksRequestLine(const std::string& piece);

} // namespace linkverifier
