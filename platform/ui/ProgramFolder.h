#pragma once
// Where a program keeps its own files (the folder it was installed in, on the original platform).

#include <filesystem>
#include <string>

namespace platform {

// The environment variable that moves every program's folders, for tests and portable use.
inline constexpr const char* kHomeVariable = "KIT_HOME";

// The per-user folder of one program, created when missing:
// $KIT_HOME/<program>, else $XDG_DATA_HOME/<program>, else ~/.local/share/<program>.
std::filesystem::path programFolder(const std::string& program);

// The per-user settings folder, created when missing:
// $KIT_HOME/config, else $XDG_CONFIG_HOME/webpagekit, else ~/.config/webpagekit.
std::filesystem::path configFolder();

// The user's home folder.
std::filesystem::path homeFolder();

} // namespace platform
