/*
 * A modal dialog that lists the file system's folders from the root as a one-column tree,
 * preselects the folder it is given and keeps the folder chosen by OK for the caller. The model
 * fills in the background, so each finished load or layout change calls followSelectedFolder to
 * re-centre the current row. A mouse press, wheel turn or key press in the tree clears m_following
 * and stops that, so the user's own scrolling is left alone.
 */
#include "colourpickers/pigmentry/windows/PathForm.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

namespace pigmentry {

PathForm::PathForm(const std::filesystem::path& folder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("PathForm");
    setWindowTitle("Schemes Path");
    setFixedSize(360, 320);

    auto* prompt = new QLabel("Please locate the path where the schemes are stored:", this);
    prompt->setGeometry(10, 8, 340, 20);
    auto* foldersLabel = new QLabel("&Folders", this);
    foldersLabel->setGeometry(10, 32, 340, 18);

    buildFolderList(foldersLabel);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(190, 284, 76, 26);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(274, 284, 76, 26);
    connect(ok, &QPushButton::clicked, this, &PathForm::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &PathForm::Command2_Click);

    // Loads finish after the constructor returns, so the first scroll to the folder would land on
    // rows that later move; these signals repeat it.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &PathForm::followSelectedFolder);
    connect(m_model, &QFileSystemModel::layoutChanged, this, &PathForm::followSelectedFolder);
    // Mouse and wheel events reach the viewport and the scroll bar rather than the tree itself, so
    // all three are watched to notice the user taking over.
    for (QObject* part : {static_cast<QObject*>(Dir1), static_cast<QObject*>(Dir1->viewport()),
                          static_cast<QObject*>(Dir1->verticalScrollBar())})
        part->installEventFilter(this);

    selectFolder(folder);
}

void PathForm::buildFolderList(QLabel* foldersLabel)
{
    m_model = new QFileSystemModel(this);
    // Directories only, without the dot entries.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    Dir1 = new QTreeView(this);
    Dir1->setObjectName("Dir1");
    Dir1->setAccessibleName("Folders");
    Dir1->setModel(m_model);
    // Leaves only the name column.
    for (int column = 1; column < m_model->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->setHeaderHidden(true);
    Dir1->setGeometry(10, 52, 340, 222);
    foldersLabel->setBuddy(Dir1);
}

void PathForm::followSelectedFolder()
{
    if (m_following && Dir1->currentIndex().isValid())
        Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool PathForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_following = false;
        break;
    default:
        break;
    }
    // The event is only noted, never consumed.
    return QDialog::eventFilter(watched, event);
}

void PathForm::selectFolder(const std::filesystem::path& folder)
{
    const QModelIndex index = m_model->index(QString::fromStdString(folder.string()));
    // A path the model can't map leaves the current selection and scrolling as they were.
    if (!index.isValid())
        return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

std::filesystem::path PathForm::selectedFolder() const
{
    const QModelIndex index = Dir1->currentIndex();
    if (!index.isValid())
        return {};
    return std::filesystem::path(m_model->filePath(index).toStdString());
}

void PathForm::Command1_Click()
{
    const std::filesystem::path folder = selectedFolder();
    // OK with no row selected leaves chosenFolder() empty, just as Cancel does.
    if (folder.empty())
        m_chosen.reset();
    else
        m_chosen = folder;
    accept();
}

void PathForm::Command2_Click()
{
    m_chosen.reset();
    reject();
}

} // namespace pigmentry
