#pragma once
// The up-down control: two small arrow buttons that step a position within a range.

#include <QWidget>

#include <functional>

class QToolButton;

namespace tablebuilder {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, QWidget* parent = nullptr);

    int position() const { return m_position; }
    // Held to the range.
    void setPosition(int position);
    // One step up (+1) or down (-1), then the handler with the new position.
    void step(int direction);
    void setOnClick(std::function<void(int position)> handler) { m_onClick = std::move(handler); }

private:
    int m_minimum;
    int m_maximum;
    int m_position = 0;
    std::function<void(int)> m_onClick;
};

} // namespace tablebuilder
