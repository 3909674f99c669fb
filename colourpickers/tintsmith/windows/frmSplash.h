#pragma once
// The borderless picture shown while the main window loads.

#include <QWidget>

namespace tintsmith {

class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintsmith
