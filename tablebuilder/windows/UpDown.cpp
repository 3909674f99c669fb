/*
 * Builds a column of two auto-repeating arrow buttons, each of which steps a position by +1 or -1
 * within a minimum and maximum and then calls the handler with the new position. The position
 * starts at the minimum and is clamped on every change.
 */
#include "tablebuilder/windows/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tablebuilder {

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_position(minimum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [name, arrow, direction] :
         {std::tuple{"Up", Qt::UpArrow, 1}, std::tuple{"Down", Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setAccessibleName(name);
        button->setArrowType(arrow);
        // Holding a button down keeps emitting clicked, so the position keeps stepping.
        button->setAutoRepeat(true);
        button->setFixedSize(18, 11);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, direction] { step(direction); });
    }
}

void UpDown::setPosition(int position)
{
    // std::clamp needs the minimum to be no greater than the maximum.
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDown::step(int direction)
{
    setPosition(m_position + direction);
    // The handler runs even when clamping left the position unchanged, so Up at the maximum
    // reports the maximum again.
    if (m_onClick)
        m_onClick(m_position);
}

} // namespace tablebuilder
