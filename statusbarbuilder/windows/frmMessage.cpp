/*
 * A modeless information notice with two exclusive radio options and OK and Cancel buttons.
 * LinksNotice gives the options their starting state and receives the final choice. Form_Unload
 * stores that choice once, whether the window ends by OK, Cancel, the title bar or destruction. OK
 * also runs the onOk command after the choice is stored and the notice is closed; frmMessage2
 * differs only in its object name.
 */
#include "statusbarbuilder/windows/frmMessage.h"

#include "statusbarbuilder/windows/WindowPlacement.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace statusbarbuilder {

namespace {

constexpr const char* kNoticeText =
    "The links you have created will be compiled, and displayed as part of the HTML Code.  When a mouse "
    "passes over these links, the Tickerly messages in the status bar will stop, and the link destination "
    "will be displayed .  If you do not want this to occur, create your links outside of Tickerly.  Note this "
    "feature will only be enabled on Netscape 3.0 or later. ";

} // namespace

frmMessage::frmMessage(TickerlyIni& ini, std::function<void()> onOk, QWidget* parent)
    : QDialog(parent)
    , m_notice(ini)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Information"));
    // Closing frees the notice.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(400, 220);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->setGeometry(12, 12, 32, 32);
    auto* text = new QLabel(QString::fromLatin1(kNoticeText), this);
    text->setWordWrap(true);
    text->setGeometry(56, 8, 332, 110);

    auto* group = new QButtonGroup(this);
    OptRemind = new QRadioButton(QStringLiteral("Remind me again next time."), this);
    OptRemind->setObjectName(QStringLiteral("OptRemind"));
    OptRemind->setGeometry(56, 122, 300, 22);
    OptForget = new QRadioButton(QStringLiteral("Do not display this message again."), this);
    OptForget->setObjectName(QStringLiteral("OptForget"));
    OptForget->setGeometry(56, 146, 300, 22);
    group->addButton(OptRemind);
    group->addButton(OptForget);

    buildButtons();

    // Form_Load
    centreOnScreen(*this);
    const NoticeOptions options = m_notice.Form_Load();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is off while the
    // stored states are applied exactly, for example both unchecked.
    group->setExclusive(false);
    OptRemind->setChecked(options.OptRemind);
    OptForget->setChecked(options.OptForget);
    group->setExclusive(true);
}

void frmMessage::buildButtons()
{
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(208, 182, 88, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(300, 182, 88, 28);
    connect(cancel, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

frmMessage::~frmMessage()
{
    // The radio buttons are child widgets and still exist here; once the choice has been stored,
    // this call does nothing.
    Form_Unload();
}

void frmMessage::Form_Unload()
{
    // This guard makes OK, close and destruction store the choice only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_notice.Form_Unload({OptRemind->isChecked(), OptForget->isChecked()});
}

void frmMessage::Command1_Click()
{
    // The notice is hidden before the choice is stored and the command runs.
    hide();
    Form_Unload();
    // The command runs after the notice has gone; the notice itself is released later.
    const std::function<void()> onOk = m_onOk;
    close();
    if (onOk)
        onOk();
}

void frmMessage::Command2_Click()
{
    close();
}

void frmMessage::closeEvent(QCloseEvent* event)
{
    // Storing the choice here covers Cancel and the title bar's close as well as OK.
    Form_Unload();
    QDialog::closeEvent(event);
}

frmMessage2::frmMessage2(TickerlyIni& ini, std::function<void()> onOk, QWidget* parent)
    : frmMessage(ini, std::move(onOk), parent)
{
    setObjectName(QStringLiteral("frmMessage2"));
}

} // namespace statusbarbuilder
