#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/failures/AppExceptionRules.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/logic/runs/EngineLife.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/logic/runs/RunView.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLinkInformation.h"
#include "linkverifier/windows/TfrmNetwork.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "linkverifier/windows/TfrmPref.h"
#include "linkverifier/windows/TfrmSplash.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"
#include "platform/ui/TimeSource.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

QPixmap lightPicture(const QColor& colour)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(170), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return picture;
}

QIcon goPicture()
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 140, 50));
    painter.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(11, 7), QPointF(11, 2), QPointF(18, 10), QPointF(11, 18),
                                   QPointF(11, 13), QPointF(3, 13)}));
    return QIcon(picture);
}

// What the status light tells a screen reader, which cannot see its colour.
QString lightState(Light light)
{
    switch (light) {
    case Light::Green:
        return QStringLiteral("Working");
    case Light::Red:
        return QStringLiteral("Error");
    case Light::Gray:
        break;
    }
    return QStringLiteral("Idle");
}

QFrame* panelFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    return frame;
}

} // namespace

TfrmSitepatrol::TfrmSitepatrol(SitepatrolState& state, Services& services, QPointer<TfrmSplash>* splash,
                               QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_services(services)
    , m_splash(splash)
    , m_timers(services.clock)
    , m_fileProblems(services.dialogs)
    , m_spiller(state.ProgramFolder, services.cursor, services.pump, m_fileProblems.writeFailureReport(),
                [this](const std::string& text) { setStatusText(text); })
    , m_resultPages(state, services.pump, services.clock, services.timeTexts)
    , m_failures(state, services.dialogs, services.cursor, services.pump, m_spiller,
                 FailureHooks {[this](const std::string& text) { setStatusText(text); }, [this] { StopClient(); },
                               [this] { RecreateClient(); }, [this] { ShowConnectionLostPage(); }})
{
    setObjectName(QStringLiteral("frmSitepatrol"));
    setWindowTitle(QStringLiteral("Sitepatrol"));
    resize(792, 560);
    buildPanels();
    buildMenus();
    wireFetch();
    wireRun();
    wirePageList();
    m_engineLife = std::make_unique<EngineLife>(EngineLife::Collaborators {
        m_state, *m_fetchView, *m_networkEngine, m_timers, m_fileProblems, m_services.dialogs, m_services.cursor,
        m_services.pump});
    buildCommands();
    refreshOptions();
    FormCreate();
}

TfrmSitepatrol::~TfrmSitepatrol()
{
    m_engineLife->detachClient();
}

void TfrmSitepatrol::setNetworkWindow(TfrmNetwork* window)
{
    m_network = window;
}

void TfrmSitepatrol::setPreferencesWindow(TfrmPref* window)
{
    m_preferences = window;
}

void TfrmSitepatrol::setLinkInformationWindow(TfrmLinkInformation* window)
{
    m_linkInformation = window;
}

void TfrmSitepatrol::setInformationWindow(TfrmInformation* window)
{
    m_information = window;
    if (m_information)
        m_information->stopButton = [this] { guarded([this] { pressStop(); }); };
}

QToolButton* TfrmSitepatrol::speedButton(QWidget* parent, const char* name, const QString& caption,
                                         const QString& hint)
{
    auto* speed = new QToolButton(parent);
    speed->setText(caption);
    nameControl(speed, name, hint);
    speed->setToolTip(hint);
    speed->setStatusTip(hint);
    speed->setAutoRaise(true);
    speed->setFocusPolicy(Qt::NoFocus);
    return speed;
}

void TfrmSitepatrol::buildPanels()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panMain"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    setCentralWidget(central);

    panTool = panelFrame(central, "panTool");
    auto* toolRows = new QVBoxLayout(panTool);
    toolRows->setContentsMargins(4, 2, 4, 2);
    toolRows->setSpacing(2);
    auto* speedRow = new QHBoxLayout;
    auto* buttonRow = new QHBoxLayout;
    buildToolButtons(*speedRow, *buttonRow);
    toolRows->addLayout(speedRow);
    toolRows->addLayout(buttonRow);
    layout->addWidget(panTool);

    auto* locationRow = new QHBoxLayout;
    auto* locationLabel = plainLabel(central, "lblLocation", QStringLiteral("&Location:"));
    locationLabel->setTextFormat(Qt::AutoText);
    edURL = new QLineEdit(central);
    nameControl(edURL, "edURL", QStringLiteral("Location"));
    locationLabel->setBuddy(edURL);
    btnLocation = new QPushButton(central);
    nameControl(btnLocation, "btnLocation", QStringLiteral("Go"));
    btnLocation->setIcon(goPicture());
    btnLocation->setToolTip(QStringLiteral("Go To Location"));
    btnLocation->setAutoDefault(false);
    locationRow->addWidget(locationLabel);
    locationRow->addWidget(edURL, 1);
    locationRow->addWidget(btnLocation);
    layout->addLayout(locationRow);

    splBrowser = new QSplitter(Qt::Horizontal, central);
    splBrowser->setObjectName(QStringLiteral("splBrowser"));
    splBrowser->setChildrenCollapsible(false);
    panLinks = new QWidget(splBrowser);
    panLinks->setObjectName(QStringLiteral("panLinks"));
    auto* lists = new QVBoxLayout(panLinks);
    lists->setContentsMargins(0, 0, 0, 0);
    lstURLList = new QListWidget(panLinks);
    nameControl(lstURLList, "lstURLList", QStringLiteral("Links Found"));
    lstURLList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstURLList->setUniformItemSizes(true);
    lists->addWidget(lstURLList, 2);
    panPageList = new QWidget(panLinks);
    panPageList->setObjectName(QStringLiteral("panPageList"));
    auto* pageList = new QVBoxLayout(panPageList);
    pageList->setContentsMargins(0, 0, 0, 0);
    pageList->addWidget(plainLabel(panPageList, "lblPageList", QStringLiteral("Page List")));
    lstPageList = new QListWidget(panPageList);
    nameControl(lstPageList, "lstPageList", QStringLiteral("Page List"));
    lstPageList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPageList->setUniformItemSizes(true);
    pageList->addWidget(lstPageList);
    lists->addWidget(panPageList, 1);
    panPageList->hide();
    htmlView = new platform::THTMLViewer(splBrowser);
    nameControl(htmlView, "htmlView", QStringLiteral("Browser"));
    htmlView->setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Arial"), 10);
    htmlView->OnException = [this](std::exception_ptr error) { AppException(error); };
    splBrowser->addWidget(panLinks);
    splBrowser->addWidget(htmlView);
    splBrowser->setStretchFactor(1, 1);
    splBrowser->setSizes({220, 560});
    layout->addWidget(splBrowser, 1);

    panInformation = panelFrame(central, "panInformation");
    auto* information = new QHBoxLayout(panInformation);
    information->setContentsMargins(6, 2, 6, 2);
    const auto addInformation = [&](const char* name, const QString& caption, QLabel*& value) {
        information->addWidget(plainLabel(panInformation, "", caption));
        value = plainLabel(panInformation, name);
        platform::makeValueLabel(*value, caption.chopped(1));
        value->setMinimumWidth(60);
        information->addWidget(value, 1);
    };
    addInformation("lblProtocol", QStringLiteral("Protocol:"), lblProtocol);
    addInformation("lblHost", QStringLiteral("Host:"), lblHost);
    addInformation("lblAddress", QStringLiteral("Address:"), lblAddress);
    addInformation("lblPort", QStringLiteral("Port:"), lblPort);
    layout->addWidget(panInformation);

    panStatus = panelFrame(central, "panStatus");
    auto* status = new QGridLayout(panStatus);
    status->setContentsMargins(6, 2, 6, 2);
    imgStatus = plainLabel(panStatus, "imgStatus");
    imgStatus->setFixedSize(16, 16);
    imgStatus->setAccessibleName(QStringLiteral("Status Light"));
    Green = plainLabel(panStatus, "Green");
    Green->setPixmap(lightPicture(QColor(40, 190, 60)));
    Red = plainLabel(panStatus, "Red");
    Red->setPixmap(lightPicture(QColor(210, 40, 40)));
    Gray = plainLabel(panStatus, "Gray");
    Gray->setPixmap(lightPicture(QColor(150, 150, 150)));
    for (QLabel* picture : {Green, Red, Gray})
        picture->hide();
    setLight(Light::Gray);
    lblStatus = statusLabel(panStatus, "lblStatus");
    platform::makeValueLabel(*lblStatus, QStringLiteral("Status"));
    lblBytesRead = statusLabel(panStatus, "lblBytesRead");
    platform::makeValueLabel(*lblBytesRead, QStringLiteral("Bytes Read"));
    lblOfBytes = plainLabel(panStatus, "lblOfBytes");
    lblOfBytes->hide();
    gagProgress = new QProgressBar(panStatus);
    nameControl(gagProgress, "gagProgress", QStringLiteral("Progress"));
    gagProgress->setValue(0);
    gagProgress->setMaximumWidth(160);
    lblHintURL = statusLabel(panStatus, "lblHintURL", QStringLiteral("Sitepatrol V1.0"));
    platform::makeValueLabel(*lblHintURL, QStringLiteral("Hint"));
    lblDocLoc = statusLabel(panStatus, "lblDocLoc");
    platform::makeValueLabel(*lblDocLoc, QStringLiteral("Document"));
    status->addWidget(imgStatus, 0, 0);
    status->addWidget(statusSlot(lblStatus), 0, 1);
    status->addWidget(statusSlot(lblBytesRead), 0, 2);
    status->addWidget(lblOfBytes, 0, 3);
    status->addWidget(gagProgress, 0, 4);
    status->addWidget(statusSlot(lblHintURL), 1, 1);
    status->addWidget(statusSlot(lblDocLoc), 1, 2, 1, 3);
    status->setColumnStretch(1, 3);
    status->setColumnStretch(2, 2);
    layout->addWidget(panStatus);
}

void TfrmSitepatrol::FormCreate()
{
    m_engineLife->startUp([this] { ScaleToScreen(); });
    if (m_splash && *m_splash) {
        (*m_splash)->setWindowTitle(QStringLiteral("Sitepatrol V1.0 Loaded"));
        m_services.pump.processEvents();
    }
}

void TfrmSitepatrol::ScaleToScreen()
{
    scaleWindowToScreen(*this, m_state, m_services.screen);
}

void TfrmSitepatrol::AppHint(const QString& hint)
{
    lblHintURL->setText(hint);
}

void TfrmSitepatrol::AppException(std::exception_ptr error)
{
    handleAppException(m_state, m_services.dialogs, m_fileProblems, error);
}

void TfrmSitepatrol::RecreateClient()
{
    linkverifier::RecreateClient(m_state, m_timers, m_services.pump);
}

void TfrmSitepatrol::StopClient()
{
    m_networkEngine->fetch.StopClient();
}

void TfrmSitepatrol::ShowConnectionLostPage()
{
    m_resultPages.WriteConnectionLostPage();
    htmlView->loadStrings(m_state.PageLines);
    m_services.pump.processEvents();
}

void TfrmSitepatrol::ResetDisplay()
{
    m_networkEngine->fetch.ResetDisplay();
}

void TfrmSitepatrol::ClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket)
{
    m_networkEngine->handlers.ClientRead(sender, socket);
}

void TfrmSitepatrol::ClientConnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket)
{
    m_networkEngine->handlers.ClientConnect(sender, socket);
}

void TfrmSitepatrol::ClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code,
                                socketclient::TSocketBase* socket)
{
    m_networkEngine->handlers.ClientInfo(sender, code, socket);
}

void TfrmSitepatrol::ClientTimeOut(socketclient::TSockCtrl*, socketclient::TSocketBase*)
{
    m_networkEngine->fetch.ClientTimeOut();
}

void TfrmSitepatrol::sbNetworkClick()
{
    if (!m_network)
        return;
    m_network->show();
    m_network->raise();
}

void TfrmSitepatrol::popPreferencesClick()
{
    if (!m_preferences)
        return;
    m_preferences->show();
    m_preferences->raise();
    m_preferences->activateWindow();
}

void TfrmSitepatrol::mnuOptionsAllClick()
{
    chooseLinks(m_state, LinkChoice::All);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsLocalClick()
{
    chooseLinks(m_state, LinkChoice::Local);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsRemoteClick()
{
    chooseLinks(m_state, LinkChoice::Remote);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsImagesClick()
{
    toggleImages(m_state);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsEmailClick()
{
    toggleEmail(m_state);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsMovedClick()
{
    toggleMoved(m_state);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsShowToolClick()
{
    toggleShowTool(m_state);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsLinkInfoClick()
{
    toggleLinkInfo(m_state);
    refreshOptions();
}

void TfrmSitepatrol::mnuOptionsShowStatusClick()
{
    toggleShowStatus(m_state);
    refreshOptions();
}

void TfrmSitepatrol::popFullPageClick()
{
    lstURLList->hide();
    refreshListColumn();
    setFullScreen(m_state, true);
    m_fetchView->setCommands(pageWidthCommands(m_fetchView->commands(), PageWidth::Full));
    refreshOptions();
}

void TfrmSitepatrol::popHalfPageClick()
{
    lstURLList->show();
    refreshListColumn();
    setFullScreen(m_state, false);
    m_fetchView->setCommands(pageWidthCommands(m_fetchView->commands(), PageWidth::Default));
    refreshOptions();
}

void TfrmSitepatrol::mnuExitClick()
{
    close();
}

void TfrmSitepatrol::mnuEditUnselectClick()
{
    lstURLList->clearSelection();
}

void TfrmSitepatrol::FormClose()
{
    const auto closeWindows = [this] {
        if (m_splash && *m_splash)
            delete m_splash->data();
        TfrmOpenList::closeAll();
        QCoreApplication::quit();
    };
    m_engineLife->close(closeWindows, [] { QCoreApplication::quit(); });
}

void TfrmSitepatrol::refreshOptions()
{
    const OptionTicks& ticks = m_state.Options;
    mnuOptionsAll->setChecked(ticks.Links == LinkChoice::All);
    mnuOptionsLocal->setChecked(ticks.Links == LinkChoice::Local);
    mnuOptionsRemote->setChecked(ticks.Links == LinkChoice::Remote);
    mnuOptionsImages->setChecked(ticks.Images);
    mnuOptionsEmail->setChecked(ticks.Email);
    mnuOptionsMoved->setChecked(ticks.Moved);
    mnuOptionsShowTool->setChecked(ticks.ShowTool);
    mnuOptionsLinkInfo->setChecked(ticks.LinkInfo);
    mnuOptionsShowStatus->setChecked(ticks.ShowStatus);
    panTool->setVisible(ticks.ShowTool);
    panInformation->setVisible(ticks.LinkInfo);
    panStatus->setVisible(ticks.ShowStatus);
    if (m_preferences)
        m_preferences->refresh();
}

void TfrmSitepatrol::refreshListColumn()
{
    panLinks->setVisible(!lstURLList->isHidden() || !panPageList->isHidden());
}

void TfrmSitepatrol::setLight(Light light)
{
    const QLabel* source = light == Light::Green ? Green : light == Light::Red ? Red : Gray;
    imgStatus->setPixmap(source->pixmap());
    // Qt announces every description it is given, a repeated one too.
    if (const QString state = lightState(light); imgStatus->accessibleDescription() != state)
        imgStatus->setAccessibleDescription(state);
}

void TfrmSitepatrol::setStatusText(const std::string& text)
{
    lblStatus->setText(platform::toQString(text));
}

bool TfrmSitepatrol::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        AppHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmSitepatrol::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        if (!confirmClose()) {
            event->ignore();
            return;
        }
        m_closing = true;
        guarded([this] { FormClose(); });
    }
    event->accept();
}

void TfrmSitepatrol::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TfrmSitepatrol::bind(QAction* action, void (TfrmSitepatrol::*handler)())
{
    connect(action, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

void TfrmSitepatrol::bind(QAbstractButton* button, void (TfrmSitepatrol::*handler)())
{
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

} // namespace linkverifier
