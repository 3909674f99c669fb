#include "tablebuilder/logic/Preferences.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace tablebuilder {

PreferencesForm preferencesFormOf(int interval, bool autoSaveOption, const std::string& fileMask, bool saveWarning)
{
    const int minutes = interval / kMillisecondsPerMinute;
    const auto slash = fileMask.rfind('/');
    return {platform::intToStr(minutes), std::clamp(minutes, 0, kMinutesMax), autoSaveOption,
            slash == std::string::npos ? fileMask : fileMask.substr(slash + 1), saveWarning};
}

int steppedPosition(int position, int step)
{
    return std::clamp(position + step, 0, kMinutesMax);
}

int intervalOfMinutes(const std::string& minutesText, bool autoSave)
{
    if (!autoSave)
        return 0;
    // The box is read-only and only ever holds whole minutes of a stored interval, so the
    // product fits.
    return std::max(0, platform::strToIntDef(minutesText, 0)) * kMillisecondsPerMinute;
}

} // namespace tablebuilder
