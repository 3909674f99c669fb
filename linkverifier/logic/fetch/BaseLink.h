#pragma once
// The base location of a page opened from the local disk, for its relative links: taken from a
// BASE element in the file, else from the marker comment an earlier answer left in it, else
// asked of the user, whose answer is written into the file as that marker (its first line) so
// the question is not asked again. Writing the marker changes nothing else in the file.

#include <functional>
#include <string>

namespace platform {
class DialogService;
}

namespace linkverifier {

struct SitepatrolState;

// True when a base was found in the file or given by the user; the base pieces are then set
// (ResolveBaseServer). During a run nothing is asked: "No Base Link" goes to `showResult` and
// "ERROR 30020 Could Not Find Base." is raised. LinkProtocol is 7 afterwards, whatever happens.
bool FindBaseLink(SitepatrolState& state, platform::DialogService& dialogs, const std::string& fileName,
                  const std::function<void(const std::string&)>& showResult = {});

// The base location a BASE or marker line names: from its first "HTTP://" or "HTTPS://" (the
// start of the line when it has neither) up to the next double quote, or without the line's
// last character when there is none.
std::string baseValueOf(const std::string& line);

} // namespace linkverifier
