#pragma once
// The section and key of every value the program keeps in its settings file and its documents.

#include <cstddef>
#include <string>

namespace statusbarbuilder {

// Where one value lives in an INI file. Lookups ignore case, but a missing section or key is
// created with these spellings, so they are part of the file format.
struct IniKey {
    const char* section;
    const char* key;
};

// A family of keys in one section, told apart by a number after the name: "line0", "line1", ...
struct NumberedIniKeys {
    const char* section;
    const char* name;

    std::string key(std::size_t number) const { return name + std::to_string(number); }
};

// The settings file.
inline constexpr IniKey kSplashSettingKey{"SplashScreen", "Animations"};
inline constexpr IniKey kBrowserFileKey{"Browser", "File"};
inline constexpr IniKey kWorkingDirectoryKey{"Working Directory", "Directory"};
inline constexpr IniKey kRemindKey{"Links", "Remind"};
inline constexpr IniKey kForgetKey{"Links", "Forget"};

// A message document.
inline constexpr IniKey kMainTextKey{"Txt Content", "Value"};
inline constexpr IniKey kMessageCountKey{"List Count", "Value"};
inline constexpr IniKey kNormalStyleKey{"Scroll Style", "Normal"};
inline constexpr IniKey kScrollStyleKey{"Scroll Style", "Scroll Forward"};
inline constexpr IniKey kTypeWriterStyleKey{"Scroll Style", "Type Writer"};
inline constexpr IniKey kSpeedKey{"Delay", "Scroll"};
inline constexpr IniKey kBreakTimeKey{"Break", "Scroll"};
inline constexpr NumberedIniKeys kMessageTextKeys{"List Content", "line"};
inline constexpr NumberedIniKeys kMessageStyleKeys{"List Content", "Style"};
inline constexpr NumberedIniKeys kMessageSpeedKeys{"List Content", "Delay"};
inline constexpr NumberedIniKeys kMessageBreakKeys{"List Content", "Break"};
inline constexpr IniKey kForwardOrderKey{"Multi Line Order", "forward"};
inline constexpr IniKey kReverseOrderKey{"Multi Line Order", "Reverse"};
inline constexpr IniKey kRandomOrderKey{"Multi Line Order", "Random"};
inline constexpr IniKey kDestinationKey{"Tickerly Links", "Text"};
inline constexpr IniKey kLinkCountKey{"Tickerly Links", "Count"};
inline constexpr NumberedIniKeys kLinkKeys{"Tickerly Links", "Link"};

} // namespace statusbarbuilder
