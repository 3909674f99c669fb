#pragma once
// The about box: the version and the credit lines.

#include <QDialog>

namespace pigmentry {

class AboutForm : public QDialog {
    Q_OBJECT

public:
    explicit AboutForm(QWidget* parent = nullptr);

public slots:
    void Command1_Click();
};

} // namespace pigmentry
