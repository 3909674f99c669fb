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
    const QByteArray bytes = item->data(Qt::UserRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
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
    : QDialog(parent),
      m_services(std::move(services)),
      m_session(UpdaterServices{m_services.dialogs, m_services.cursor, m_services.launcher, m_services.registry,
                                [this] {
                                    return std::chrono::duration_cast<std::chrono::seconds>(
                                        m_services.time.wallClock().time_since_epoch())
                                        .count();
                                },
                                m_services.homeDir}),
      m_runSheet([](CMyPropertySheet& sheet) { return sheet.exec() == QDialog::Accepted; }),
      m_runAbout([](CAboutDlg& about) { about.exec(); })
{
    setObjectName(QStringLiteral("CUpdaterDlg"));
    setWindowTitle(QStringLiteral("Zemba Plus 3.0"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    setWindowIcon(zembaIcon());
    buildControls();
    m_session.setShowMembers([this] { showMembersDuringPass(); });
    m_session.OnInitDialog();
    refresh();
}

CUpdaterDlg::~CUpdaterDlg() = default;

void CUpdaterDlg::buildControls()
{
    m_currentDir = new QLabel(this);
    m_currentDir->setObjectName(QStringLiteral("CurrentDir"));
    platform::makeValueLabel(*m_currentDir, QStringLiteral("Current directory"));
    m_currentDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_dirList = makeList(QStringLiteral("DirList"), QStringLiteral("Directories"), this);
    m_fileList = makeList(QStringLiteral("FileList"), QStringLiteral("HTML files"), this);
    m_subDirList = makeList(QStringLiteral("SubDirList"), QStringLiteral("Sub-Directories"), this);
    m_subDirList->setSelectionMode(QAbstractItemView::NoSelection);
    m_go = makeButton(QStringLiteral("&GO!"), QStringLiteral("GoButton"), this);
    m_viewLog = makeButton(QStringLiteral("&View Log..."), QStringLiteral("ViewLogButton"), this);
    m_replace = makeButton(QStringLiteral("&Replace old files"), QStringLiteral("ReplaceButton"), this);
    m_includeSub = new QCheckBox(QStringLiteral("Include sub-directories"), this);
    m_includeSub->setObjectName(QStringLiteral("IncludeSub"));
    m_options = makeButton(QStringLiteral("&Options..."), QStringLiteral("OptionsButton"), this);
    m_about = makeButton(QStringLiteral("About..."), QStringLiteral("AboutButton"), this);
    m_help = makeButton(QStringLiteral("&Help"), QStringLiteral("HelpButton"), this);
    m_done = makeButton(QStringLiteral("Done"), QStringLiteral("DoneButton"), this);
    m_statusText = new QLabel(this);
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    platform::makeValueLabel(*m_statusText, QStringLiteral("Status"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAccessibleName(QStringLiteral("Progress"));
    m_progress->setTextVisible(false);

    auto* fileHeading = new QLabel(QStringLiteral("HTML files"), this);
    fileHeading->setBuddy(m_fileList);
    auto* subDirHeading = new QLabel(QStringLiteral("Sub-Directories"), this);
    subDirHeading->setBuddy(m_subDirList);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Directories"), this), 0, 0);
    lists->addWidget(fileHeading, 0, 1);
    lists->addWidget(subDirHeading, 0, 2);
    lists->addWidget(m_dirList, 1, 0);
    lists->addWidget(m_fileList, 1, 1);
    lists->addWidget(m_subDirList, 1, 2);

    auto* buttons = new QVBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(m_go), static_cast<QWidget*>(m_viewLog),
                            static_cast<QWidget*>(m_replace), static_cast<QWidget*>(m_includeSub),
                            static_cast<QWidget*>(m_options), static_cast<QWidget*>(m_about),
                            static_cast<QWidget*>(m_help)})
        buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(m_done);

    auto* body = new QHBoxLayout;
    body->addLayout(lists, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_currentDir);
    layout->addLayout(body, 1);
    layout->addWidget(m_statusText);
    layout->addWidget(m_progress);
    resize(640, 380);

    connect(m_go, &QPushButton::clicked, this, &CUpdaterDlg::OnUpdateFiles);
    connect(m_viewLog, &QPushButton::clicked, this, &CUpdaterDlg::OnViewLog);
    connect(m_replace, &QPushButton::clicked, this, &CUpdaterDlg::OnReplace);
    connect(m_options, &QPushButton::clicked, this, &CUpdaterDlg::OnOptions);
    connect(m_about, &QPushButton::clicked, this, &CUpdaterDlg::OnAbout);
    connect(m_help, &QPushButton::clicked, this, &CUpdaterDlg::OnHelp);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_includeSub, &QCheckBox::clicked, this, &CUpdaterDlg::OnIncludeSub);
    connect(m_dirList, &QListWidget::itemDoubleClicked, this, &CUpdaterDlg::OnDblclkDirList);
    connect(m_subDirList, &QListWidget::itemDoubleClicked, this, &CUpdaterDlg::OnDblclkSubDirList);
    m_dirList->installEventFilter(this);
    m_subDirList->installEventFilter(this);
}

bool CUpdaterDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != m_dirList && watched != m_subDirList))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Return enters the chosen folder as a double click does, and presses no button.
    if (watched == m_dirList)
        OnDblclkDirList(m_dirList->currentItem());
    else
        OnDblclkSubDirList(m_subDirList->currentItem());
    return true;
}

void CUpdaterDlg::refresh()
{
    const UpdaterMembers& m = m_session.members();
    m_currentDir->setText(platform::toQString(m.CurrentDir));
    m_statusText->setText(platform::toQString(m.StatusText));
    m_includeSub->setChecked(m.IncludeSub != 0);
    m_viewLog->setEnabled(m.viewLogEnabled);
    m_replace->setEnabled(m.replaceEnabled);
    // A range of 0 to 0 would make Qt's bar a busy indicator; an idle bar stays empty.
    m_progress->setRange(0, std::max(m.progressMax, 1));
    m_progress->setValue(m.progressPosition);
    if (m.listsVersion != m_shownListsVersion) {
        fillList(m_dirList, m.dirList);
        fillList(m_fileList, m.fileList);
        fillList(m_subDirList, m.subDirList);
        m_shownListsVersion = m.listsVersion;
    }
}

void CUpdaterDlg::showMembersDuringPass()
{
    refresh();
    const std::int64_t now = m_services.time.nowMs();
    if (now - m_lastRepaint < kRepaintIntervalMs)
        return;
    m_lastRepaint = now;
    // Repaints without taking clicks, so no second run starts inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CUpdaterDlg::OnUpdateFiles()
{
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
    const OptionValues values = m_session.options();
    sheet.m_Page1.DoLog = values.DoLog;
    sheet.m_Page1.AutoRep = values.AutoRep;
    sheet.m_Page2.NewDays = values.NewDays;
    sheet.m_Page2.NewLines = values.NewLines;
    sheet.updateControls();
    if (m_runSheet(sheet))
        m_session.setOptions({sheet.m_Page1.DoLog, sheet.m_Page1.AutoRep, sheet.m_Page2.NewDays, sheet.m_Page2.NewLines});
}

void CUpdaterDlg::OnAbout()
{
    CAboutDlg about(this);
    m_runAbout(about);
}

void CUpdaterDlg::OnIncludeSub()
{
    m_session.OnIncludeSub(m_includeSub->isChecked());
}

void CUpdaterDlg::OnDblclkDirList(QListWidgetItem* item)
{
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

void CUpdaterDlg::OnSysCommand(int command)
{
    // The low four bits of a system command are the system's own.
    if ((command & 0xFFF0) == kAboutCommand)
        OnAbout();
}

void CUpdaterDlg::OnHelp()
{
    // A help file or viewer that is missing is reported by the launcher.
    m_services.launcher.showHelp(m_services.helpFile, "CUpdaterDlg");
}

void CUpdaterDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addSeparator();
    QAction* about = menu.addAction(QStringLiteral("&About Zemba Plus..."));
    if (menu.exec(event->globalPos()) == about)
        OnSysCommand(kAboutCommand);
}

} // namespace expiryupdater
