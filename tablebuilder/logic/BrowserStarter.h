#pragma once
// Shows the document file in the user's browser, asking for the browser once.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Launcher;
}

namespace tablebuilder {

// The Browser Select dialog: the text of its "Browser Name:" box when closed with OK.
class BrowserChooser {
public:
    virtual ~BrowserChooser() = default;
    virtual std::optional<std::string> chooseBrowser() = 0;
};

// Starts the browser named by "Browser" in the settings file's "Options" section with the
// document's path as its one argument, never through a shell, and does not check the result.
// It does not write the document; the browser shows the file as last saved.
class BrowserStarter {
public:
    BrowserStarter(platform::Launcher& launcher, std::filesystem::path settingsFile);

    // The stored browser, or the one the user chooses now and that is stored for next time.
    void ViewTable(const std::string& documentName, BrowserChooser& chooser);
    // Always asks; a chosen browser is stored and started at once.
    void Browser1Click(const std::string& documentName, BrowserChooser& chooser);

    // The stored browser, or nothing when there is none or the settings cannot be read.
    std::optional<std::string> storedBrowser() const;

private:
    void chooseAndStart(const std::string& documentName, BrowserChooser& chooser);

    platform::Launcher& m_launcher;
    std::filesystem::path m_settingsFile;
};

} // namespace tablebuilder
