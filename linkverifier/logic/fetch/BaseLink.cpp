/*
 * Finds the base location of a page read from the local disk. findPageBase reads the file once and
 * resolves the value of its first BASE line, or else of the first marker line before it. During a
 * page-list run or a verification it raises kNoBase instead of asking. Otherwise it asks the user,
 * accepts only an Http(s) answer that resolves, and writes that answer in front of the file as a
 * marker line. FindBaseLink hands a resolved base to PageIntake.
 */
#include "linkverifier/logic/fetch/BaseLink.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/logic/values/TextModeLines.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DialogService.h"

#include <filesystem>
#include <string_view>

namespace linkverifier {

namespace {

// The answer sits between the two quotes, so baseValueOf reads it back up to the closing quote.
constexpr const char* kMarkerStart = "<!- By Sitepatrol \"";
constexpr const char* kMarkerEnd = "\" Don't Edit -!>";

struct FoundLines {
    std::string base;
    std::string marker;
    bool hasBase = false;
    bool hasMarker = false;
};

// The first BASE line and the first marker line before it, in one pass over the file's lines.
FoundLines findBaseLines(std::string_view bytes)
{
    FoundLines found;
    // Lines are matched upper-cased, so case does not matter. The first BASE line ends the loop,
    // so a marker after it is never seen, and only the first marker before it is kept.
    for (const std::string& line : textModeLines(bytes)) {
        const std::string upper = platform::upperCase(line);
        if (upper.find("<BASE HREF") != std::string::npos) {
            found.base = line;
            found.hasBase = true;
            break;
        }
        if (!found.hasMarker && upper.find("<!- BY SITEPATROL") != std::string::npos) {
            found.marker = line;
            found.hasMarker = true;
        }
    }
    return found;
}

// The line end the file already uses, so the marker line matches its neighbours.
std::string lineEndOf(std::string_view bytes)
{
    const std::size_t lineFeed = bytes.find('\n');
    if (lineFeed == std::string_view::npos)
        return "\r\n";
    // The first line feed decides: "a\r\nb" gives "\r\n", "a\nb" gives "\n", and a file with no
    // line feed gets "\r\n". The lineFeed > 0 test keeps a file that starts with "\n" from being
    // read before its first byte.
    return lineFeed > 0 && bytes[lineFeed - 1] == '\r' ? "\r\n" : "\n";
}

// A double quote would end the base value the marker is read back by, and a ">" the comment
// itself, so the rest of the marker would show as text on the user's page.
bool breaksMarker(const std::string& answer)
{
    return answer.find_first_of("\">") != std::string::npos;
}

void writeMarker(platform::DialogService& dialogs, const std::string& fileName, const std::string& bytes,
                 const std::string& answer)
{
    // The marker goes before the file's bytes, so it becomes the file's first line.
    const std::string marker = kMarkerStart + answer + kMarkerEnd + lineEndOf(bytes);
    platform::AtomicFileWriter writer(fileName);
    writer.write(marker);
    writer.write(bytes);
    const platform::WriteResult written = writer.commit();
    // A failed save only warns: the base is still used for this fetch, and the question is asked
    // again next time.
    if (!written)
        dialogs.warn("Sitepatrol", "The base link could not be saved in " + fileName + ": " + written.error + ".");
}

ResolvedLocation resolvedOrRaised(Resolution resolution)
{
    if (const auto* failure = std::get_if<LocationFailure>(&resolution))
        raiseError(*failure);
    return std::get<ResolvedLocation>(std::move(resolution));
}

} // namespace

std::string baseValueOf(const std::string& line)
{
    const std::string upper = platform::upperCase(line);
    const std::size_t http = upper.find("HTTP://");
    const std::size_t https = upper.find("HTTPS://");
    std::size_t start = std::min(http, https);
    if (start == std::string::npos)
        start = 0;
    std::string value = line.substr(start);
    const std::size_t quote = value.find('"', 1);
    if (quote != std::string::npos)
        value.erase(quote);
    else if (!value.empty())
        value.pop_back();
    return value;
}

PageBase findPageBase(const SitepatrolState& state, platform::DialogService& dialogs, const std::string& fileName,
                      const std::function<void(const std::string&)>& showResult)
{
    std::error_code error;
    // file_size returns the all-ones value on error, which would look too large, so the error test
    // keeps an unreadable size from raising kFileTooLarge; readFile below then decides.
    if (std::filesystem::file_size(fileName, error) > kMaxLocalFileSize && !error)
        raiseError(failures::kFileTooLarge);
    const auto bytes = platform::readFile(fileName);
    if (!bytes)
        raiseError(failures::kNoFile);

    const FoundLines found = findBaseLines(*bytes);
    // A BASE line wins over a marker. The marker's value is trimmed, the BASE value is not.
    if (found.hasBase)
        return resolvedOrRaised(resolvedBaseServer(baseValueOf(found.base)));
    if (found.hasMarker)
        return resolvedOrRaised(resolvedBaseServer(platform::trim(baseValueOf(found.marker))));
    if (state.PageListRun() || state.VerifyRunning()) {
        if (showResult)
            showResult("No Base Link");
        raiseError(failures::kNoBase);
    }

    const auto answer = dialogs.input({"Base Link", "What should Sitepatrol use as the base link?", ""});
    if (!answer)
        return NoBase::Cancelled;
    const std::string trimmed = platform::trim(*answer);
    const OrFailure<Protocol> parsed = classifyLocation(state, trimmed, Parse::Quiet);
    const Protocol* code = std::get_if<Protocol>(&parsed);
    // A parse failure is refused the same way, and the state is left as it was.
    if (!code || (*code != Protocol::Http && *code != Protocol::Https)) {
        dialogs.error("Sitepatrol", "Only Http(s) Links And Files Allowed In Page List.");
        return NoBase::Refused;
    }
    if (breaksMarker(trimmed))
        raiseError(failures::kNoServer);
    // The answer is resolved before it is written, so one that fails to resolve raises and leaves
    // the file untouched.
    ResolvedLocation base = resolvedOrRaised(resolvedBaseServer(trimmed));
    // The answer goes in as typed, unless it would break the marker's line.
    writeMarker(dialogs, fileName, *bytes, breaksRequestLine(*answer) ? trimmed : *answer);
    return base;
}

bool FindBaseLink(SitepatrolState& state, platform::DialogService& dialogs, const std::string& fileName,
                  const std::function<void(const std::string&)>& showResult)
{
    const platform::ScopeExit localAtEnd([&state] { state.linkClassified(Protocol::LocalFile); });
    const PageBase base = findPageBase(state, dialogs, fileName, showResult);
    if (const auto* found = std::get_if<ResolvedLocation>(&base)) {
        PageIntake::takePageBase(state, *found);
        return true;
    }
    if (std::get<NoBase>(base) == NoBase::Cancelled) {
        PageIntake::baseQuestionCancelled(state);
    }
    return false;
}

} // namespace linkverifier
