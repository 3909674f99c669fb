/*
 * Builds the program's main window and wires the parts that do its work. The constructor lays out
 * the tool panel, location row, browser splitter (link list, page list and HTML viewer),
 * information panel and status panel. It then builds the fetch view, network engine, run
 * supervisor, link run, quick verification, page list, engine life, commands, browser and results
 * parts, each from references to those built before it. Most handlers forward to one of these
 * parts, and user events reach them through guarded, which turns any exception into AppException.
 * Option changes end in refreshOptions and command-state changes in refresh; closing asks first
 * while a run goes, then hands over to EngineLife.
 */
#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/AppExceptionRules.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "linkverifier/logic/network/LookupSession.h"
#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/logic/pagelist/PageListRun.h"
#include "linkverifier/logic/results/ResultEntries.h"
#include "linkverifier/logic/runs/EngineLife.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/runs/QuickVerification.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolBrowser.h"
#include "linkverifier/windows/SitepatrolCommands.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/SitepatrolMenus.h"
#include "linkverifier/windows/SitepatrolPageList.h"
#include "linkverifier/windows/SitepatrolResults.h"
#include "linkverifier/windows/SitepatrolRunView.h"
#include "linkverifier/windows/TAboutBox.h"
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
#include "platform/ui/Launcher.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"
#include "platform/ui/TimeSource.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace linkverifier {

namespace {

// Caption of the warning that asks whether to exit while links are being verified.
constexpr const char* kCaption = "Sitepatrol";

// Draws one status light: a 16x16 transparent pixmap holding an antialiased disc filled with the
// colour and outlined in a darker shade of it; the disc runs from 1.5 to 14.5 so the one-pixel pen
// stays inside the pixmap.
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

// Draws the go button's green arrow on a transparent 20x20 pixmap: a shaft from x 3 to 11 between
// y 7 and 13, then a head from x 11 to its tip at (18, 10).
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

// A list of one-line entries, several of which may be selected, each shown whole.
QListWidget* entryList(QWidget* parent, const char* name, const QString& accessibleName)
{
    // The list is parented to the given widget, which owns and deletes it; extended selection
    // allows Shift and Ctrl ranges, and uniform item sizes suit the one-line entries.
    auto* list = new QListWidget(parent);
    nameControl(list, name, accessibleName);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true);
    showEntriesWhole(*list);
    return list;
}

QFrame* panelFrame(QWidget* parent, const char* name)
{
    // The custom context-menu policy makes the frame emit customContextMenuRequested rather than
    // show a default menu; wirePopups connects that signal to the window popup.
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    return frame;
}

// Whether showInFront also gives the window the keyboard focus.
enum class Activation { Keep, Take };

// Shows one of the windows made after the main window in front, taking the keyboard when asked;
// nothing when it is gone.
void showInFront(QWidget* window, Activation activation)
{
    if (!window)
        return;
    window->show();
    window->raise();
    if (activation == Activation::Take)
        window->activateWindow();
}

// Hands the keys typed into the location box to its key handler, which may swallow them.
class LocationKeys : public QObject {
public:
    explicit LocationKeys(TfrmSitepatrol& form)
        : m_form(form)
    {
    }

protected:
    // Only key presses are looked at; every other event goes to the base filter. Return and Enter
    // become '\r', and a printable key becomes its Latin-1 character, or '?' when it has none
    // (toLatin1 gives 0).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        char key = 0;
        if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
            key = '\r';
        else if (const QString text = press->text(); !text.isEmpty() && text.front().isPrint())
            key = static_cast<char>(text.front().toLatin1() ? text.front().toLatin1() : '?');
        else
            return false; // cursor and editing keys are the box's own
        // The key is copied first because the handler may change it, and the copy still tells
        // afterwards whether Return was pressed.
        const char typed = key;
        // Runs through guarded so an exception in the fetch's key handler is reported, not thrown
        // out of Qt's event dispatch.
        m_form.guarded([this, &key] { m_form.edURLKeyPress(key); });
        // True stops the key reaching the box: when the handler set it to 0 or when it was Return
        // or Enter. For example, 'a' left as is returns false and is typed, while Return is always
        // consumed.
        return key == 0 || typed == '\r';
    }

private:
    TfrmSitepatrol& m_form;
};

// The page-list run's steps: the go button's fetch and the verification run of Check Links.
class WindowSteps : public PageListSteps {
public:
    // Holds a reference to the window, so it must not outlive it; btnCheckPageListClick keeps it
    // only for the length of one run.
    explicit WindowSteps(TfrmSitepatrol& form)
        : m_form(form)
    {
    }

    // Fetches the page whose address is in the location box, as the go button does.
    void fetchPage() override { m_form.btnLocationClick(); }
    // The run's own call; the user's Check Links is refused while the page list runs.
    void checkLinks() override { m_form.linkRun().btnCheckLinksClick(); }
    void RecreateClient() override { m_form.RecreateClient(); }
    void StopClient() override { m_form.StopClient(); }
    // The status line the run records for the page it has just fetched.
    std::string pageStatusLine() const override
    {
        // A file from the disk has no status line; the one the fetch kept is an earlier web page's.
        if (m_form.state().LinkProtocol() == Protocol::LocalFile)
            return {};
        return m_form.networkEngine().handlers.pageStatusLine();
    }

private:
    TfrmSitepatrol& m_form;
};

} // namespace

// Members are initialised in declaration order, not in the order written. m_spiller uses
// m_fileProblems' failure report and m_failures uses m_spiller, so both must be declared after
// what they use. The failure hooks call back into this window, whose parts are made only later in
// the body.
TfrmSitepatrol::TfrmSitepatrol(SitepatrolState& state, Services& services, QPointer<TfrmSplash>* splash,
                               QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_services(services)
    , m_splash(splash)
    , m_timers(services.clock)
    , m_fileProblems(services.dialogs)
    , m_spiller(state.SetUp->ProgramFolder, services.cursor, services.pump, m_fileProblems.writeFailureReport(),
                [this](const std::string& text) { setStatusText(text); })
    , m_resultPages(state, services.pump, services.clock, services.timeTexts)
    , m_failures(state, services.dialogs, services.cursor, services.pump, m_spiller,
                 FailureHooks{[this](const std::string& text) { setStatusText(text); }, [this] { StopClient(); },
                              [this] { RecreateClient(); }, [this] { ShowConnectionLostPage(); }})
{
    // The order of the steps below matters: the menus exist before buildPanels because the tool
    // panel asks them for its buttons. wireFetch makes the fetch view and engine that wireRun and
    // wireParts take. refreshOptions needs the panels and menus, and FormCreate needs m_engineLife
    // from wireParts.
    setObjectName(QStringLiteral("frmSitepatrol"));
    setWindowTitle(QStringLiteral("Sitepatrol"));
    resize(792, 560);
    m_menus = std::make_unique<SitepatrolMenus>(*this, [this] { return menuState(); });
    buildPanels();
    m_menus->buildMenus();
    wireFetch();
    wireRun();
    wireParts();
    wirePopups();
    refreshOptions();
    FormCreate();
}

TfrmSitepatrol::~TfrmSitepatrol()
{
    // The client is detached through EngineLife before the parts that refer to it are destroyed.
    m_engineLife->detachClient();
}

// The secondary windows are made after the main window and handed in through these setters, so
// each pointer may still be null when a handler runs.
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
    // The information window's stop button runs pressStop through guarded, so it stops what the
    // main stop button would.
    if (m_information)
        m_information->setStopButton([this] { guarded([this] { pressStop(); }); });
}

void TfrmSitepatrol::setAboutBox(TAboutBox* window)
{
    m_about = window;
}

void TfrmSitepatrol::setTextPrinter(platform::TextPrinter& printer)
{
    // Only valid after construction, since m_commands is made in wireParts.
    m_commands->setTextPrinter(printer);
}

void TfrmSitepatrol::buildPanels()
{
    // The central widget stacks the five rows top to bottom; only the browser row gets a stretch
    // of 1, so it alone takes extra height when the window grows.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panMain"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    setCentralWidget(central);
    layout->addWidget(buildToolPanel(central));
    layout->addLayout(buildLocationRow(central));
    layout->addWidget(buildBrowser(central), 1);
    layout->addWidget(buildInformationPanel(central));
    layout->addWidget(buildStatusPanel(central));
}

QWidget* TfrmSitepatrol::buildToolPanel(QWidget* central)
{
    // panTool is kept as a member because refreshOptions shows or hides it and the event filter
    // compares against it.
    panTool = panelFrame(central, "panTool");
    auto* toolRows = new QVBoxLayout(panTool);
    toolRows->setContentsMargins(4, 2, 4, 2);
    toolRows->setSpacing(2);
    auto* speedRow = new QHBoxLayout;
    auto* buttonRow = new QHBoxLayout;
    m_menus->buildToolButtons(*panTool, *speedRow, *buttonRow);
    toolRows->addLayout(speedRow);
    toolRows->addLayout(buttonRow);
    return panTool;
}

QLayout* TfrmSitepatrol::buildLocationRow(QWidget* central)
{
    auto* locationRow = new QHBoxLayout;
    // The ampersand makes Alt+L a mnemonic, and setBuddy makes that key move the focus to the
    // location box.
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
    return locationRow;
}

QWidget* TfrmSitepatrol::buildBrowser(QWidget* central)
{
    // Non-collapsible children stop the divider from squeezing the lists or the viewer to zero
    // width.
    splBrowser = new QSplitter(Qt::Horizontal, central);
    splBrowser->setObjectName(QStringLiteral("splBrowser"));
    splBrowser->setChildrenCollapsible(false);
    // Makes panLinks, which must exist before it is added to the splitter below.
    buildLists();
    htmlView = new platform::THTMLViewer(splBrowser);
    nameControl(htmlView, "htmlView", QStringLiteral("Browser"));
    htmlView->setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Arial"), 10);
    // Exceptions raised inside the viewer are routed to the same handler as those caught by
    // guarded.
    htmlView->OnException = [this](std::exception_ptr error) { AppException(error); };
    splBrowser->addWidget(panLinks);
    splBrowser->addWidget(htmlView);
    // Index 1 is the viewer, so extra width on resize goes to it; the lists start at 220 pixels
    // and the viewer at 560.
    splBrowser->setStretchFactor(1, 1);
    splBrowser->setSizes({220, 560});
    return splBrowser;
}

void TfrmSitepatrol::buildLists()
{
    // The link list gets stretch 2 and the page-list panel 1, so when both show the link list
    // takes two thirds of the height; the page-list panel starts hidden.
    panLinks = new QWidget(splBrowser);
    panLinks->setObjectName(QStringLiteral("panLinks"));
    auto* lists = new QVBoxLayout(panLinks);
    lists->setContentsMargins(0, 0, 0, 0);
    lstURLList = entryList(panLinks, "lstURLList", QStringLiteral("Links Found"));
    lists->addWidget(lstURLList, 2);
    panPageList = new QWidget(panLinks);
    panPageList->setObjectName(QStringLiteral("panPageList"));
    auto* pageList = new QVBoxLayout(panPageList);
    pageList->setContentsMargins(0, 0, 0, 0);
    pageList->addWidget(plainLabel(panPageList, "lblPageList", QStringLiteral("Page List")));
    lstPageList = entryList(panPageList, "lstPageList", QStringLiteral("Page List"));
    pageList->addWidget(lstPageList);
    lists->addWidget(panPageList, 1);
    panPageList->hide();
}

QWidget* TfrmSitepatrol::buildInformationPanel(QWidget* central)
{
    // Each value follows its caption, left to right.
    struct Information {
        const char* caption;
        const char* name;
        QLabel** value;
    };
    const Information rows[] = {
        {"Protocol:", "lblProtocol", &lblProtocol},
        {"Host:", "lblHost", &lblHost},
        {"Address:", "lblAddress", &lblAddress},
        {"Port:", "lblPort", &lblPort},
    };
    panInformation = panelFrame(central, "panInformation");
    auto* information = new QHBoxLayout(panInformation);
    information->setContentsMargins(6, 2, 6, 2);
    for (const Information& row : rows) {
        const QString caption = QString::fromLatin1(row.caption);
        // The caption label is unnamed; only the value label gets an object name.
        information->addWidget(plainLabel(panInformation, "", caption));
        QLabel* value = plainLabel(panInformation, row.name);
        // chopped(1) drops the trailing colon, so "Protocol:" gives the value label the accessible
        // name "Protocol".
        platform::makeValueLabel(*value, caption.chopped(1));
        value->setMinimumWidth(60);
        information->addWidget(value, 1);
        *row.value = value;
    }
    return panInformation;
}

QWidget* TfrmSitepatrol::buildStatusPanel(QWidget* central)
{
    panStatus = panelFrame(central, "panStatus");
    auto* status = new QGridLayout(panStatus);
    status->setContentsMargins(6, 2, 6, 2);
    // The light and texts are built first because the cell table reads their members, which are
    // null until then.
    buildStatusLight();
    buildStatusTexts();
    // The first line: the light, the status, the bytes and the gauge; the second: the hint and
    // the document.
    struct Cell {
        QWidget* control;
        int row;
        int column;
        int columnSpan;
    };
    // Each cell gives a row, a column and a column span. lblDocLoc sits at row 1, column 2 and
    // spans 3 columns, so it lies under the bytes-read, of-bytes and gauge cells.
    const Cell cells[] = {
        {imgStatus, 0, 0, 1},
        {statusSlot(lblStatus), 0, 1, 1},
        {statusSlot(lblBytesRead), 0, 2, 1},
        {lblOfBytes, 0, 3, 1},
        {gagProgress, 0, 4, 1},
        {statusSlot(lblHintURL), 1, 1, 1},
        {statusSlot(lblDocLoc), 1, 2, 3},
    };
    for (const Cell& cell : cells)
        status->addWidget(cell.control, cell.row, cell.column, 1, cell.columnSpan);
    // The status column takes three parts of the free width and the bytes and document column two.
    status->setColumnStretch(1, 3);
    status->setColumnStretch(2, 2);
    return panStatus;
}

void TfrmSitepatrol::buildStatusLight()
{
    // The pictures the light shows, kept hidden.
    struct Light {
        QLabel** picture;
        const char* name;
        QColor colour;
    };
    const Light lights[] = {
        {&Green, "Green", QColor(40, 190, 60)},
        {&Red, "Red", QColor(210, 40, 40)},
        {&Gray, "Gray", QColor(150, 150, 150)},
    };
    imgStatus = plainLabel(panStatus, "imgStatus");
    imgStatus->setFixedSize(16, 16);
    imgStatus->setAccessibleName(QStringLiteral("Status Light"));
    for (const Light& light : lights) {
        QLabel* picture = plainLabel(panStatus, light.name);
        picture->setPixmap(lightPicture(light.colour));
        picture->hide();
        *light.picture = picture;
    }
}

void TfrmSitepatrol::buildStatusTexts()
{
    // Builds a status label and gives it the accessible name of a value label, optionally with a
    // starting text.
    const auto statusText = [this](const char* name, const QString& accessibleName, const QString& text = {}) {
        QLabel* label = statusLabel(panStatus, name, text);
        platform::makeValueLabel(*label, accessibleName);
        return label;
    };
    lblStatus = statusText("lblStatus", QStringLiteral("Status"));
    lblBytesRead = statusText("lblBytesRead", QStringLiteral("Bytes Read"));
    lblOfBytes = plainLabel(panStatus, "lblOfBytes");
    lblOfBytes->hide();
    gagProgress = new QProgressBar(panStatus);
    nameControl(gagProgress, "gagProgress", QStringLiteral("Progress"));
    gagProgress->setValue(0);
    gagProgress->setMaximumWidth(160);
    // The hint label starts with the program's name and version until a hint replaces it.
    lblHintURL = statusText("lblHintURL", QStringLiteral("Hint"), QStringLiteral("Sitepatrol V1.0"));
    lblDocLoc = statusText("lblDocLoc", QStringLiteral("Document"));
}

void TfrmSitepatrol::wireFetch()
{
    // Every pointer is dereferenced here, so buildPanels must have made every control first.
    const SitepatrolFetchView::Controls controls{
        .window = *this,
        .edURL = *edURL,
        .lblStatus = *lblStatus,
        .lblBytesRead = *lblBytesRead,
        .lblOfBytes = *lblOfBytes,
        .lblHintURL = *lblHintURL,
        .lblDocLoc = *lblDocLoc,
        .lblProtocol = *lblProtocol,
        .lblHost = *lblHost,
        .lblAddress = *lblAddress,
        .lblPort = *lblPort,
        .imgStatus = *imgStatus,
        .Green = *Green,
        .Red = *Red,
        .Gray = *Gray,
        .gagProgress = *gagProgress,
        .htmlView = *htmlView,
        .lstURLList = *lstURLList,
        .lstPageList = *lstPageList,
        .panPageList = *panPageList,
        .panLinks = *panLinks,
    };
    // The information window is read through a lambda each time because it is set after
    // construction and may be null; the second callback lets the fetch view ask the window to show
    // its command states again.
    m_fetchView = std::make_unique<SitepatrolFetchView>(
        controls, [this] { return m_information.data(); }, [this] { refresh(); });
    // Shows the fetch view's starting command states on the tool buttons and the go button.
    refresh();
    // The engine takes the fetch view by reference, so the fetch view must be made first.
    m_networkEngine = std::make_unique<NetworkEngine>(
        NetworkEngine::Collaborators{m_state, *m_fetchView, m_timers, m_failures, m_services.pump, m_services.cursor,
                                     m_services.dialogs, m_services.clock});
    // Each tick of the base-read timer is passed to the fetch through guarded.
    m_timers.tmrBaseRead->setOnTimer([this] { guarded([this] { tmrBaseReadTimer(); }); });

    // The filter object is owned by this window; installEventFilter does not take ownership, so
    // the member keeps it alive as long as the box.
    m_locationKeys = std::make_unique<LocationKeys>(*this);
    edURL->installEventFilter(m_locationKeys.get());
    connect(edURL, &QLineEdit::textChanged, this, [this] { guarded([this] { edURLChange(); }); });
    connect(btnLocation, &QAbstractButton::clicked, this, [this] { guarded([this] { btnLocationClick(); }); });
    // Both lists share one click handler; the clicked list is captured so the hint shows that
    // list's current entry.
    for (QListWidget* list : {lstURLList, lstPageList})
        connect(list, &QListWidget::itemClicked, this,
                [this, list] { guarded([this, list] { lstURLListClick(list); }); });
}

void TfrmSitepatrol::wireRun()
{
    // Each part is built from references to the ones before it: the supervisor needs the engine,
    // the link run the supervisor, and quick verification the link run.
    m_runView = std::make_unique<SitepatrolRunView>(m_state, m_services, *this, *lstURLList);
    m_runSupervisor = std::make_unique<RunSupervisor>(
        RunSupervisor::Collaborators{m_state, *m_fetchView, *m_runView, *m_networkEngine, m_timers, m_resultPages,
                                     m_services.pump, m_services.cursor, m_services.dialogs});
    m_linkRun = std::make_unique<LinkRun>(LinkRun::Collaborators{m_state, *m_fetchView, *m_runView, *m_networkEngine,
                                                                 *m_runSupervisor, m_timers, m_failures, m_resultPages,
                                                                 m_services.pump, m_services.cursor, m_services.clock});
    // Set here rather than when the fetch view is made, because the supervisor it calls exists
    // only now.
    m_fetchView->cancelVerification = [this] { m_runSupervisor->CancelVerification(); };
    m_quickVerification = std::make_unique<QuickVerification>(QuickVerification::Collaborators{
        m_state, *m_fetchView, *m_runSupervisor, *m_linkRun, m_services.dialogs, m_services.pump});
}

void TfrmSitepatrol::wireParts()
{
    // The bundle of state, services, fetch view and window that the parts below share.
    const SitepatrolPart part{m_state, m_services, *m_fetchView, *this};
    m_pageList = std::make_unique<SitepatrolPageList>(
        part, *m_menus, [this] { refreshOptions(); }, *lstURLList, *lstPageList, *panPageList);
    m_pageListCommands = std::make_unique<PageListCommands>(
        PageListCommands::Collaborators{m_state, *m_fetchView, *m_pageList, m_networkEngine->fetch, m_timers,
                                        m_services.dialogs, m_services.cursor, m_services.pump});
    // FormCreate starts the engine through this member and the destructor detaches it, so it is
    // made before either runs.
    m_engineLife = std::make_unique<EngineLife>(EngineLife::Collaborators{m_state, *m_fetchView, *m_networkEngine,
                                                                          m_timers, m_fileProblems, m_services.dialogs,
                                                                          m_services.cursor, m_services.pump});
    m_commands = std::make_unique<SitepatrolCommands>(
        part, [this] { return m_information.data(); }, [this](std::exception_ptr error) { AppException(error); },
        [this] { ResetDisplay(); }, *htmlView, *lstURLList, *lblHintURL);
    m_browser = std::make_unique<SitepatrolBrowser>(
        part, m_networkEngine->fetch, [this](const std::function<void()>& handler) { guarded(handler); }, *htmlView,
        *edURL, *lblStatus, *lblHintURL);
    m_results = std::make_unique<SitepatrolResults>(
        part, [this] { ResetDisplay(); }, *lstURLList, *htmlView, *lblHintURL);
}

void TfrmSitepatrol::wirePopups()
{
    // Maps the click point from the given area to the screen. For the lists the area is the
    // viewport, because a scroll area reports its context-menu position in viewport coordinates.
    const auto popupOn = [this](QWidget* control, QWidget* area, Menu popup) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this,
                [this, area, popup](const QPoint& at) { m_menus->popup(popup, area->mapToGlobal(at)); });
    };
    popupOn(htmlView, htmlView, Menu::popBrowser);
    popupOn(lstURLList, lstURLList->viewport(), Menu::popListBox);
    popupOn(lstPageList, lstPageList->viewport(), Menu::popPageList);
    // The frames already have the custom policy from panelFrame. Mouse tracking sends MouseMove
    // without a button held, so eventFilter can record which panel the mouse is over.
    for (QWidget* each : {panTool, panStatus, panInformation}) {
        // The panels' frames ask for their popup themselves.
        connect(each, &QWidget::customContextMenuRequested, this,
                [this, each](const QPoint& at) { m_menus->popup(Menu::popWindow, each->mapToGlobal(at)); });
        each->setMouseTracking(true);
        each->installEventFilter(this);
    }
}

void TfrmSitepatrol::FormCreate()
{
    // ScaleToScreen is passed as a callback for EngineLife's start-up to call.
    m_engineLife->startUp([this] { ScaleToScreen(); });
    // Both the pointer and the QPointer it points to are checked: the first may be null, and the
    // second becomes null once the splash window is deleted. The events are processed so the new
    // title paints at once.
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
    // The connection-lost page is written into the shared page lines, then loaded into the viewer
    // and painted at once.
    PageIntake::showConnectionLostPage(m_state, m_resultPages);
    htmlView->loadStrings(m_state.Page->PageLines);
    m_services.pump.processEvents();
}

void TfrmSitepatrol::ResetDisplay()
{
    m_networkEngine->fetch.ResetDisplay();
}

void TfrmSitepatrol::sbNetworkClick()
{
    // The network window comes to the front without taking the keyboard, while the preferences
    // window takes it.
    showInFront(m_network, Activation::Keep);
}

void TfrmSitepatrol::popPreferencesClick()
{
    showInFront(m_preferences, Activation::Take);
}

// Each option command changes the shared options first, then refreshOptions shows the result on
// the menus, the panels and the preferences window.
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
    // Full page hides the link list, sets the full-screen flag and swaps the commands for their
    // full-width set; popHalfPageClick does the reverse.
    m_fetchView->setLinkListShown(false);
    setFullScreen(m_state, true);
    m_fetchView->setCommands(pageWidthCommands(m_fetchView->commands(), PageWidth::Full));
    refreshOptions();
}

void TfrmSitepatrol::popHalfPageClick()
{
    m_fetchView->setLinkListShown(true);
    setFullScreen(m_state, false);
    m_fetchView->setCommands(pageWidthCommands(m_fetchView->commands(), PageWidth::Default));
    refreshOptions();
}

void TfrmSitepatrol::mnuExitClick()
{
    // Goes through closeEvent, so the confirmation while a run goes still applies.
    close();
}

void TfrmSitepatrol::mnuEditUnselectClick()
{
    lstURLList->clearSelection();
}

void TfrmSitepatrol::FormClose()
{
    // Deletes the splash window if it still exists, closes the open-list windows and quits the
    // application.
    const auto closeWindows = [this] {
        if (m_splash && *m_splash)
            delete m_splash->data();
        TfrmOpenList::closeAll();
        QCoreApplication::quit();
    };
    // EngineLife decides which of the two callbacks runs; the second only quits.
    m_engineLife->close(closeWindows, [] { QCoreApplication::quit(); });
}

void TfrmSitepatrol::refreshOptions()
{
    // Menu ticks and the visibility of the three panels follow the same option values, so they
    // cannot disagree.
    const OptionTicks& ticks = m_state.Options;
    m_menus->showOptions(ticks);
    panTool->setVisible(ticks.ShowTool);
    panInformation->setVisible(ticks.LinkInfo);
    panStatus->setVisible(ticks.ShowStatus);
    // Only when the preferences window has been handed in.
    if (m_preferences)
        m_preferences->refresh();
}

void TfrmSitepatrol::refresh()
{
    // The runs switch commands on and off as they start; what the tool panel shows also depends on
    // whether a run goes, so the run commands show it again when they end.
    const CommandStates& commands = m_fetchView->commands();
    // The tool panel's buttons depend on both the state and the command states, and the go button
    // follows its own command state.
    m_menus->showCommands(shownToolCommands(m_state, commands));
    btnLocation->setEnabled(commands.isEnabled(Command::btnLocation));
}

MenuState TfrmSitepatrol::menuState() const
{
    // The state part comes from the shared state and command states; the fields below come from
    // the controls. For example, a location box holding only spaces counts as empty after
    // trimming.
    MenuState s = menuStateOf(m_state, m_fetchView->commands());
    s.location = !edURL->text().trimmed().isEmpty();
    s.linkList = lstURLList->count() > 0;
    // The selection model is checked before use.
    s.linkSelection = lstURLList->selectionModel() && lstURLList->selectionModel()->hasSelection();
    s.pageEntries = holdsPageResults(listEntries(*lstURLList));
    s.pageList = lstPageList->count() > 0;
    s.pageListVisible = !panPageList->isHidden();
    s.pageListEnabled = lstPageList->isEnabled();
    s.linkListVisible = !lstURLList->isHidden();
    return s;
}

void TfrmSitepatrol::setStatusText(const std::string& text)
{
    lblStatus->setText(platform::toQString(text));
}

bool TfrmSitepatrol::event(QEvent* event)
{
    // Qt sends status-tip events to the window when the mouse passes over a control that has one;
    // they go to the hint label, and returning true stops the default handling.
    if (event->type() == QEvent::StatusTip) {
        AppHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmSitepatrol::closeEvent(QCloseEvent* event)
{
    // A close event that comes after one was already confirmed is accepted at once, without asking
    // again or running FormClose a second time.
    if (!m_closing) {
        if (!confirmClose()) {
            event->ignore();
            return;
        }
        // Set before FormClose so that a close it causes does not ask again.
        m_closing = true;
        guarded([this] { FormClose(); });
    }
    event->accept();
}

void TfrmSitepatrol::guarded(const std::function<void()>& handler)
{
    // Catches every exception, including ones not derived from std::exception, and passes it to
    // AppException; anything the handler did before throwing is kept.
    try {
        handler();
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TfrmSitepatrol::mnuFileClick()
{
    // Each menu or popup handler asks the menus to bring that menu's enabled and ticked items up
    // to date.
    m_menus->refreshMenu(Menu::mnuFile);
}
void TfrmSitepatrol::mnuEditClick()
{
    m_menus->refreshMenu(Menu::mnuEdit);
}
void TfrmSitepatrol::mnuInternetClick()
{
    m_menus->refreshMenu(Menu::mnuInternet);
}
void TfrmSitepatrol::mnuLookupClick()
{
    m_menus->refreshMenu(Menu::mnuLookup);
}
void TfrmSitepatrol::mnuOptionsClick()
{
    m_menus->refreshMenu(Menu::mnuOptions);
}
void TfrmSitepatrol::popListBoxPopup()
{
    m_menus->refreshMenu(Menu::popListBox);
}
void TfrmSitepatrol::popBrowserPopup()
{
    m_menus->refreshMenu(Menu::popBrowser);
}
void TfrmSitepatrol::popPageListPopup()
{
    m_menus->refreshMenu(Menu::popPageList);
}
void TfrmSitepatrol::popWindowPopup()
{
    m_menus->refreshMenu(Menu::popWindow);
}

void TfrmSitepatrol::mnuViewHTMLClick()
{
    m_commands->viewSource();
}

void TfrmSitepatrol::mnuAboutClick()
{
    showInFront(m_about, Activation::Take);
}

void TfrmSitepatrol::mnuLookupByAddressClick()
{
    m_commands->openLookup(lookup::HostByAddress);
}
void TfrmSitepatrol::mnuLookupByNameClick()
{
    m_commands->openLookup(lookup::AddressByHost);
}
void TfrmSitepatrol::mnuLookupByServiceClick()
{
    m_commands->openLookup(lookup::PortByService);
}
void TfrmSitepatrol::mnuLookupByPortClick()
{
    m_commands->openLookup(lookup::ServiceByPort);
}

void TfrmSitepatrol::mnuEditBrowserFindClick()
{
    m_commands->findInBrowser();
}
void TfrmSitepatrol::mnuBrowserFindNextClick()
{
    m_commands->findNextInBrowser();
}
void TfrmSitepatrol::popFindClick()
{
    m_commands->findInList();
}
void TfrmSitepatrol::sbPrintClick()
{
    m_commands->printPane();
}
void TfrmSitepatrol::mnuPrintSetupClick()
{
    m_commands->setUpPrinter();
}
void TfrmSitepatrol::sbSaveFileAsClick()
{
    m_commands->savePageAs();
}
void TfrmSitepatrol::sbClearClick()
{
    m_commands->clearWindow();
}

void TfrmSitepatrol::btnBackToTopClick()
{
    // The focus moves to the viewer before it scrolls to position 0.
    htmlView->setFocus();
    htmlView->setPosition(0);
}

void TfrmSitepatrol::popWindowHideClick()
{
    // Options are refreshed only when hidePanelUnderMouse reports a change.
    if (hidePanelUnderMouse(m_state))
        refreshOptions();
}

void TfrmSitepatrol::panToolMouseMove()
{
    // Records that the mouse is over this panel, so the panel popup knows which one to hide.
    coverPanel(m_state, Panel::Tool);
}
void TfrmSitepatrol::panStatusMouseMove()
{
    coverPanel(m_state, Panel::Status);
}
void TfrmSitepatrol::panInformationMouseMove()
{
    coverPanel(m_state, Panel::Information);
}

bool TfrmSitepatrol::eventFilter(QObject* watched, QEvent* event)
{
    // The panel popup works on the panel the mouse was last over, which is the one it opens on.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::ContextMenu) {
        if (watched == panTool)
            panToolMouseMove();
        else if (watched == panStatus)
            panStatusMouseMove();
        else if (watched == panInformation)
            panInformationMouseMove();
    }
    // The events are never consumed; they always go on to the panels.
    return QMainWindow::eventFilter(watched, event);
}

void TfrmSitepatrol::sbHelpClick()
{
    // The empty second argument asks for no topic.
    m_services.launcher.showHelp(m_state.SetUp->HelpFile, "");
}

void TfrmSitepatrol::sbSearchHelpClick()
{
    // The help viewer has no keyword search of its own; it opens the help file.
    m_services.launcher.showHelp(m_state.SetUp->HelpFile, "");
}

void TfrmSitepatrol::FormResize()
{
    // The location box width is the panel width less 115, but never under 80. For example, a
    // 792-pixel panel gives 677 and a 150-pixel one gives 80.
    if (QWidget* panel = edURL->parentWidget())
        edURL->setFixedWidth(std::max(80, panel->width() - 115));
}

void TfrmSitepatrol::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, so the panel widths read by FormResize are the new
    // ones.
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TfrmSitepatrol::confirmClose()
{
    // Between two pages of the page list VerifyRunning is clear for a moment; the run is still on.
    if (!m_state.VerifyRunning() && !m_state.PageListRun())
        return true;
    // The busy cursor shows while the question is open and the normal one returns after it; only a
    // Yes answer lets the window close.
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const platform::Answer answer = m_services.dialogs.ask(platform::MessageKind::Warning, kCaption,
                                                           "Sitepatrol is currently verifying links.  Exit anyway?");
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    return answer == platform::Answer::Yes;
}

void TfrmSitepatrol::pressStop()
{
    // The stop button's own handler, which ends a fetch, a page's preparation or a run as the
    // button does; it runs whether or not the button is enabled.
    sbStopClick();
    // Pending events are handled so the stop takes effect and paints before the caller goes on.
    m_services.pump.processEvents();
}

void TfrmSitepatrol::btnMainIndexClick()
{
    m_networkEngine->fetch.btnMainIndexClick();
}

void TfrmSitepatrol::popGoToLocationClick()
{
    m_browser->goToEntryOf(lstURLList);
}

void TfrmSitepatrol::mnuBrowserClick()
{
    m_browser->openInBrowser();
}

void TfrmSitepatrol::btnLocationClick()
{
    m_networkEngine->fetch.btnLocationClick();
}

void TfrmSitepatrol::edURLKeyPress(char& key)
{
    m_networkEngine->fetch.edURLKeyPress(key);
}

void TfrmSitepatrol::edURLChange()
{
    // The go button's command state follows the box's text on each change, as
    // locationButtonEnabled judges it.
    m_fetchView->setEnabled(Command::btnLocation, locationButtonEnabled(m_state, platform::fromQString(edURL->text())));
}

void TfrmSitepatrol::sbOpenFileClick()
{
    m_networkEngine->fetch.sbOpenFileClick();
}

void TfrmSitepatrol::lstURLListClick(QListWidget* list)
{
    // Nothing happens when the list has no current entry.
    if (const QListWidgetItem* selected = list->currentItem())
        lblHintURL->setText(selected->text());
}

void TfrmSitepatrol::tmrBaseReadTimer()
{
    m_networkEngine->fetch.tmrBaseReadTimer();
}

void TfrmSitepatrol::btnCheckLinksClick()
{
    m_linkRun->checkLinksCommand();
    // The run changes which commands are enabled, so the tool panel and go button are shown again
    // afterwards.
    refresh();
}

void TfrmSitepatrol::sbStopClick()
{
    m_runSupervisor->sbStopClick();
}

void TfrmSitepatrol::btnPauseClick()
{
    m_runSupervisor->btnPauseClick();
}

void TfrmSitepatrol::btnCheckPageListClick()
{
    // A command that comes while a run is going (a stale menu, a second click) starts none inside it.
    if (m_state.VerifyRunning() || m_state.PageListRun())
        return;
    // The steps and the run are local, so both exist only for this call. The run's whole work
    // happens inside btnCheckPageListClick, and WindowSteps' reference to this window stays valid
    // for it.
    WindowSteps steps(*this);
    PageListRun run({m_state, *m_fetchView, steps, m_timers, m_resultPages, m_failures, m_fileProblems, m_services.pump,
                     m_services.cursor, m_services.clock});
    run.btnCheckPageListClick();
    // Shows the command states as they stand after the run.
    refresh();
}

void TfrmSitepatrol::mnuInternetPageListClick()
{
    m_pageListCommands->mnuInternetPageListClick();
}

void TfrmSitepatrol::mnuInternetAddWebClick()
{
    m_pageListCommands->mnuInternetAddWebClick();
}

void TfrmSitepatrol::mnuInternetAddFileClick()
{
    m_pageListCommands->mnuInternetAddFileClick();
}

void TfrmSitepatrol::mnuInternetDeleteClick()
{
    m_pageListCommands->mnuInternetDeleteClick();
}

void TfrmSitepatrol::LoadPageListAtStartUp()
{
    m_pageListCommands->LoadPageListAtStartUp();
}

void TfrmSitepatrol::popPageAddAllClick()
{
    m_pageList->addAllToBeChecked();
}
void TfrmSitepatrol::popPageAddToListClick()
{
    m_pageList->addSelectedToBeChecked();
}
void TfrmSitepatrol::popBackToPageListClick()
{
    m_pageList->removeFromBeingChecked();
}
void TfrmSitepatrol::popPageGoToLocationClick()
{
    m_browser->goToEntryOf(lstPageList);
}
void TfrmSitepatrol::mnuCurrentPageListClick()
{
    m_pageList->showCurrentPageList();
}

void TfrmSitepatrol::sbViewResultsClick()
{
    m_results->viewSelectedResult();
}
void TfrmSitepatrol::mnuViewPreviousClick()
{
    m_results->viewPreviousResultPage();
}
void TfrmSitepatrol::mnuViewPrevListClick()
{
    m_results->viewPreviousResultList();
}

void TfrmSitepatrol::mnuInformationClick()
{
    showInFront(m_linkInformation, Activation::Keep);
}

// kind is one of the selection constants used by the handlers below.
void TfrmSitepatrol::SelectListEntries(int kind)
{
    m_results->selectEntries(kind);
}
void TfrmSitepatrol::popHttpClick()
{
    SelectListEntries(selection::WebLinks);
}
void TfrmSitepatrol::popMailtoClick()
{
    SelectListEntries(selection::MailLinks);
}
void TfrmSitepatrol::popNewsClick()
{
    SelectListEntries(selection::NewsLinks);
}
void TfrmSitepatrol::popFtpClick()
{
    SelectListEntries(selection::FtpLinks);
}
void TfrmSitepatrol::popGopherClick()
{
    SelectListEntries(selection::GopherLinks);
}
void TfrmSitepatrol::popWithErrorsClick()
{
    SelectListEntries(selection::WithErrors);
}
void TfrmSitepatrol::popWithoutErrorsClick()
{
    SelectListEntries(selection::WithoutErrors);
}
void TfrmSitepatrol::popInvertClick()
{
    m_results->invertSelection();
}
void TfrmSitepatrol::popRemoveWithClick()
{
    m_results->removeResults(RemoveResults::WithErrors);
}
void TfrmSitepatrol::popRemoveWithoutClick()
{
    m_results->removeResults(RemoveResults::WithoutErrors);
}
void TfrmSitepatrol::mnuDeleteResultsClick()
{
    m_results->deleteResultCache();
}

void TfrmSitepatrol::mnuwebSiteClick()
{
    quickVerify(QuickKind::WebPage);
}
void TfrmSitepatrol::mnuEMailClick()
{
    quickVerify(QuickKind::EMail);
}
void TfrmSitepatrol::mnuNewsGroupClick()
{
    quickVerify(QuickKind::NewsGroup);
}
void TfrmSitepatrol::mnuFTPSiteClick()
{
    quickVerify(QuickKind::FtpSite);
}
void TfrmSitepatrol::mnuGopherSiteClick()
{
    quickVerify(QuickKind::GopherSite);
}

void TfrmSitepatrol::quickVerify(QuickKind kind)
{
    // The quick verification may change the command states, so refresh follows it.
    m_quickVerification->verify(kind);
    refresh();
}

} // namespace linkverifier
