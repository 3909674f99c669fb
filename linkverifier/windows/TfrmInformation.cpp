/*
 * Builds the progress tool window, which stays on top and holds a centred, wrapped message, a
 * progress bar and a Cancel button. Callers set the caption, the message, and the bar's maximum
 * and position. Cancel calls whatever stop function was given through setStopButton.
 */
#include "linkverifier/windows/TfrmInformation.h"

#include "linkverifier/windows/FormHelpers.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkverifier {

// CustomizeWindowHint with only WindowTitleHint gives a title bar without a close button, so the
// window offers Cancel instead.
TfrmInformation::TfrmInformation(SitepatrolState& state, ScreenSize screen, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_screen(screen)
{
    setObjectName(QStringLiteral("frmInformation"));
    setModal(false);
    resize(300, 110);
    auto* layout = new QVBoxLayout(this);
    lblInformation = plainLabel(this, "lblInformation");
    lblInformation->setAlignment(Qt::AlignCenter);
    lblInformation->setWordWrap(true);
    layout->addWidget(lblInformation, 1);
    pbStatus = new QProgressBar(this);
    nameControl(pbStatus, "pbStatus", QStringLiteral("Progress"));
    // The bar starts at 0 of 2500 until setBarMaximum changes the range.
    pbStatus->setRange(0, 2500);
    pbStatus->setValue(0);
    layout->addWidget(pbStatus);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    nameControl(btnCancel, "btnCancel", btnCancel->text());
    btnCancel->setAutoDefault(false);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    FormCreate();
}

void TfrmInformation::btnCancelClick()
{
    // Does nothing until a stop function has been set.
    if (m_stopButton)
        m_stopButton();
}

void TfrmInformation::setMessage(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    lblInformation->setText(text);
}

void TfrmInformation::setBarMaximum(int maximum)
{
    pbStatus->setRange(0, maximum);
}

int TfrmInformation::barMaximum() const
{
    return pbStatus->maximum();
}

void TfrmInformation::setBarPosition(int position)
{
    pbStatus->setValue(position);
}

void TfrmInformation::FormCreate()
{
    // The window is scaled to the screen with its control fonts left as they are.
    scaleWindowToScreen(*this, m_state, m_screen, ControlFonts::Kept);
}

} // namespace linkverifier
