#pragma once
// The "HTML Title" dialog: the page title and whether it goes into the HTML.

#include "colourpickers/pigmentry/logic/FormService.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pigmentry {

class TitleForm : public QDialog {
    Q_OBJECT

public:
    TitleForm(const std::string& title, pigmentry::TitleCheck check, QWidget* parent = nullptr);

    // What OK gave; nothing after Cancel or before the dialog closes.
    const std::optional<TitleChoice>& choice() const { return m_choice; }

public slots:
    void TitleCheck_Click();
    void Command1_Click();
    void Command2_Click();

private:
    QLineEdit* TitleBox;
    QCheckBox* TitleCheck;
    std::optional<TitleChoice> m_choice;
};

} // namespace pigmentry
