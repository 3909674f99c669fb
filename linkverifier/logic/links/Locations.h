#pragma once
// Location parsing: the protocol code of a location, its completion with a closing "/", and the
// pieces the connection setups need (host, path, scheme and port, mail user and host, news group).
// Everything works on the text; nothing here touches the network. The only outside thing it
// looks at is the disk, to tell whether a location names a local file.

#include "linkverifier/logic/failures/NamedFailures.h"
#include "linkverifier/logic/values/Protocol.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace linkverifier {

struct SitepatrolState;

// Why a location cannot be used: one of the named failures.
using LocationFailure = Failure;

// What a parse or a resolution found, or why it found nothing.
template <class Found> using OrFailure = std::variant<Found, LocationFailure>;

// What the location parser does with a location it cannot resolve: fail with its error, or give 8
// for the callers that only want to know what a link is (the link search, the browser pane).
enum class Parse { Strict, Quiet };

// The protocol code of a location (see `Protocol`). A location that names no known kind and no
// existing file fails with "ERROR 30001 Could Not Resolve Location.", unless it is parsed
// quietly: then it is 8.
OrFailure<Protocol> classifyLocation(const SitepatrolState& state, const std::string& location,
                                     Parse parse = Parse::Strict);

// classifyLocation with the code stored in LinkProtocol; a failure is raised and leaves
// LinkProtocol as it was.
Protocol ParseLocation(SitepatrolState& state, const std::string& location, Parse parse = Parse::Strict);

// The location trimmed, and a web location that names a folder completed with "/". Files, the
// page-list modes, mail, news, FTP and gopher locations and texts without "://" stay as they are;
// a page that came from the web names no files (see linksMayNameLocalFiles).
std::string CompleteLocation(const SitepatrolState& state, const std::string& location);

// The location as a page's link list keeps it: as CompleteLocation gives it, except that a web
// link whose last segment has no "." stays as the page wrote it, since it may name a file as well
// as a folder: the run asks for the folder first and, when the server has no such folder, for the
// name as written. "http://h/docs" stays, "http://h" still becomes "http://h/".
std::string ListedLocation(const SitepatrolState& state, const std::string& location);

// The host of a location: after "//", past any "user:password@", up to the port, the path, a
// query or an anchor. Empty when there is no "//" or nothing stands between "//" and the next "/".
std::string ExtractHost(const std::string& location);

// Everything after the host and port: the path with its query and anchor, "" when there is none.
// "http://h/a?b" gives "/a?b", "http://h?b" gives "?b", "file:///tmp/a.htm" gives "/tmp/a.htm".
std::string ExtractPath(const std::string& location);

// The text after the last "/"; the whole text when it has none.
std::string ExtractLastSegment(const std::string& text);

// The text before the first ":". When the host part names a port ("http://h:8080/"), the port's
// text goes to `portOverride`; otherwise `portOverride` keeps what it held. A colon in the path,
// the query or a "user:password@" is no port.
std::string ExtractScheme(const std::string& location, std::string& portOverride);

// The port text written after the host, when there is one ("http://h:8080/x" gives "8080").
std::optional<std::string> ExtractPort(const std::string& location);

// True when `port` is a port number a connection can use: decimal digits, 1 to 65535.
bool isValidPort(const std::string& port);

// Removes the anchor ("#" and all after it).
void StripAnchor(std::string& location);

// The user and host of a mailto link: "mailto:Ann@Example.org?subject=x" gives "Ann" and
// "Example.org". Both are empty without "@".
std::string ExtractMailUser(const std::string& link);
std::string ExtractMailHost(const std::string& link);

// The text with each "%" and two hexadecimal digits turned into the byte they give; any other
// "%" stays as it is: "a%20b%zz" gives "a b%zz".
std::string PercentDecoded(std::string_view text);

// The mailto link with the %XX escapes of its address decoded, as a mail program decodes them
// before it takes the user and the host: "mailto:someone%40example.org" gives
// "mailto:someone@example.org". The headers after "?" and a "%" not followed by two hexadecimal
// digits stay as they are.
std::string DecodeMailAddress(const std::string& link);

// A mailto link naming several addresses, "mailto:a@x, b@y": `first` becomes "mailto:a@x", the
// link "mailto: b@y", and the result is true. Without a comma nothing changes and it is false.
bool NormaliseMailLink(std::string& link, std::string& first);

// The group of an upper-cased news link: "NEWS:COMP.LANG" and "NEWS:/COMP.LANG" give "COMP.LANG";
// "NEWS://SERVER/COMP.LANG" names the group on that server and also gives "COMP.LANG".
std::string ExtractNewsGroup(const std::string& link);

// True when `name` is a regular file on disk, by the name as written (letter case counts). A
// relative name is looked up in the folder of the local page being shown, never in the working
// folder; with a web page shown, only an absolute name can be a file.
bool namesExistingFile(const SitepatrolState& state, const std::string& name);
// The full name of the file `name` names by that rule, "" when it names none.
std::string existingFilePath(const SitepatrolState& state, const std::string& name);

// The folder of the local page being shown, "" when the page is a web page.
std::string localPageFolder(const SitepatrolState& state);

// Whether the page being shown came from the web: its location is a web or secure web location.
bool pageCameFromWeb(const SitepatrolState& state);

// Whether a link of the page being shown may name a file on this machine: always in the page list,
// never on a page that came from the web. The links of such a page are all the web's, so none of
// them is looked up on the disk: a root-relative "/etc/passwd" there is a page of the site.
bool linksMayNameLocalFiles(const SitepatrolState& state);

} // namespace linkverifier
