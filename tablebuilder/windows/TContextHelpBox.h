#pragma once
// The small yellow box that shows a command's help text in context-help mode.

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;

namespace tablebuilder {

// A borderless box whose black-bordered panel holds one label. A click on the label hides the
// box and ends context-help mode (through onLabelClick); a click beside it only hides the box.
class TContextHelpBox : public QWidget {
    Q_OBJECT
public:
    explicit TContextHelpBox(QWidget* parent = nullptr);

    // Puts the text in the label and sizes the box to it, a pixel of border on each side.
    void setHelpText(const QString& text);
    QString helpText() const;
    // Shows the box with its top left corner at `corner`, a point on the screen, moved left or
    // up just enough that the whole box stays on that screen's free area.
    void showAt(const QPoint& corner);
    void setOnLabelClick(std::function<void()> handler) { m_onLabelClick = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    std::function<void()> m_onLabelClick;
};

} // namespace tablebuilder
