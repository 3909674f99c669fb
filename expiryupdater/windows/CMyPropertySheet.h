#pragma once
// The options sheet: the "General" and "New Tags" pages with OK, Cancel and Apply.

#include "expiryupdater/windows/CMyPropertyPage1.h"
#include "expiryupdater/windows/CMyPropertyPage2.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace platform {
class DialogService;
}

namespace expiryupdater {

// The caller fills the pages' members before showing the sheet and reads them after OK.
// Apply only checks the pages; the values reach the program when the sheet closes with OK.
class CMyPropertySheet : public QDialog {
    Q_OBJECT
public:
    CMyPropertySheet(platform::DialogService& dialogs, QWidget* parent = nullptr);

    CMyPropertyPage1 m_Page1;
    CMyPropertyPage2 m_Page2;

    // Shows the pages' members in their controls.
    void updateControls();

public slots:
    void onOk();
    void onApply();

private:
    // Reads both pages; false, with the prompt shown, when a field is wrong.
    bool updateMembers();
    void setModified();

    platform::DialogService& m_dialogs;
    QTabWidget* Pages;
    QPushButton* ApplyButton;
};

} // namespace expiryupdater
