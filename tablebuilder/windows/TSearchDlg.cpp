/*
 * Shows a non-modal window with a text line and a progress bar, driven through the ProgressView
 * calls. showProgress shows it and starts the repaint timer, the setters update the label and bar,
 * and hideProgress hides it. Since the caller's work runs between updates, each update may let
 * queued paint events through, but at most once every kRepaintEveryMs milliseconds.
 */
#include "tablebuilder/windows/TSearchDlg.h"

#include "platform/ui/QtText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tablebuilder {

namespace {
constexpr int kRepaintEveryMs = 50;
}

TSearchDlg::TSearchDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("SearchDlg");
    setWindowTitle("Search Dialog");
    setModal(false);
    SearchText = new QLabel(this);
    SearchText->setObjectName("SearchText");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, kProgressMax);
    ProgressBar1->setAccessibleName("Progress");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SearchText);
    layout->addWidget(ProgressBar1);
    resize(320, 90);
}

void TSearchDlg::showProgress(const std::string& text)
{
    SearchText->setText(platform::toQString(text));
    show();
    // Starting the timer is what allows repaints: before the first showProgress it is invalid and
    // repaintNowAndThen does nothing.
    m_sinceRepaint.start();
}

void TSearchDlg::setProgressText(const std::string& text)
{
    SearchText->setText(platform::toQString(text));
    repaintNowAndThen();
}

void TSearchDlg::setProgressPosition(int position)
{
    // Out-of-range positions are held to the bar's range, so -5 shows as 0.
    ProgressBar1->setValue(std::clamp(position, 0, kProgressMax));
    repaintNowAndThen();
}

void TSearchDlg::hideProgress()
{
    hide();
}

QString TSearchDlg::searchText() const
{
    return SearchText->text();
}

int TSearchDlg::position() const
{
    return ProgressBar1->value();
}

void TSearchDlg::repaintNowAndThen()
{
    // With updates arriving 10, 30 and 55 ms after the last pass, only the one at 55 ms processes
    // events and restarts the count.
    if (!m_sinceRepaint.isValid() || m_sinceRepaint.elapsed() < kRepaintEveryMs)
        return;
    m_sinceRepaint.restart();
    // Paint events only: the user's clicks wait until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tablebuilder
