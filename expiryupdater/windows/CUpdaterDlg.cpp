/*
 * Builds the updater's main window and passes each user action to an UpdaterSession, which holds
 * the state as members. After a handler returns, refresh copies those members into the labels,
 * check box, buttons, progress bar and three lists. During a long pass the session calls
 * showMembersDuringPass, which refreshes and, at most every 50 ms, repaints without taking input.
 * List items carry the session's raw entry bytes, so a double click or Return hands back the exact
 * name. The options sheet and the About box run through replaceable runners.
 */
#include "expiryupdater/windows/CUpdaterDlg.h"

#include "expiryupdater/windows/CAboutDlg.h"
#include "expiryupdater/windows/CMyPropertySheet.h"
#include "expiryupdater/windows/ZembaIcon.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"
#include "platform/ui/TimeSource.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace expiryupdater {

namespace {

// How often a long pass lets the window repaint.
constexpr std::int64_t kRepaintIntervalMs = 50;

// The entry's bytes travel with the item, so a name that is not UTF-8 comes back unchanged.
void fillList(QListWidget* list, const std::vector<std::string>& entries)
{
    list->clear();
    for (const std::string& entry : entries) {
        auto* item = new QListWidgetItem(platform::toQString(entry), list);
        item->setData(Qt::UserRole, QByteArray(entry.data(), static_cast<qsizetype>(entry.size())));
    }
}

std::string entryOf(const QListWidgetItem* item)
{
    // An item with no UserRole data yields an empty entry, as an invalid variant converts to an
    // empty byte array.
    const QByteArray bytes = item->data(Qt::UserRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Not auto-default, so a focused button does not become the dialog's default and take the
    // Return key meant for a list.
    button->setAutoDefault(false);
    return button;
}

QListWidget* makeList(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    return list;
}

} // namespace

CUpdaterDlg::CUpdaterDlg(Services services, QWidget* parent)
    : QDialog(parent)
    , m_services(std::move(services))
    , m_session(UpdaterServices{m_services.dialogs, m_services.cursor, m_services.launcher, m_services.registry,
                                [this] {
                                    return std::chrono::duration_cast<std::chrono::seconds>(
                                               m_services.time.wallClock().time_since_epoch())
                                        .count();
                                },
                                m_services.homeDir})
    , m_runSheet([](CMyPropertySheet& sheet) { return sheet.exec() == QDialog::Accepted; })
    , m_runAbout([](CAboutDlg& about) { about.exec(); })
{
    setObjectName(QStringLiteral("CUpdaterDlg"));
    setWindowTitle(QStringLiteral("Zemba Plus 3.0"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    setWindowIcon(zembaIcon());
    // Controls are built before the session is wired up, because refresh and the pass callback
    // dereference them.
    buildControls();
    m_session.setShowMembers([this] { showMembersDuringPass(); });
    m_session.OnInitDialog();
    // Shows the state OnInitDialog left behind.
    refresh();
}

CUpdaterDlg::~CUpdaterDlg() = default;

void CUpdaterDlg::buildControls()
{
    CurrentDir = new QLabel(this);
    CurrentDir->setObjectName(QStringLiteral("CurrentDir"));
    platform::makeValueLabel(*CurrentDir, QStringLiteral("Current directory"));
    // Mouse selection lets the current path be copied from the label.
    CurrentDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DirList = makeList(QStringLiteral("DirList"), QStringLiteral("Directories"), this);
    FileList = makeList(QStringLiteral("FileList"), QStringLiteral("HTML files"), this);
    SubDirList = makeList(QStringLiteral("SubDirList"), QStringLiteral("Sub-Directories"), this);
    // The sub-directory list takes no selection; its entries are entered by double click or by
    // Return on the current item.
    SubDirList->setSelectionMode(QAbstractItemView::NoSelection);
    QVBoxLayout* buttons = buildButtonColumn();
    StatusText = new QLabel(this);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    platform::makeValueLabel(*StatusText, QStringLiteral("Status"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setAccessibleName(QStringLiteral("Progress"));
    Progress->setTextVisible(false);
    layOutControls(buttons);

    connect(IncludeSub, &QCheckBox::clicked, this, &CUpdaterDlg::OnIncludeSub);
    connect(DirList, &QListWidget::itemDoubleClicked, this, &CUpdaterDlg::OnDblclkDirList);
    connect(SubDirList, &QListWidget::itemDoubleClicked, this, &CUpdaterDlg::OnDblclkSubDirList);
    // Both folder lists send their key presses through eventFilter, so Return can enter a folder.
    DirList->installEventFilter(this);
    SubDirList->installEventFilter(this);
}

// The buttons down the right, in their order there, each with the handler it runs.
QVBoxLayout* CUpdaterDlg::buildButtonColumn()
{
    // handler is the member function a click runs; button is the member field that receives the
    // created button.
    struct Command {
        const char* caption;
        const char* name;
        void (CUpdaterDlg::*handler)();
        QPushButton* CUpdaterDlg::*button;
    };
    const Command passCommands[] = {
        {"&GO!", "GoButton", &CUpdaterDlg::OnUpdateFiles, &CUpdaterDlg::GoButton},
        {"&View Log...", "ViewLogButton", &CUpdaterDlg::OnViewLog, &CUpdaterDlg::ViewLogButton},
        {"&Replace old files", "ReplaceButton", &CUpdaterDlg::OnReplace, &CUpdaterDlg::ReplaceButton},
    };
    const Command dialogCommands[] = {
        {"&Options...", "OptionsButton", &CUpdaterDlg::OnOptions, &CUpdaterDlg::OptionsButton},
        {"About...", "AboutButton", &CUpdaterDlg::OnAbout, &CUpdaterDlg::AboutButton},
        {"&Help", "HelpButton", &CUpdaterDlg::OnHelp, &CUpdaterDlg::HelpButton},
    };
    auto* column = new QVBoxLayout;
    const auto add = [this, column](const Command& command) {
        QPushButton* button = makeButton(QString::fromLatin1(command.caption), QString::fromLatin1(command.name), this);
        connect(button, &QPushButton::clicked, this, command.handler);
        column->addWidget(button);
        // Stores the new button in the member named by its row, so later code such as refresh can
        // reach ViewLogButton and ReplaceButton.
        this->*command.button = button;
    };
    std::for_each(std::begin(passCommands), std::end(passCommands), add);
    // The check box sits between the two button groups and is wired to OnIncludeSub in
    // buildControls.
    IncludeSub = new QCheckBox(QStringLiteral("Include sub-directories"), this);
    IncludeSub->setObjectName(QStringLiteral("IncludeSub"));
    column->addWidget(IncludeSub);
    std::for_each(std::begin(dialogCommands), std::end(dialogCommands), add);
    column->addStretch();
    // Done comes after the stretch, so it sits at the bottom of the column; it accepts the dialog
    // directly, which ends exec.
    add({"Done", "DoneButton", &QDialog::accept, &CUpdaterDlg::DoneButton});
    return column;
}

void CUpdaterDlg::layOutControls(QVBoxLayout* buttons)
{
    auto* fileHeading = new QLabel(QStringLiteral("HTML files"), this);
    fileHeading->setBuddy(FileList);
    auto* subDirHeading = new QLabel(QStringLiteral("Sub-Directories"), this);
    subDirHeading->setBuddy(SubDirList);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Directories"), this), 0, 0);
    lists->addWidget(fileHeading, 0, 1);
    lists->addWidget(subDirHeading, 0, 2);
    lists->addWidget(DirList, 1, 0);
    lists->addWidget(FileList, 1, 1);
    lists->addWidget(SubDirList, 1, 2);

    auto* body = new QHBoxLayout;
    // Stretch 1 gives the three lists the width the button column leaves; the body likewise takes
    // the spare height.
    body->addLayout(lists, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CurrentDir);
    layout->addLayout(body, 1);
    layout->addWidget(StatusText);
    layout->addWidget(Progress);
    // Starting size; the layouts may still grow it to fit their contents.
    resize(640, 380);
}

bool CUpdaterDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the two folder lists are examined; every other event goes to the base
    // filter untouched.
    if (event->type() != QEvent::KeyPress || (watched != DirList && watched != SubDirList))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Return enters the chosen folder as a double click does, and presses no button.
    if (watched == DirList)
        OnDblclkDirList(DirList->currentItem());
    else
        OnDblclkSubDirList(SubDirList->currentItem());
    // The key is consumed even when the list has no current item; the handler then returns early.
    return true;
}

void CUpdaterDlg::refresh()
{
    const UpdaterMembers& m = m_session.members();
    CurrentDir->setText(platform::toQString(m.CurrentDir));
    StatusText->setText(platform::toQString(m.StatusText));
    IncludeSub->setChecked(m.IncludeSub != 0);
    ViewLogButton->setEnabled(m.viewLogEnabled);
    ReplaceButton->setEnabled(m.replaceEnabled);
    // A range of 0 to 0 would make Qt's bar a busy indicator; an idle bar stays empty.
    Progress->setRange(0, std::max(m.progressMax, 1));
    // Example: a progressMax of 0 gives the range 0..1, and with position 0 the bar stays empty.
    Progress->setValue(m.progressPosition);
    // Refilling clears each list and its current item, so it happens only when listsVersion
    // differs from the one last shown; m_shownListsVersion starts at -1, so any other first
    // version fills them.
    if (m.listsVersion != m_shownListsVersion) {
        fillList(DirList, m.dirList);
        fillList(FileList, m.fileList);
        fillList(SubDirList, m.subDirList);
        m_shownListsVersion = m.listsVersion;
    }
}

void CUpdaterDlg::showMembersDuringPass()
{
    refresh();
    // With the last repaint at 1000 ms, a call at 1030 only refreshes, while one at 1050 or later
    // also repaints; m_lastRepaint starts at 0, so the first call repaints once the clock reads 50
    // or more.
    const std::int64_t now = m_services.time.nowMs();
    if (now - m_lastRepaint < kRepaintIntervalMs)
        return;
    m_lastRepaint = now;
    // Repaints without taking clicks, so no second run starts inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CUpdaterDlg::OnUpdateFiles()
{
    // The session may change members after its last callback, so the state is shown again once it
    // returns.
    m_session.OnUpdateFiles();
    refresh();
}

void CUpdaterDlg::OnViewLog()
{
    m_session.OnViewLog();
}

void CUpdaterDlg::OnReplace()
{
    m_session.OnReplace();
    refresh();
}

void CUpdaterDlg::OnOptions()
{
    CMyPropertySheet sheet(m_services.dialogs, this);
    // The sheet edits copies: the session's options go into the pages and come back only when the
    // sheet returns accepted, so Cancel, even after Apply, leaves the session unchanged.
    const OptionValues values = m_session.options();
    sheet.m_Page1.DoLog = values.DoLog;
    sheet.m_Page1.AutoRep = values.AutoRep;
    sheet.m_Page2.NewDays = values.NewDays;
    sheet.m_Page2.NewLines = values.NewLines;
    // updateControls must follow the member assignments, since it copies the members into the
    // edits as they are now.
    sheet.updateControls();
    if (m_runSheet(sheet))
        m_session.setOptions(
            {sheet.m_Page1.DoLog, sheet.m_Page1.AutoRep, sheet.m_Page2.NewDays, sheet.m_Page2.NewLines});
}

void CUpdaterDlg::OnAbout()
{
    CAboutDlg about(this);
    m_runAbout(about);
}

void CUpdaterDlg::OnIncludeSub()
{
    // Reads the state after the click has toggled it, so the session gets the box as it now shows.
    m_session.OnIncludeSub(IncludeSub->isChecked());
}

void CUpdaterDlg::OnDblclkDirList(QListWidgetItem* item)
{
    // A double click always carries an item, but Return can arrive with no current item, which is
    // ignored here.
    if (!item)
        return;
    m_session.OnDblclkDirList(entryOf(item));
    refresh();
}

void CUpdaterDlg::OnDblclkSubDirList(QListWidgetItem* item)
{
    if (!item)
        return;
    m_session.OnDblclkSubDirList(entryOf(item));
    refresh();
}

// Example: 16 | 3 is 19, and 19 & 0xFFF0 is 16, so it still counts as kAboutCommand; 32 does not.
void CUpdaterDlg::OnSysCommand(int command)
{
    // The low four bits of a system command are the system's own.
    if ((command & 0xFFF0) == kAboutCommand)
        OnAbout();
}

// Passes the stored help file path and the dialog's own class name to the launcher.
void CUpdaterDlg::OnHelp()
{
    // A help file or viewer that is missing is reported by the launcher.
    m_services.launcher.showHelp(m_services.helpFile, "CUpdaterDlg");
}

void CUpdaterDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The separator leads the menu with the About item after it, and choosing that item goes
    // through OnSysCommand, as a system-menu command would.
    menu.addSeparator();
    QAction* about = menu.addAction(QStringLiteral("&About Zemba Plus..."));
    // exec blocks until the menu closes and returns the chosen action, or null when dismissed, so
    // dismissing does nothing.
    if (menu.exec(event->globalPos()) == about)
        OnSysCommand(kAboutCommand);
}

} // namespace expiryupdater
