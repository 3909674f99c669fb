#pragma once
// What the Preferences dialog shows and what its OK makes of the settings.

#include <string>

namespace tablebuilder {

inline constexpr int kMinutesMax = 90;
inline constexpr int kMillisecondsPerMinute = 60000;

// The dialog's controls as they open.
struct PreferencesForm {
    // The whole minutes of the interval, as the read-only box shows them; may exceed the
    // up-down's range ("100" for 6000000 ms).
    std::string minutesText;
    // The up-down's position: the same minutes, held to 0..90.
    int position = 0;
    bool autoSave = true;
    // The file-name part of the file list's mask.
    std::string filter;
    bool saveWarning = false;
};

PreferencesForm preferencesFormOf(int interval, bool autoSaveOption, const std::string& fileMask, bool saveWarning);

// The up-down's position after a step up (+1) or down (-1), held to its range.
int steppedPosition(int position, int step);

// The auto-save interval for OK: the minutes box times a minute while Auto Save is checked,
// else 0.
int intervalOfMinutes(const std::string& minutesText, bool autoSave);

} // namespace tablebuilder
