#pragma once
// The base location of a page opened from the local disk, for its relative links: taken from a
// BASE element in the file, else from the marker comment an earlier answer left in it, else
// asked of the user, whose answer is written into the file as that marker (its first line) so
// the question is not asked again. Writing the marker changes nothing else in the file.

#include "linkverifier/logic/network/ServerResolution.h"

#include <functional>
#include <string>
#include <variant>

namespace platform {
class DialogService;
}

namespace linkverifier {

struct SitepatrolState;

// Why a page has no base: the user gave no answer, or one that is no web location (which was said).
enum class NoBase { Cancelled, Refused };
using PageBase = std::variant<ResolvedLocation, NoBase>;

// The base of a local page, resolved (resolvedBaseServer), from the file or the user; it writes
// nothing into the state. Raises what FindBaseLink raises.
PageBase findPageBase(const SitepatrolState& state, platform::DialogService& dialogs, const std::string& fileName,
                      const std::function<void(const std::string&)>& showResult = {});

// True when a base was found in the file or given by the user; the base pieces are then set
// (takeLocation). A cancelled question sets BaseFolder " " and SiteRoot "/". During a run nothing is asked: "No Base
// Link" goes to `showResult` and "ERROR 30020 Could Not Find Base." is raised. LinkProtocol is 7 afterwards, whatever
// happens.
bool FindBaseLink(SitepatrolState& state, platform::DialogService& dialogs, const std::string& fileName,
                  const std::function<void(const std::string&)>& showResult = {});

// The base location a BASE or marker line names: from its first "HTTP://" or "HTTPS://" (the
// start of the line when it has neither) up to the next double quote, or without the line's
// last character when there is none.
std::string baseValueOf(const std::string& line);

} // namespace linkverifier
