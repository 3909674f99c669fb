#pragma once
// The outside services every Sitepatrol window reaches through, so tests can put fakes in.

namespace platform {
class CursorService;
class DateTimeTexts;
class DialogService;
class EventPump;
class Launcher;
class TimeSource;
} // namespace platform

namespace linkverifier {

// The primary screen's size in pixels, which the windows scale themselves to.
struct ScreenSize {
    int width = 1024;
    int height = 768;
};

struct Services {
    platform::DialogService& dialogs;
    platform::CursorService& cursor;
    platform::EventPump& pump;
    platform::TimeSource& clock;
    platform::DateTimeTexts& timeTexts;
    platform::Launcher& launcher;
    ScreenSize screen;
};

} // namespace linkverifier
