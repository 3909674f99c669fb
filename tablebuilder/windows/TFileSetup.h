#pragma once
// The File Setup dialog: which file properties dropped files put into the grid, and how.

#include "tablebuilder/logic/FileDrop.h"

#include <QDialog>

class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tablebuilder {

class TFileSetup : public QDialog {
    Q_OBJECT
public:
    explicit TFileSetup(QWidget* parent = nullptr);

    void setLinkName(const QString& name);
    FileSetupChoice choice() const;

    void Button1Click();
    void Button2Click();
    void URLBoxChange();

private:
    QGridLayout* buildLists();

    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLineEdit* URLBox = nullptr;
    QLineEdit* LinkBox = nullptr;
};

// Asks through a fresh TFileSetup, shown modally, for each drop.
class QtFileSetupChooser : public FileSetupChooser {
public:
    explicit QtFileSetupChooser(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<FileSetupChoice> chooseFileSetup(const std::string& linkName) override;

private:
    QWidget* m_parent;
};

} // namespace tablebuilder
