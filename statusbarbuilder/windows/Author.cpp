/*
 * A fixed-size teal dialog with a drawn face, a line of text and one button that closes it. An
 * event filter on the picture turns each mouse release over it into Picture1_MouseUp. Only the
 * right button with Shift alone plays the author's sound from the program folder, and the dialog
 * blocks until that sound ends.
 */
#include "statusbarbuilder/windows/Author.h"

#include "statusbarbuilder/logic/SplashAnimation.h"
#include "statusbarbuilder/logic/StartUp.h"
#include "statusbarbuilder/logic/TextHelpers.h"
#include "statusbarbuilder/windows/Pictures.h"
#include "statusbarbuilder/windows/Services.h"
#include "statusbarbuilder/windows/WindowPlacement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace statusbarbuilder {

Author::Author(Services& services, std::string programFolder, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("Author"));
    setWindowTitle(QStringLiteral("Author"));
    // Closing frees the dialog, so no caller may keep using the pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(280, 200);
    setAutoFillBackground(true);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    teal.setColor(QPalette::WindowText, Qt::white);
    setPalette(teal);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(authorPicture());
    Picture1->setGeometry(12, 12, 96, 96);
    // Without this filter the label's mouse releases would never reach Picture1_MouseUp.
    Picture1->installEventFilter(this);

    auto* label = new QLabel(QStringLiteral("Tickerly was written by its author for everyone who "
                                            "writes web pages by hand."),
                             this);
    label->setWordWrap(true);
    label->setGeometry(120, 12, 148, 96);

    auto* cool = new QPushButton(QStringLiteral("&Cool"), this);
    cool->setObjectName(QStringLiteral("Command1"));
    cool->setGeometry(100, 150, 80, 28);
    connect(cool, &QPushButton::clicked, this, [this] { Command1_Click(); });

    centreOnScreen(*this);
}

void Author::Picture1_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must equal Shift exactly, so Shift together with Ctrl or Alt plays nothing.
    if (button != Qt::RightButton || modifiers != Qt::ShiftModifier)
        return;
    // The sound player blocks until the sound has finished or been cut off.
    m_services.sounds.playAndWait(joinPath(m_programFolder, kAuthorSound));
}

void Author::Command1_Click()
{
    close();
}

bool Author::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Picture1_MouseUp(mouse->button(), mouse->modifiers());
        // The release is consumed here, so the label itself never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace statusbarbuilder
