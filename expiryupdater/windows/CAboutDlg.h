#pragma once
// The About box: the icon, the program's name and version, and the credits.

#include <QDialog>

namespace expiryupdater {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace expiryupdater
