#pragma once
// The hidden window about the program's author.

#include <QDialog>

#include <string>

class QLabel;

namespace statusbarbuilder {

struct Services;

class Author : public QDialog {
public:
    Author(Services& services, std::string programFolder, QWidget* parent = nullptr);

    // Right button released over the picture with Shift alone held plays the author's sound.
    void Picture1_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& m_services;
    std::string m_programFolder;
    QLabel* Picture1 = nullptr;
};

} // namespace statusbarbuilder
