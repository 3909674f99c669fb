#pragma once
// The whole program started on fake services over a folder of its own, for the window tests.
// Header only: it needs Qt, which the logic tests do not link.

#include "Controls.h"
#include "TestSupport.h"

#include "linkverifier/windows/Services.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace linkverifier::testing {

struct ProgramRig {
    explicit ProgramRig(const std::string& ini = "", std::vector<std::string> arguments = {},
                        ScreenSize screen = {1024, 768})
        : services{dialogs, cursor, sockets.pump, sockets.clock, texts, launcher, screen}
    {
        if (!ini.empty())
            folder.write("Sitepatrol.INI", ini);
        start(std::move(arguments));
    }

    void start(std::vector<std::string> arguments = {})
    {
        program = std::make_unique<SitepatrolProgram>(services, folder.path(), std::move(arguments));
    }

    // The program's end, as after its message loop.
    void quit()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmSitepatrol& main() { return program->frmSitepatrol(); }
    SitepatrolState& state() { return program->state(); }

    // What Copy puts on the clipboard from the browser pane: its selection, or with Select All
    // before it the whole page as the pane shows it.
    std::string copiedSelection()
    {
        control<platform::THTMLViewer>(main(), "htmlView").copy();
        return QGuiApplication::clipboard()->text().toStdString();
    }
    std::string copiedPage()
    {
        control<platform::THTMLViewer>(main(), "htmlView").selectAll();
        return copiedSelection();
    }

    TempFolder folder;
    SocketUnit sockets;
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    platform::FixedDateTimeTexts texts;
    platform::RecordingLauncher launcher;
    Services services;
    std::unique_ptr<SitepatrolProgram> program;
};

} // namespace linkverifier::testing
