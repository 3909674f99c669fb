#pragma once
// The decisions of Open Page List: whether it may start, what it resets before it reads the
// chosen list, and what the status line says when the list is not shown. It reads no file and
// shows nothing: the main window asks for the file and fills the page list.

#include <optional>
#include <string>

namespace linkverifier {

struct SitepatrolState;

// Not while a run goes or a connection is being made or used.
bool isPageListOpenRefused(const SitepatrolState& state);

// Once the display is reset for the chosen list: the links read go to the page list, and no
// base or connection of an earlier page is left.
void startPageListLoad(SitepatrolState& state);

// The status line when the list read is not shown: it was empty, or the user stopped; nothing
// when it is shown.
std::optional<std::string> unshownPageListStatus(const SitepatrolState& state, bool listEmpty);

} // namespace linkverifier
