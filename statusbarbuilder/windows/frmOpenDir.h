#pragma once
// The working-directory picker: a drive list, the folders of the current folder and its files.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;

namespace statusbarbuilder {

class Options;

class frmOpenDir : public QDialog {
public:
    explicit frmOpenDir(Options& options);

    // The folder the directory list stands in.
    QString currentFolder() const { return m_folder; }

    void drvPics_Change(const QString& drive);
    void dirPics_Change(const QString& folder);
    void ssOpen_Click();
    void ssCancel_Click();

private:
    void buildDriveList();
    void buildButtons();
    void fillLists();

    Options& m_options;
    QString m_folder;
    QComboBox* drvPics = nullptr;
    QLabel* m_folderLabel = nullptr;
    QListWidget* dirPics = nullptr;
    QListWidget* fileDir = nullptr;
};

} // namespace statusbarbuilder
