#pragma once
// The "General" page of the options sheet: the log and the automatic replacement.

#include <QWidget>

class QCheckBox;

namespace expiryupdater {

class CMyPropertyPage1 : public QWidget {
    Q_OBJECT
public:
    explicit CMyPropertyPage1(QWidget* parent = nullptr);

    // Shows the members in the check boxes.
    void updateControls();
    // Reads the check boxes into the members.
    void updateMembers();

    int DoLog = 0;
    int AutoRep = 0;

signals:
    // A check box was clicked, so the sheet's Apply button comes alive.
    void modified();

private:
    QCheckBox* m_doLog;
    QCheckBox* m_autoRep;
};

} // namespace expiryupdater
