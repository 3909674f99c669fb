#pragma once
// The progress window shown while tables are searched for and written into the document.

#include "tablebuilder/logic/ProgressView.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace tablebuilder {

// Not modal. While it is up, it lets the window repaint now and then (by time, not per step)
// so the bar moves during a long search.
class TSearchDlg : public QDialog, public ProgressView {
    Q_OBJECT
public:
    explicit TSearchDlg(QWidget* parent = nullptr);

    void showProgress(const std::string& text) override;
    void setProgressText(const std::string& text) override;
    void setProgressPosition(int position) override;
    void hideProgress() override;

    QString searchText() const;
    int position() const;

private:
    void repaintNowAndThen();

    QLabel* SearchText = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QElapsedTimer m_sinceRepaint;
};

} // namespace tablebuilder
