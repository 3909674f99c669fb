/*
 * Shows a small frameless tool window that never takes focus, so the window beneath keeps the
 * keyboard. setHelpText sizes the box to its label and showAt places it on screen. A click
 * anywhere on the box hides it; only a click on the label also calls the handler.
 */
#include "tablebuilder/windows/TContextHelpBox.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace tablebuilder {

TContextHelpBox::TContextHelpBox(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("ContextHelpBox");
    setAttribute(Qt::WA_ShowWithoutActivating);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    // The black panel shows only in the one-pixel margin around the label, which forms the border.
    Panel1->setStyleSheet("QFrame#Panel1 { background: black; }");
    Label1 = new QLabel("No help available for this item.", Panel1);
    Label1->setObjectName("Label1");
    // Light yellow ($0080FFFF) behind black Times New Roman text 11 pixels high.
    Label1->setStyleSheet("QLabel { background: #FFFF80; color: black; }");
    QFont font("Times New Roman");
    font.setPixelSize(11);
    Label1->setFont(font);
    Label1->installEventFilter(this);
    // Sizes the box for the default text, so a box shown without setHelpText still fits it.
    setHelpText(Label1->text());
}

void TContextHelpBox::setHelpText(const QString& text)
{
    Label1->setText(text);
    Label1->setAccessibleName(text);
    Label1->adjustSize();
    Label1->move(1, 1);
    const QSize size(Label1->width() + 2, Label1->height() + 2);
    Panel1->setGeometry(QRect(QPoint(0, 0), size));
    resize(size);
}

QString TContextHelpBox::helpText() const
{
    return Label1->text();
}

void TContextHelpBox::showAt(const QPoint& corner)
{
    QPoint place = corner;
    const QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // A box wider or higher than the screen keeps its left or top edge on it.
        const QRect area = screen->availableGeometry();
        // With a screen right edge of 1919, a box 200 wide and corner x 1800, min(1800, 1720)
        // gives 1720. A box 2000 wide gives a bound of -80, and max returns 0.
        place.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - width())));
        place.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - height())));
    }
    move(place);
    show();
}

bool TContextHelpBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        hide();
        if (m_onLabelClick)
            m_onLabelClick();
        // Consumed, so the label does not also handle the release.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TContextHelpBox::mouseReleaseEvent(QMouseEvent* event)
{
    hide();
    event->accept();
}

} // namespace tablebuilder
