/*
 * Tests BrowserStarter with a recording launcher and a chooser whose answer is fixed. ViewTable
 * asks for a browser the first time, adds it as Browser to the options file's [Options] section,
 * and reuses it after that without asking. Browser1Click asks every time and stores each new
 * answer. A cancel or an empty answer starts nothing and writes no file.
 */
#include "tablebuilder/logic/BrowserStarter.h"

#include "TempFolder.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Launcher.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

using Start = platform::RecordingLauncher::Start;

// It counts its calls, so a test can tell whether the starter asked again or used the stored
// browser.
class ScriptedBrowserChooser : public BrowserChooser {
public:
    explicit ScriptedBrowserChooser(std::optional<std::string> answer)
        : m_answer(std::move(answer))
    {
    }
    std::optional<std::string> chooseBrowser() override
    {
        ++asked;
        return m_answer;
    }
    int asked = 0;

private:
    std::optional<std::string> m_answer;
};

TEST(BrowserStarter, AsksOnceStoresTheBrowserAndPassesTheDocumentAsOneArgument)
{
    TempFolder folder;
    const auto settings = folder.path / "CellforgeOpt.ini";
    // The existing AutoSave line checks that the browser key is appended without dropping the
    // file's other lines.
    ASSERT_TRUE(platform::writeFileAtomic(settings, "[Options]\r\nAutoSave=0\r\n"));
    platform::RecordingLauncher launcher;
    BrowserStarter starter(launcher, settings);
    ScriptedBrowserChooser chooser("/opt/my browser/run");

    starter.ViewTable("/home/me/My Pages/index.html", chooser);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(platform::readFile(settings),
              "[Options]\r\n"
              "AutoSave=0\r\n"
              "Browser=/opt/my browser/run\r\n");
    starter.ViewTable("/home/me/My Pages/index.html", chooser);
    EXPECT_EQ(chooser.asked, 1);
    // Both paths contain spaces; the launcher must get the program and the document each as one
    // whole value, the document as its single argument.
    const Start expected{"program", "/opt/my browser/run", {"/home/me/My Pages/index.html"}};
    EXPECT_EQ(launcher.starts(), (std::vector<Start>{expected, expected}));
}

TEST(BrowserStarter, TheMenuAlwaysAsksAndACancelStartsNothing)
{
    TempFolder folder;
    const auto settings = folder.path / "CellforgeOpt.ini";
    platform::RecordingLauncher launcher;
    BrowserStarter starter(launcher, settings);
    ScriptedBrowserChooser cancel(std::nullopt);
    starter.ViewTable("a.html", cancel);
    ScriptedBrowserChooser empty("");
    starter.Browser1Click("a.html", empty);
    EXPECT_TRUE(launcher.starts().empty());
    // Neither the cancel nor the empty answer creates the settings file.
    EXPECT_FALSE(std::filesystem::exists(settings));

    ScriptedBrowserChooser first("first");
    starter.Browser1Click("a.html", first);
    ScriptedBrowserChooser second("second");
    starter.Browser1Click("b.html", second);
    // The second menu click asks again although "first" is stored, and its answer replaces it.
    EXPECT_EQ(second.asked, 1);
    EXPECT_EQ(starter.storedBrowser(), "second");
    EXPECT_EQ(launcher.starts().back(), (Start{"program", "second", {"b.html"}}));
}

} // namespace
} // namespace tablebuilder
