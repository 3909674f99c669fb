/*
 * Shows a run's running lists: the pages visited and the links checked, each with the files it
 * spilled to disk. At creation, both lists' current entries and disk files are copied into list
 * boxes, and the window follows their changes so new entries, clears and new spill files appear as
 * they happen. The destructor stops following. Clicking an item shows it in memoInfo.
 * Double-clicking a disk file reads it into a new TfrmOpenList window, and TfrmOpenList::closeAll
 * runs when this window closes.
 */
#include "linkverifier/windows/TfrmLinkInformation.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/fetch/TextFileRead.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "platform/ui/QtText.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

namespace linkverifier {

namespace {

QListWidget* listBox(QWidget* parent, const char* name, const QString& heading)
{
    // Each list box is named for accessibility with its heading, scrolls sideways when entries are
    // wide, and treats every item as the same height.
    auto* list = new QListWidget(parent);
    nameControl(list, name, heading);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

TfrmLinkInformation::TfrmLinkInformation(SitepatrolState& state, ScreenSize screen, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_screen(screen)
{
    setObjectName(QStringLiteral("frmLinkInformation"));
    setWindowTitle(QStringLiteral("Sitepatrol V1.0"));
    setModal(false);
    resize(600, 420);

    auto* layout = new QGridLayout(this);
    layout->addWidget(plainLabel(this, "lblPagesHeading", QStringLiteral("Pages Visited")), 0, 0);
    layout->addWidget(plainLabel(this, "lblLinksHeading", QStringLiteral("Links Checked")), 0, 1);
    lstPages = listBox(this, "lstPages", QStringLiteral("Pages Visited"));
    lstLinks = listBox(this, "lstLinks", QStringLiteral("Links Checked"));
    layout->addWidget(lstPages, 1, 0);
    layout->addWidget(lstLinks, 1, 1);
    lblPages = plainLabel(this, "lblPages");
    lblLinks = plainLabel(this, "lblLinks");
    layout->addWidget(lblPages, 2, 0);
    layout->addWidget(lblLinks, 2, 1);
    memoInfo = new QPlainTextEdit(this);
    nameControl(memoInfo, "memoInfo", QStringLiteral("Information"));
    memoInfo->setReadOnly(true);
    // The box is read-only and its vertical scroll bar is always shown, even when the text fits
    // its limited height.
    memoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoInfo->setMaximumHeight(60);
    layout->addWidget(memoInfo, 3, 0, 1, 2);
    layout->addWidget(plainLabel(this, "lblPageDiskHeading", QStringLiteral("Stored On Disk")), 4, 0);
    layout->addWidget(plainLabel(this, "lblLinkDiskHeading", QStringLiteral("Stored On Disk")), 4, 1);
    lstPageDisk = listBox(this, "lstPageDisk", QStringLiteral("Pages Stored On Disk"));
    lstLinkDisk = listBox(this, "lstLinkDisk", QStringLiteral("Links Stored On Disk"));
    lstPageDisk->setMaximumHeight(90);
    lstLinkDisk->setMaximumHeight(90);
    layout->addWidget(lstPageDisk, 5, 0);
    layout->addWidget(lstLinkDisk, 5, 1);

    connect(lstPages, &QListWidget::itemClicked, this, &TfrmLinkInformation::lstPagesClick);
    connect(lstLinks, &QListWidget::itemClicked, this, &TfrmLinkInformation::lstLinksClick);
    connect(lstPageDisk, &QListWidget::itemClicked, this, &TfrmLinkInformation::lstPageDiskClick);
    connect(lstLinkDisk, &QListWidget::itemClicked, this, &TfrmLinkInformation::lstLinkDiskClick);
    connect(lstPageDisk, &QListWidget::itemDoubleClicked, this, &TfrmLinkInformation::lstPageDiskDblClick);
    connect(lstLinkDisk, &QListWidget::itemDoubleClicked, this, &TfrmLinkInformation::lstLinkDiskDblClick);
    FormCreate();
}

TfrmLinkInformation::~TfrmLinkInformation()
{
    // Following stops here because the callbacks capture this window and its list boxes, which are
    // about to be destroyed.
    for (const RunningList* list : {&m_state.Visits->VisitedPages, &m_state.Visits->CheckedLinks})
        list->unfollow();
}

void TfrmLinkInformation::FormCreate()
{
    // The lists' widths as the window lays them out at its designed size.
    layout()->activate();
    // Each entry list can scroll to four times its width. This width is taken from the laid-out
    // design size before scaling changes it.
    for (QListWidget* list : {lstPages, lstLinks})
        setScrollExtent(*list, 4 * list->width());
    scaleWindowToScreen(*this, m_state, m_screen);
    // The counts are reset first, then both lists are copied and followed, and finally the labels
    // are set once from the state.
    resetLinkInformationCounts(m_state);
    follow(m_state.Visits->VisitedPages, lstPages, lstPageDisk);
    follow(m_state.Visits->CheckedLinks, lstLinks, lstLinkDisk);
    refreshCounts();
}

void TfrmLinkInformation::FormShow()
{
    // Each show rereads both counts from the state.
    refreshCounts();
}

void TfrmLinkInformation::lstPagesClick()
{
    showSelected(lstPages, QString());
}

void TfrmLinkInformation::lstLinksClick()
{
    showSelected(lstLinks, QString());
}

void TfrmLinkInformation::lstPageDiskClick()
{
    // Disk files are shown with the "Located on disk at " prefix; the entry lists show the bare
    // text.
    showSelected(lstPageDisk, QStringLiteral("Located on disk at "));
}

void TfrmLinkInformation::lstLinkDiskClick()
{
    showSelected(lstLinkDisk, QStringLiteral("Located on disk at "));
}

void TfrmLinkInformation::lstPageDiskDblClick()
{
    // The page spill file opens in a window with an empty caption, while the link spill file gets
    // its own caption.
    openSpillFile(lstPageDisk, m_state.Visits->VisitedPages, QString());
}

void TfrmLinkInformation::lstLinkDiskDblClick()
{
    openSpillFile(lstLinkDisk, m_state.Visits->CheckedLinks, QStringLiteral("Sitepatrol V1.0 - Opened List From Disk"));
}

// FormClose is reached from both closeEvent and done, so closing by the title bar and ending
// through accept or reject both close the opened list windows.
void TfrmLinkInformation::FormClose()
{
    TfrmOpenList::closeAll();
}

void TfrmLinkInformation::showSelected(const QListWidget* list, const QString& before)
{
    const QListWidgetItem* item = list->currentItem();
    // Without a current item, memoInfo is left unchanged.
    if (!item)
        return;
    memoInfo->setPlainText(before + item->text());
}

void TfrmLinkInformation::openSpillFile(const QListWidget* list, const RunningList& source, const QString& caption)
{
    const QListWidgetItem* item = list->currentItem();
    const int row = list->currentRow();
    // The row indexes the running list's diskFiles, so the disk list box must stay aligned with
    // diskFiles row for row. A row past its end does nothing.
    if (!item || row < 0 || static_cast<std::size_t>(row) >= source.diskFiles().size())
        return;
    // The name as the spill wrote it, whatever its encoding.
    const std::string& file = source.diskFiles()[static_cast<std::size_t>(row)];
    // If the read fails, the file's shown name and the error text go into memoInfo and no window
    // opens.
    const LinesRead read = readTextLines(file);
    if (!read.ok) {
        memoInfo->setPlainText(QStringLiteral("Cannot open file ") + item->text() + QStringLiteral(". ")
                               + platform::toQString(read.error));
        return;
    }
    // Each double-click opens a new non-modal window filled with the lines read.
    auto* window = new TfrmOpenList(m_mainWindow);
    window->setEntries(read.lines);
    window->setWindowTitle(caption);
    window->show();
}

void TfrmLinkInformation::closeEvent(QCloseEvent* event)
{
    // The opened list windows are closed before the base handler closes this one.
    FormClose();
    QDialog::closeEvent(event);
}

void TfrmLinkInformation::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmLinkInformation::refreshCounts()
{
    lblPages->setText(QString::number(m_state.Visits->PagesVisited) + QStringLiteral(" Pages Visited"));
    lblLinks->setText(QString::number(m_state.Visits->LinksVerified) + QStringLiteral(" Links Verified"));
}

void TfrmLinkInformation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring on the primary screen's available area happens on the first show only, so a window
    // the user moved stays put on later shows. Without a primary screen, the window is not moved.
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // The counts are refreshed on every show, the first included.
    FormShow();
}

void TfrmLinkInformation::follow(const RunningList& list, QListWidget* entries, QListWidget* diskFiles)
{
    // What the lists already hold is copied first, so the callbacks only have to add what comes
    // later.
    for (const auto& entry : list.entries())
        entries->addItem(platform::toQString(entry));
    for (const auto& file : list.diskFiles())
        diskFiles->addItem(platform::toQString(file));
    // A new entry is appended and the count labels are refreshed. A clear empties the entry box
    // only and keeps the disk files listed. A new spill file is appended to the disk box.
    list.follow(
        [this, entries](const std::string& entry) {
            entries->addItem(platform::toQString(entry));
            refreshCounts();
        },
        [entries] { entries->clear(); },
        [diskFiles](const std::string& file) { diskFiles->addItem(platform::toQString(file)); });
}

} // namespace linkverifier
