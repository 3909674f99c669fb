#pragma once
// The "Schemes Path" dialog: the folder that holds the scheme files.

#include <QDialog>

#include <filesystem>
#include <optional>

class QFileSystemModel;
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

private:
    QFileSystemModel* m_model;
    QTreeView* m_dir1;
    std::optional<std::filesystem::path> m_chosen;
};

} // namespace pigmentry
