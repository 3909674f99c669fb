/*
 * A modal folder picker owned by Options, with a drive combo, a folder list whose ".." entry goes
 * up, and a file list shown for reference only. m_folder starts at the process's current directory
 * and is the folder shown. Changes of drive or folder move it only to folders that exist and can
 * be read, and fillLists rebuilds both lists from it. Open passes the chosen folder to
 * Options::workingDirectoryChosen before accepting.
 */
#include "statusbarbuilder/windows/frmOpenDir.h"

#include "statusbarbuilder/windows/Options.h"
#include "statusbarbuilder/windows/WindowPlacement.h"

#include "platform/ui/QtText.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include <algorithm>

namespace statusbarbuilder {

namespace {

constexpr const char* kParentEntry = "..";

} // namespace

frmOpenDir::frmOpenDir(Options& options)
    : QDialog(&options, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_options(options)
    , m_folder(QDir::currentPath())
{
    setObjectName(QStringLiteral("frmOpenDir"));
    setWindowTitle(QStringLiteral("Select Working Directory"));
    setFixedSize(420, 300);

    buildDriveList();
    m_folderLabel = new QLabel(this);
    m_folderLabel->setGeometry(12, 40, 396, 20);

    dirPics = new QListWidget(this);
    dirPics->setObjectName(QStringLiteral("dirPics"));
    dirPics->setGeometry(12, 64, 190, 188);
    dirPics->setAccessibleName(QStringLiteral("Directories"));
    connect(dirPics, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // An activated entry, by double-click or Enter, is joined to m_folder; dirPics_Change
        // checks the result and cleans it.
        dirPics_Change(item->text() == QLatin1String(kParentEntry)
                           ? QDir(m_folder).absoluteFilePath(QStringLiteral(".."))
                           : QDir(m_folder).absoluteFilePath(item->text()));
    });

    fileDir = new QListWidget(this);
    fileDir->setObjectName(QStringLiteral("fileDir"));
    fileDir->setGeometry(218, 12, 190, 240);
    fileDir->setAccessibleName(QStringLiteral("Files"));
    // Files cannot be selected; the list only shows what the folder holds.
    fileDir->setSelectionMode(QAbstractItemView::NoSelection);

    buildButtons();

    centreOnScreen(*this);
    fillLists();
}

void frmOpenDir::buildDriveList()
{
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid or not ready are left out.
        if (volume.isValid() && volume.isReady())
            drives << volume.rootPath();
    }
    // Duplicate roots are removed and the rest are sorted by plain string order.
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end());
    drvPics = new QComboBox(this);
    drvPics->setObjectName(QStringLiteral("drvPics"));
    drvPics->setGeometry(12, 12, 190, 24);
    drvPics->setAccessibleName(QStringLiteral("Drives"));
    drvPics->addItems(drives);
    // activated fires only on a user's choice, not when items are added.
    connect(drvPics, &QComboBox::activated, this, [this](int index) { drvPics_Change(drvPics->itemText(index)); });
}

void frmOpenDir::buildButtons()
{
    auto* open = new QPushButton(QStringLiteral("Open"), this);
    open->setObjectName(QStringLiteral("ssOpen"));
    open->setGeometry(226, 262, 88, 28);
    connect(open, &QPushButton::clicked, this, [this] { ssOpen_Click(); });
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ssCancel"));
    cancel->setGeometry(320, 262, 88, 28);
    connect(cancel, &QPushButton::clicked, this, [this] { ssCancel_Click(); });
}

void frmOpenDir::drvPics_Change(const QString& drive)
{
    // A drive that cannot be read leaves the lists as they were.
    const QDir root(drive);
    if (!root.exists() || !root.isReadable())
        return;
    dirPics_Change(root.absolutePath());
}

void frmOpenDir::dirPics_Change(const QString& folder)
{
    const QDir target(folder);
    if (!target.exists() || !target.isReadable())
        return;
    // cleanPath removes the ".." step, so "/home/u/.." becomes "/home".
    m_folder = QDir::cleanPath(target.absolutePath());
    fillLists();
}

void frmOpenDir::fillLists()
{
    m_folderLabel->setText(m_folder);
    dirPics->clear();
    const QDir folder(m_folder);
    // A root folder gets no ".." entry.
    if (!folder.isRoot())
        dirPics->addItem(QLatin1String(kParentEntry));
    // Subfolders are listed without "." and "..", sorted by name regardless of case.
    dirPics->addItems(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    fileDir->clear();
    fileDir->addItems(folder.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmOpenDir::ssOpen_Click()
{
    QString chosen = m_folder;
    // The ".." entry stands for the folder above, so highlighting it chooses that folder.
    const QListWidgetItem* highlighted = dirPics->currentItem();
    // A current item counts only if it is also selected. With m_folder "/home/u" and ".."
    // selected, the folder chosen is "/home".
    if (highlighted && dirPics->selectedItems().contains(highlighted))
        chosen = QDir::cleanPath(QDir(m_folder).absoluteFilePath(highlighted->text()));
    // Options receives the folder while the picker is still open; its exec returns after accept.
    m_options.workingDirectoryChosen(platform::fromQString(chosen));
    accept();
}

void frmOpenDir::ssCancel_Click()
{
    reject();
}

} // namespace statusbarbuilder
