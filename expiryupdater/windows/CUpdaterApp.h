#pragma once
// The application object: it names the settings' place and runs the main dialog as the program's life.

#include <string>

namespace platform {
class CursorService;
class Launcher;
class RegistryStore;
class TimeSource;
class QtDialogService;
} // namespace platform

namespace expiryupdater {

class CUpdaterApp {
public:
    struct Services {
        platform::QtDialogService& dialogs;
        platform::CursorService& cursor;
        platform::Launcher& launcher;
        platform::RegistryStore& registry;
        platform::TimeSource& time;
    };

    explicit CUpdaterApp(Services services)
        : m_services(services)
    {
    }

    // Runs the main dialog modally; false, because the program ends when it closes.
    bool InitInstance();

    // The help file: the program's own path with the extension .HLP.
    static std::string helpFile();

private:
    Services m_services;
};

} // namespace expiryupdater
