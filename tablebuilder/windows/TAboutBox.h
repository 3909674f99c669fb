#pragma once
// The about box: the program's icon, name and version, and the way to mail the author.

#include "tablebuilder/windows/TEMailDlg.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace tablebuilder {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `runModal` shows the e-mail dialog.
    TAboutBox(const CommentMailServices& services, std::function<int(QDialog&)> runModal, QWidget* parent = nullptr);

    void Button1Click();

private:
    CommentMailServices m_services;
    std::function<int(QDialog&)> m_runModal;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace tablebuilder
