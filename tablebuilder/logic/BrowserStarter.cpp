/*
 * Picks the browser that shows a document. ViewTable uses the browser stored in the settings file
 * and asks through the BrowserChooser only when none is stored, while Browser1Click always asks.
 * Both asking paths go through chooseAndStart, which stores the chosen name under the same section
 * and key that storedBrowser reads and then starts the browser.
 */
#include "tablebuilder/logic/BrowserStarter.h"

#include "platform/profile/IniFile.h"
#include "platform/ui/Launcher.h"

namespace tablebuilder {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "Browser";

} // namespace

BrowserStarter::BrowserStarter(platform::Launcher& launcher, std::filesystem::path settingsFile)
    : m_launcher(launcher)
    , m_settingsFile(std::move(settingsFile))
{
}

// The file is loaded anew on each call, so a browser that chooseAndStart has just stored is found
// the next time; an empty value counts as no browser.
std::optional<std::string> BrowserStarter::storedBrowser() const
{
    const auto settings = platform::IniFile::load(m_settingsFile);
    if (!settings)
        return std::nullopt;
    std::string browser = settings->readString(kSection, kKey);
    if (browser.empty())
        return std::nullopt;
    return browser;
}

void BrowserStarter::ViewTable(const std::string& documentName, BrowserChooser& chooser)
{
    if (const auto browser = storedBrowser()) {
        m_launcher.startProgram(*browser, {documentName});
        return;
    }
    chooseAndStart(documentName, chooser);
}

void BrowserStarter::Browser1Click(const std::string& documentName, BrowserChooser& chooser)
{
    chooseAndStart(documentName, chooser);
}

void BrowserStarter::chooseAndStart(const std::string& documentName, BrowserChooser& chooser)
{
    const auto browser = chooser.chooseBrowser();
    // A cancelled dialog or an empty name neither stores nor starts anything.
    if (!browser || browser->empty())
        return;
    // A settings file that cannot be read is not overwritten; the browser is started all the
    // same and asked for again next time.
    if (auto settings = platform::IniFile::load(m_settingsFile)) {
        settings->writeString(kSection, kKey, *browser);
        settings->save(m_settingsFile);
    }
    m_launcher.startProgram(*browser, {documentName});
}

} // namespace tablebuilder
