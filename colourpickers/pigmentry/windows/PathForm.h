#pragma once
// The "Schemes Path" dialog: the folder that holds the scheme files.

#include <QDialog>

#include <filesystem>
#include <optional>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace pigmentry {

class PathForm : public QDialog {
    Q_OBJECT

public:
    explicit PathForm(const std::filesystem::path& folder, QWidget* parent = nullptr);

    // The folder OK chose; nothing after Cancel.
    const std::optional<std::filesystem::path>& chosenFolder() const { return m_chosen; }
    // The folder selected in the folder list now.
    std::filesystem::path selectedFolder() const;
    void selectFolder(const std::filesystem::path& folder);

public slots:
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFolderList(QLabel* foldersLabel);
    void followSelectedFolder();

    QFileSystemModel* m_model;
    QTreeView* Dir1;
    std::optional<std::filesystem::path> m_chosen;
    // The folders load in the background, each load moving the rows below it; the list keeps
    // the selected folder in view until the user takes it over.
    bool m_following = true;
};

} // namespace pigmentry
