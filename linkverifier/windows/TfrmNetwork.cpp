/*
 * Builds the non-modal Network Status window and keeps its three labels in step with the Network
 * member of the shared SitepatrolState. FormCreate zeroes the byte labels and registers refresh as
 * the callback through Network.follow, and the destructor calls unfollow. The Close button only
 * hides the window, so the registration stays in place while it is hidden.
 */
#include "linkverifier/windows/TfrmNetwork.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/FormHelpers.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"

#include <QLabel>
#include <QPushButton>

namespace linkverifier {

TfrmNetwork::TfrmNetwork(SitepatrolState& state, ScreenSize screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_screen(screen)
{
    setObjectName(QStringLiteral("frmNetwork"));
    setWindowTitle(QStringLiteral("Network Status"));
    setModal(false);
    // This is the designed size and place. FormCreate scales it to the screen afterwards.
    resize(240, 95);
    move(305, 216);

    Label1 = plainLabel(this, "Label1", QStringLiteral("Total Bytes Sent"));
    Label1->setGeometry(8, 8, 128, 16);
    lblSent = plainLabel(this, "lblSent");
    lblSent->setGeometry(140, 8, 92, 16);
    platform::makeValueLabel(*lblSent, Label1->text());
    Label2 = plainLabel(this, "Label2", QStringLiteral("Total Bytes Received"));
    Label2->setGeometry(8, 28, 128, 16);
    lblRead = plainLabel(this, "lblRead");
    lblRead->setGeometry(140, 28, 92, 16);
    platform::makeValueLabel(*lblRead, Label2->text());
    lblSR = plainLabel(this, "lblSR", QStringLiteral("Currently Idle"));
    lblSR->setGeometry(8, 50, 150, 18);
    platform::makeValueLabel(*lblSR, QStringLiteral("Network Activity"));
    QFont small = lblSR->font();
    small.setPixelSize(13);
    lblSR->setFont(small);
    QPalette black = lblSR->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblSR->setPalette(black);
    Button1 = new QPushButton(QStringLiteral("&Close"), this);
    nameControl(Button1, "Button1", Button1->text());
    Button1->setGeometry(160, 64, 75, 25);
    // Not an auto-default button, so gaining focus does not make it take Return.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TfrmNetwork::Button1Click);

    // Called last because it writes to the labels built above.
    FormCreate();
}

TfrmNetwork::~TfrmNetwork()
{
    // Ends the follow registered in FormCreate, so the callback no longer reaches this window.
    m_state.Network.unfollow();
}

void TfrmNetwork::FormCreate()
{
    lblSent->setText(QStringLiteral("0"));
    lblRead->setText(QStringLiteral("0"));
    m_state.Network.follow([this] { refresh(); });
    scaleWindowToScreen(*this, m_state, m_screen);
    // Fixed only after scaling, so the scaled size is the one kept.
    setFixedSize(size());
}

void TfrmNetwork::Button1Click()
{
    // Hides rather than destroys, so reopening shows the same window with counts still current.
    hide();
}

void TfrmNetwork::refresh()
{
    lblSent->setText(QString::number(m_state.Network.BytesSent()));
    lblRead->setText(QString::number(m_state.Network.BytesReceived()));
    lblSR->setText(platform::toQString(m_state.Network.activity()));
}

} // namespace linkverifier
