// What a screen reader gets of Sitepatrol's windows through the accessibility interfaces: the
// labels that show a value read it out, the status light tells its state, the about page's form
// buttons are buttons the keyboard presses, and no label of any window hides what it shows
// behind a fixed name. (The offscreen platform has no accessibility bridge, so the tests read
// what a screen reader would ask for rather than the change events Qt sends it.)

#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TAboutBox.h"
#include "linkverifier/windows/TfrmDelete.h"
#include "linkverifier/windows/TfrmLookup.h"
#include "linkverifier/windows/TfrmNetwork.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "linkverifier/windows/TfrmPaused.h"
#include "linkverifier/windows/TfrmViewHTML.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/TimeSource.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;
using linkverifier::testing::WindowRig;
using Texts = std::vector<std::string>;

std::string heard(QObject* object, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(kind).toStdString() : "<none>";
}

// Qt announces a label's new text to screen readers as the change of its name, but only while the
// label has no name of its own: a fixed name is all a screen reader would ever hear.
bool announcesItsText(const QLabel& label)
{
    return label.accessibleName().isEmpty();
}

// The program with the windows it makes on demand open as well: the source window, the pause
// window, the delete window, the lookup window and a list window.
struct AllWindows {
    AllWindows()
        : paused(rig.state(), rig.sockets.clock)
        , deleting(rig.state(), rig.dialogs)
        , lookup(rig.services, [](std::exception_ptr) {})
    {
        writable(rig.state().Page).PageLines = {"<HTML>", "<P>Some text</P>", "</HTML>"};
        rig.main().mnuViewHTMLClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto sources = rig.main().findChildren<TfrmViewHTML*>();
        source = sources.isEmpty() ? nullptr : sources.front();
        list = new TfrmOpenList(&rig.main());
    }
    ~AllWindows()
    {
        TfrmOpenList::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProgramRig rig;
    TfrmPaused paused;
    TfrmDelete deleting;
    TfrmLookup lookup;
    TfrmViewHTML* source = nullptr;
    TfrmOpenList* list = nullptr;
};

struct ValueLabelCase {
    const char* window;
    const char* label;
    const char* meaning;
};

const ValueLabelCase kValueLabels[] = {
    {"main", "lblStatus", "Status"},
    {"main", "lblHintURL", "Hint"},
    {"main", "lblBytesRead", "Bytes Read"},
    {"main", "lblDocLoc", "Document"},
    {"main", "lblProtocol", "Protocol"},
    {"main", "lblHost", "Host"},
    {"main", "lblAddress", "Address"},
    {"main", "lblPort", "Port"},
    {"network", "lblSent", "Total Bytes Sent"},
    {"network", "lblRead", "Total Bytes Received"},
    {"network", "lblSR", "Network Activity"},
    {"paused", "lblTime", "Time Elapsed"},
    {"delete", "lblURL", "Page"},
    {"source", "lblFileName", "Lines Displayed"},
    {"source", "lblPrinting", "Printing"},
};

TEST(ScreenReader, EveryValueLabelReadsOutWhatItShowsAndAnnouncesEachChange)
{
    AllWindows windows;
    ASSERT_NE(windows.source, nullptr);
    const auto windowNamed = [&](const std::string& name) -> QWidget* {
        if (name == "main")
            return &windows.rig.main();
        if (name == "network")
            return &windows.rig.program->frmNetwork();
        if (name == "paused")
            return &windows.paused;
        if (name == "delete")
            return &windows.deleting;
        return windows.source;
    };
    for (const auto& c : kValueLabels) {
        SCOPED_TRACE(c.label);
        auto* label = windowNamed(c.window)->findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        label->setText(QStringLiteral("Found 880 of 1000"));
        EXPECT_EQ(heard(label), "Found 880 of 1000");
        label->setText(QStringLiteral("Site OK <b>"));
        EXPECT_EQ(heard(label), "Site OK <b>");
        EXPECT_EQ(heard(label, QAccessible::Description), c.meaning);
        EXPECT_TRUE(announcesItsText(*label));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST(ScreenReader, APageOpenedAndAPageRefusedAreHeardFromTheStatusPanel)
{
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QLabel& imgStatus = control<QLabel>(main, "imgStatus");
    QLabel& lblStatus = control<QLabel>(main, "lblStatus");
    QLabel& lblBytesRead = control<QLabel>(main, "lblBytesRead");
    const std::string page = rig.folder.write("page.htm",
                                              "<HTML><HEAD><BASE HREF=\"http://example.org/site/\">\r\n"
                                              "</HEAD><BODY><A HREF=\"a.htm\">a</A></BODY></HTML>\r\n");
    EXPECT_EQ(heard(&imgStatus), "Status Light");
    EXPECT_EQ(heard(&imgStatus, QAccessible::Description), "Idle");

    rig.dialogs.answerFile(page);
    control<QToolButton>(main, "sbOpenFile").click();
    ASSERT_EQ(lblStatus.text(), "Done Preparing HTML Document");
    EXPECT_EQ(heard(&lblStatus), "Done Preparing HTML Document");
    EXPECT_EQ(heard(&control<QLabel>(main, "lblDocLoc")), "2 links to verify.");
    EXPECT_EQ(heard(&control<QLabel>(main, "lblProtocol")), "disk");
    EXPECT_EQ(heard(&control<QLabel>(main, "lblHintURL")), "Sitepatrol V1.0");
    EXPECT_EQ(heard(&imgStatus, QAccessible::Description), "Working");

    // A page whose base link is refused shows its error, and says so.
    const std::string unbased = rig.folder.write("unbased.htm", "<HTML><A HREF=\"b.htm\">b</A></HTML>\r\n");
    rig.dialogs.answerFile(unbased);
    rig.dialogs.answerInput("http://example.org/\"><B>bold</B>");
    control<QToolButton>(main, "sbOpenFile").click();
    EXPECT_EQ(rig.dialogs.messageTexts(), Texts{"Could not resolve this location."});
    EXPECT_EQ(rig.folder.read("unbased.htm"), "<HTML><A HREF=\"b.htm\">b</A></HTML>\r\n");
    EXPECT_EQ(heard(&imgStatus, QAccessible::Description), "Error");
    EXPECT_TRUE(lblBytesRead.text().startsWith("Error in "));
    EXPECT_EQ(heard(&lblBytesRead), lblBytesRead.text().toStdString());
    EXPECT_EQ(heard(&lblStatus), lblStatus.text().toStdString());
}

TEST(ScreenReader, ThePauseClockAndTheNetworkCountsAreHeardAsTheyChange)
{
    ProgramRig rig;
    TfrmPaused paused(rig.state(), rig.sockets.clock);
    paused.FormShow();
    EXPECT_EQ(heard(paused.lblTime), "00:00:00");
    rig.sockets.clock.advance(61000);
    EXPECT_EQ(heard(paused.lblTime), "00:01:01");
    EXPECT_EQ(heard(paused.lblTime, QAccessible::Description), "Time Elapsed");

    TfrmNetwork& network = rig.program->frmNetwork();
    EXPECT_EQ(heard(network.lblSR), "Currently Idle");
    countNetwork(rig.state().Network, 300, 5000000000, NetworkCounters::kReading);
    EXPECT_EQ(heard(network.lblSent), "300");
    EXPECT_EQ(heard(network.lblRead), "5000000000");
    EXPECT_EQ(heard(network.lblSR), "Currently Reading");
}

TEST(ScreenReader, TheStatusLightSaysItsStateAsItsDescription)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QLabel& imgStatus = control<QLabel>(main, "imgStatus");
    const struct {
        Light light;
        const char* state;
    } lights[] = {{Light::Green, "Working"}, {Light::Red, "Error"}, {Light::Gray, "Idle"}};
    for (const auto& each : lights) {
        SCOPED_TRACE(each.state);
        main.fetchView().setLight(each.light);
        EXPECT_EQ(heard(&imgStatus, QAccessible::Description), each.state);
    }
    EXPECT_EQ(heard(&imgStatus), "Status Light");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&imgStatus)->role(), QAccessible::Graphic);
}

// The accessible objects below `root` in the tree a screen reader walks, with the given role.
std::vector<QAccessibleInterface*> accessiblesOf(QAccessibleInterface* root, QAccessible::Role role)
{
    std::vector<QAccessibleInterface*> found;
    std::vector<QAccessibleInterface*> open{root};
    for (std::size_t visited = 0; !open.empty() && visited < 10000; ++visited) {
        QAccessibleInterface* next = open.back();
        open.pop_back();
        if (next->role() == role)
            found.push_back(next);
        for (int child = next->childCount() - 1; child >= 0; --child) {
            if (QAccessibleInterface* inner = next->child(child))
                open.push_back(inner);
        }
    }
    return found;
}

TEST(ScreenReader, TheAboutPagesFormButtonsAreButtonsTheKeyboardPresses)
{
    ProgramRig rig;
    TAboutBox& about = rig.program->AboutBox();
    rig.state().Printer.outputFile = rig.folder.file("about.pdf");
    rig.main().mnuAboutClick();
    ASSERT_TRUE(about.isVisible());

    Texts buttons;
    for (QAccessibleInterface* button :
         accessiblesOf(QAccessible::queryAccessibleInterface(&about), QAccessible::Button)) {
        buttons.push_back(button->text(QAccessible::Name).toStdString());
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(buttons, (Texts{"Print Sitepatrol Information", "Close Sitepatrol About Box"}));

    // Tab leads from the page to its buttons; the space bar presses the one reached.
    about.htmlAbout->setFocus();
    QTest::keyClick(about.htmlAbout, Qt::Key_Tab);
    QWidget* focused = about.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(heard(focused), "Print Sitepatrol Information");
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(linkverifier::testing::readBytes(rig.folder.file("about.pdf")).substr(0, 4), "%PDF");
    EXPECT_TRUE(about.isVisible());
    QTest::keyClick(focused, Qt::Key_Tab);
    focused = about.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(heard(focused), "Close Sitepatrol About Box");
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST(ScreenReader, NoLabelOfAnyWindowHidesWhatItShowsBehindAFixedName)
{
    AllWindows windows;
    int walked = 0;
    Texts hiding;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // A picture has a name of its own; its state is its description. A label of a
            // window the walk comes to by itself is looked at there.
            if (!label->pixmap().isNull() || label->window() != window)
                continue;
            ++walked;
            // Whatever the label comes to show is what a screen reader hears.
            const QString shown = label->text();
            label->setText(QStringLiteral("Done Verifying Document"));
            if (heard(label) != "Done Verifying Document")
                hiding.push_back(window->objectName().toStdString() + "." + label->objectName().toStdString() + " as "
                                 + heard(label));
            label->setText(shown);
        }
    }
    EXPECT_EQ(hiding, Texts{});
    EXPECT_GE(walked, 40);
}

} // namespace
