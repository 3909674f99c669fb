#pragma once
// The "New Tags" page of the options sheet: how long a new-mark lasts and how much it takes along.

#include <QWidget>

#include <optional>
#include <string>

class QLineEdit;

namespace expiryupdater {

class CMyPropertyPage2 : public QWidget {
    Q_OBJECT
public:
    explicit CMyPropertyPage2(QWidget* parent = nullptr);

    // Shows the members in the edits.
    void updateControls();
    // Reads the edits into the members, lines first; on a bad field returns its prompt and
    // leaves the focus on that edit.
    std::optional<std::string> updateMembers();

    int NewLines = 0;
    int NewDays = 0;

signals:
    // An edit changed, so the sheet's Apply button comes alive.
    void modified();

private:
    QLineEdit* m_newLines;
    QLineEdit* m_newDays;
};

} // namespace expiryupdater
