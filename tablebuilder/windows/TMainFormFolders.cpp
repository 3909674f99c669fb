// The main window's drive box and folder list, and the file list they fill.

#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/logic/FolderList.h"
#include "tablebuilder/windows/FileListView.h"

#include "platform/runtime/Volumes.h"
#include "platform/ui/QtText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <filesystem>
#include <string>

namespace tablebuilder {

namespace {

constexpr int kFolderPathRole = Qt::UserRole;

} // namespace

void TMainForm::buildFolderBoxes()
{
    DriveComboBox1 = new QComboBox(Panel6);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DriveComboBox1->setAccessibleName("Drive");
    for (const std::filesystem::path& volume : m_drives.volumes())
        DriveComboBox1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), platform::toQString(volume.string()));
    // Only a user's choice changes the folder; the program's own selection of the box does not.
    connect(DriveComboBox1, &QComboBox::activated, this, &TMainForm::DriveComboBox1OnChange);

    DirectoryListBox1 = new QTreeWidget(Panel6);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setAccessibleName("Folders");
    DirectoryListBox1->setHeaderHidden(true);
    DirectoryListBox1->setRootIsDecorated(false);
    DirectoryListBox1->setItemsExpandable(false);
    DirectoryListBox1->setExpandsOnDoubleClick(false);
    DirectoryListBox1->setIndentation(10);
    // A double click or Return opens the folder, as in a folder list; a single click only selects
    // it. The folder opens once the list's own handling is over, as opening it remakes the list.
    connect(DirectoryListBox1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        const std::string folder = platform::fromQString(item->data(0, kFolderPathRole).toString());
        QMetaObject::invokeMethod(
            this, [this, folder] { chooseFolder(folder); }, Qt::QueuedConnection);
    });

    FileFind1.SearchScope = TSearchScope::ssCurrentDir;
    FileFind1.StopOnFirstMatch = false;
    FileFind1.OnMatch = [this](TFileFind& sender) { FileFind1OnMatch(sender.LastMatch()); };
}

void TMainForm::showFolder()
{
    DirectoryListBox1->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    QList<QTreeWidgetItem*> subFolders;
    for (const FolderLine& line : folderLines(m_folder)) {
        auto* item = new QTreeWidgetItem({platform::toQString(line.name)});
        item->setData(0, kFolderPathRole, platform::toQString(line.path));
        item->setIcon(0, line.open ? openIcon : closedIcon);
        if (!line.open) {
            subFolders.append(item);
            continue;
        }
        if (parent)
            parent->addChild(item);
        else
            DirectoryListBox1->addTopLevelItem(item);
        parent = item;
    }
    // The sub-folders go in at once, however many the folder holds.
    parent->addChildren(subFolders);
    DirectoryListBox1->expandAll();
    DirectoryListBox1->setCurrentItem(parent);

    const auto volume = platform::volumeHolding(m_folder, m_drives.volumes());
    if (volume)
        DriveComboBox1->setCurrentIndex(static_cast<int>(*volume));
}

void TMainForm::chooseFolder(const std::string& folder)
{
    m_folder = normalFolder(folder);
    showFolder();
    DirectoryListBox1Change();
}

void TMainForm::DriveComboBox1OnChange()
{
    const int drive = DriveComboBox1->currentIndex();
    if (drive < 0 || drive >= static_cast<int>(m_drives.volumes().size()))
        return;
    chooseFolder(m_drives.volumes()[static_cast<std::size_t>(drive)].string());
}

void TMainForm::DirectoryListBox1Change()
{
    m_folderChanged = true;
    // The search lets the interface run, where the user may choose yet another folder.
    if (m_listing) {
        FileFind1.Stop();
        return;
    }
    m_listing = true;
    while (m_folderChanged) {
        m_folderChanged = false;
        const std::string folder = m_folder;
        ListView1->clear();
        qDeleteAll(m_foundItems);
        m_foundItems.clear();
        if (const auto letter = m_drives.letterOf(folder))
            FileFind1.DriveList = std::string(1, *letter);
        FileFind1.FileName = (folder.ends_with('/') ? folder : folder + "/") + m_options.FileFilter;
        FileFind1.Execute();
        FileFind1.Stop();
        if (m_folderChanged)
            continue;
        showFoundFiles();
        m_workingFolder.setFolder(folder);
    }
    m_listing = false;
}

} // namespace tablebuilder
