/*
 * Builds the non-modal, stay-on-top preferences window from tables of rows and ties it to the main
 * window, whose state, services and page-list commands it uses. User edits go through
 * controlsChanged into the shared Preferences. refresh copies Preferences back into the controls,
 * with m_refreshing set so that copying does not feed itself back. At creation, settings are
 * loaded from the ini file and applied to the main window and the browser layout. OK applies and
 * saves; Cancel restores the news server and hides; Default resets. The constructor registers the
 * window with the main window and the destructor clears it.
 */
#include "linkverifier/windows/TfrmPref.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cstddef>

namespace linkverifier {

namespace {

// Stored as the window's helpContext property.
constexpr int kHelpContext = 100;

// A tick box or a radio button of the window: its caption, its name and where the window keeps
// it.
template <typename Choice> struct ChoiceRow {
    const char* caption;
    const char* name;
    // The address of the window's member, which addChoices fills with the new control.
    Choice** choice;
};

// One control per row: the parent owns it, the layout places it, and the row's member pointer
// receives it.
template <typename Choice, std::size_t N>
void addChoices(QWidget* parent, QLayout& layout, const ChoiceRow<Choice> (&rows)[N])
{
    for (const ChoiceRow<Choice>& row : rows) {
        const QString caption = QString::fromLatin1(row.caption);
        auto* choice = new Choice(caption, parent);
        nameControl(choice, row.name, caption);
        layout.addWidget(choice);
        *row.choice = choice;
    }
}

// A group of tick boxes: where the window keeps the group, its name, its title and its boxes.
struct TickGroup {
    QGroupBox** group;
    const char* name;
    const char* title;
    // Each group has exactly three tick boxes.
    ChoiceRow<QCheckBox> ticks[3];
};

template <typename Choice, std::size_t N>
QGroupBox* choiceGroup(QWidget* parent, const char* name, const char* title, const ChoiceRow<Choice> (&rows)[N])
{
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    group->setObjectName(QString::fromLatin1(name));
    // The new layout is installed on the group, so the group's boxes stack vertically inside it.
    addChoices(group, *new QVBoxLayout(group), rows);
    return group;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    nameControl(button, name, caption);
    // Only OK, set as default in build, reacts to Return.
    button->setAutoDefault(false);
    return button;
}

QLabel* captionLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    // The seconds label passes no buddy. Otherwise the buddy takes the caption, passed through
    // withoutMnemonic, as its accessible name.
    if (buddy)
        buddy->setAccessibleName(withoutMnemonic(caption));
    return label;
}

} // namespace

TfrmPref::TfrmPref(TfrmSitepatrol& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_main(main)
    , m_IniFile(main.state().SetUp->ProgramFolder, main.fileProblems())
{
    setObjectName(QStringLiteral("frmPref"));
    setWindowTitle(QStringLiteral("Sitepatrol Preferences"));
    setProperty("helpContext", kHelpContext);
    setModal(false);
    build();
    // Registered before FormCreate, so the main window already knows this window while settings
    // are loaded and applied.
    m_main.setPreferencesWindow(this);
    FormCreate();
}

TfrmPref::~TfrmPref()
{
    m_main.setPreferencesWindow(nullptr);
}

// A push button of the window: where the window keeps it, its name, caption and handler.
struct TfrmPref::ButtonRow {
    QPushButton** button;
    const char* name;
    const char* caption;
    // Run on this window through m_main.guarded when the button is clicked.
    void (TfrmPref::*handler)();
};

void TfrmPref::build()
{
    const ButtonRow skipButtons[] = {
        {&btnAdd, "btnAdd", "&Add", &TfrmPref::btnAddClick},
        {&btnRemove, "btnRemove", "Remo&ve", &TfrmPref::btnRemoveClick},
    };
    const ButtonRow dialogButtons[] = {
        {&btnOK, "btnOK", "&OK", &TfrmPref::btnOKClick},
        {&btnCancel, "btnCancel", "&Cancel", &TfrmPref::btnCancelClick},
        {&btnDefault, "btnDefault", "&Default", &TfrmPref::btnDefaultClick},
    };
    auto* layout = new QGridLayout(this);
    QBoxLayout* left = buildChoices();
    QBoxLayout* right = buildEntries();
    // The skip buttons have their stretch after them, so they sit to the left. The dialog buttons
    // have it before them, so they sit to the right.
    right->addLayout(buttonRow(skipButtons, Stretch::After));
    QBoxLayout* buttons = buttonRow(dialogButtons, Stretch::Before);
    btnOK->setDefault(true);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    // The OK, Cancel and Default row spans both columns under the two halves.
    layout->addLayout(buttons, 1, 0, 1, 2);
    // Only the entries column takes extra width when the window grows.
    layout->setColumnStretch(1, 1);
    resize(470, 360);
    // Connected only once every control exists, and after the initial ticks above are set.
    connectChoices();
}

QBoxLayout* TfrmPref::buildChoices()
{
    const ChoiceRow<QRadioButton> links[] = {
        {"All &Links", "radAll", &radAll},
        {"&Local Links Only", "radLocal", &radLocal},
        {"&Remote Links Only", "radRemote", &radRemote},
    };
    // The groups' boxes start ticked, the two below them do not.
    const TickGroup groups[] = {
        {&GroupBox1,
         "GroupBox1",
         "Include",
         {{"&Moved Documents", "chkMoved", &chkMoved},
          {"&E-Mail Addresses", "chkEMail", &chkEMail},
          {"&Graphic Images", "chkImages", &chkImages}}},
        {&GroupBox2,
         "GroupBox2",
         "Screen Display",
         {{"Show Tool &Bar", "chkTool", &chkTool},
          {"Show Link &Information", "chkLinkInfo", &chkLinkInfo},
          {"Show &Status", "chkStatus", &chkStatus}}},
    };
    const ChoiceRow<QCheckBox> startUp[] = {
        {"Load &Page List on Startup", "chkPageList", &chkPageList},
        {"View &Browser In Full Screen", "chkFullScreen", &chkFullScreen},
    };
    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox3 = choiceGroup(this, "GroupBox3", "Verify What Links", links));
    // These starting choices are replaced by refresh once LoadSettings has run.
    radAll->setChecked(true);
    for (const TickGroup& group : groups) {
        left->addWidget(*group.group = choiceGroup(this, group.name, group.title, group.ticks));
        for (const ChoiceRow<QCheckBox>& tick : group.ticks)
            (*tick.choice)->setChecked(true);
    }
    // The two start-up boxes go straight into the left column, outside any group.
    addChoices(this, *left, startUp);
    left->addStretch(1);
    return left;
}

QBoxLayout* TfrmPref::buildEntries()
{
    edTimeOut = new QLineEdit(this);
    edTimeOut->setObjectName(QStringLiteral("edTimeOut"));
    edTimeOut->setMaximumWidth(60);
    // The focus-out of this box is caught in eventFilter, where the time-out rule runs.
    edTimeOut->installEventFilter(this);
    Label2 = captionLabel(this, "Label2", QStringLiteral("&Time Out After"), edTimeOut);
    Label3 = captionLabel(this, "Label3", QStringLiteral("seconds"), nullptr);
    edNewsServer = new QLineEdit(this);
    edNewsServer->setObjectName(QStringLiteral("edNewsServer"));
    Label1 = captionLabel(this, "Label1", QStringLiteral("Default &News Server"), edNewsServer);
    lstSkip = new QListWidget(this);
    lstSkip->setObjectName(QStringLiteral("lstSkip"));
    lstSkip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstSkip->setUniformItemSizes(true);
    Label4 = captionLabel(this, "Label4", QStringLiteral("Skip These Domains (ads.example.com)"), lstSkip);
    // Replaces the accessible name that captionLabel took from the caption, dropping the example
    // in brackets.
    lstSkip->setAccessibleName(QStringLiteral("Skip These Domains"));
    auto* timeOut = new QHBoxLayout;
    timeOut->addWidget(Label2);
    timeOut->addWidget(edTimeOut);
    timeOut->addWidget(Label3);
    timeOut->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(timeOut);
    right->addWidget(Label1);
    right->addWidget(edNewsServer);
    right->addWidget(Label4);
    right->addWidget(lstSkip, 1);
    return right;
}

QBoxLayout* TfrmPref::buttonRow(std::span<const ButtonRow> rows, Stretch stretch)
{
    auto* row = new QHBoxLayout;
    if (stretch == Stretch::Before)
        row->addStretch(1);
    for (const ButtonRow& each : rows) {
        QPushButton* button = pushButton(this, each.name, QString::fromLatin1(each.caption));
        row->addWidget(button);
        // The handler's member pointer is captured by value, so the temporary row table can go out
        // of scope after build.
        connect(button, &QPushButton::clicked, this,
                [this, handler = each.handler] { m_main.guarded([this, handler] { (this->*handler)(); }); });
        *each.button = button;
    }
    if (stretch == Stretch::After)
        row->addStretch(1);
    return row;
}

// textEdited fires only for user edits, never for setText, so refresh redrawing the text boxes
// does not reach controlsChanged. setChecked does fire toggled, which is why refresh sets
// m_refreshing.
void TfrmPref::connectChoices()
{
    for (QRadioButton* radio : {radAll, radLocal, radRemote})
        connect(radio, &QRadioButton::toggled, this, &TfrmPref::controlsChanged);
    for (QCheckBox* box : {chkMoved, chkEMail, chkImages, chkTool, chkLinkInfo, chkStatus, chkPageList, chkFullScreen})
        connect(box, &QCheckBox::toggled, this, &TfrmPref::controlsChanged);
    connect(edTimeOut, &QLineEdit::textEdited, this, &TfrmPref::controlsChanged);
    connect(edNewsServer, &QLineEdit::textEdited, this, &TfrmPref::controlsChanged);
}

void TfrmPref::FormCreate()
{
    SitepatrolState& state = m_main.state();
    Services& services = m_main.services();
    scaleWindowToScreen(*this, state, services.screen);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The layout is activated first, so the skip list's width is its laid-out width when the
    // scroll extent is set to three times that width.
    layout()->activate();
    setScrollExtent(*lstSkip, 3 * lstSkip->width());
    LoadSettings();
    services.pump.processEvents();
    // The page-list commands receive the link choice recorded from the loaded file, not the
    // current radio buttons.
    m_main.pageListCommands().settingsLoaded(m_savedLinkChoice);
}

void TfrmPref::LoadSettings()
{
    Services& services = m_main.services();
    services.cursor.setCursor(platform::CursorShape::Busy);
    const LoadedSettings loaded = m_IniFile.load();
    takePreferences(m_main.state(), loaded.preferences);
    // The link choice is recorded as it was read from the file, before any later edits.
    m_savedLinkChoice = KeptLinkChoice(loaded.preferences.Links);
    refresh();
    // The loaded settings take effect on the main window and the browser at once, without waiting
    // for OK.
    applyToMainWindow();
    applyBrowserLayout();
    services.pump.processEvents();
    services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmPref::SaveSettings()
{
    Services& services = m_main.services();
    services.cursor.setCursor(platform::CursorShape::Busy);
    // What is saved is the shared Prefs, not the controls. The controls reach Prefs through
    // controlsChanged and edTimeOutExit.
    m_IniFile.save(m_main.state().Prefs);
    services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmPref::FormShow()
{
    // The news server is remembered at each showing, so Cancel can put it back.
    m_savedNewsServer = m_main.state().Prefs.NewsServer;
}

void TfrmPref::btnOKClick()
{
    // Enter presses OK without leaving the field, so its rule runs here first.
    edTimeOutExit();
    Services& services = m_main.services();
    services.cursor.setCursor(platform::CursorShape::Busy);
    applyToMainWindow();
    applyBrowserLayout();
    // Moves the restore point, so a later Cancel returns to what OK accepted.
    m_savedNewsServer = m_main.state().Prefs.NewsServer;
    SaveSettings();
    // Hidden, not destroyed, so the same window and its state are reused next time.
    hide();
    services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmPref::btnCancelClick()
{
    // Other choices were already taken into Prefs by controlsChanged as they were made. refresh
    // then redraws the controls from the state.
    restoreNewsServer(m_main.state(), m_savedNewsServer);
    refresh();
    hide();
}

void TfrmPref::btnDefaultClick()
{
    // Defaults go into the state and the controls only. They are saved by a later OK or by
    // FormDestroy.
    restoreDefaults(m_main.state());
    refresh();
}

void TfrmPref::edTimeOutExit()
{
    // takeTimeOutText decides what time-out lands in Prefs. refresh then shows that result, which
    // can differ from the typed text.
    takeTimeOutText(m_main.state(), platform::fromQString(edTimeOut->text()));
    refresh();
}

void TfrmPref::btnAddClick()
{
    const auto answer =
        m_main.services().dialogs.input({"Skip Domain", "Enter the domain name to skip while verifying.", ""});
    // A cancelled input dialog gives no answer and changes nothing.
    if (!answer)
        return;
    // The list row is added only when the state accepts the entry, keeping the list and Prefs.Skip
    // in step.
    if (const auto entry = addSkipEntry(m_main.state(), *answer))
        lstSkip->addItem(platform::toQString(*entry));
}

void TfrmPref::btnRemoveClick()
{
    const int row = lstSkip->currentRow();
    const QListWidgetItem* item = lstSkip->currentItem();
    // Needs a selected current item. The row is removed from the list only if removeSkipEntry
    // succeeded for that index.
    if (!item || !item->isSelected() || !removeSkipEntry(m_main.state(), row))
        return;
    delete lstSkip->takeItem(row);
}

void TfrmPref::FormDestroy()
{
    // Later calls return at once, so the settings are saved at most once from here.
    if (m_destroyed)
        return;
    m_destroyed = true;
    SaveSettings();
}

void TfrmPref::refresh()
{
    const Preferences& prefs = m_main.state().Prefs;
    // While this is set, the toggled signals raised by setChecked below return early in
    // controlsChanged.
    m_refreshing = true;
    radAll->setChecked(prefs.Links == LinkChoice::All);
    radLocal->setChecked(prefs.Links == LinkChoice::Local);
    radRemote->setChecked(prefs.Links == LinkChoice::Remote);
    chkMoved->setChecked(prefs.Moved);
    chkEMail->setChecked(prefs.EMail);
    chkImages->setChecked(prefs.Images);
    chkTool->setChecked(prefs.Tool);
    chkLinkInfo->setChecked(prefs.LinkInfo);
    chkStatus->setChecked(prefs.Status);
    chkPageList->setChecked(prefs.PageList);
    chkFullScreen->setChecked(prefs.FullScreen);
    // The text is replaced only when it differs from Prefs.
    if (platform::fromQString(edTimeOut->text()) != prefs.TimeOut)
        edTimeOut->setText(platform::toQString(prefs.TimeOut));
    if (platform::fromQString(edNewsServer->text()) != prefs.NewsServer)
        edNewsServer->setText(platform::toQString(prefs.NewsServer));
    // The skip list is rebuilt only when its row count differs from Prefs.Skip. Add and remove
    // keep the two in step one row at a time.
    if (lstSkip->count() != static_cast<int>(prefs.Skip.size())) {
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(prefs.Skip.size()));
        for (const auto& entry : prefs.Skip)
            entries << platform::toQString(entry);
        lstSkip->clear();
        lstSkip->addItems(entries);
    }
    m_refreshing = false;
}

void TfrmPref::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPref::reject()
{
    // Escape and the title-bar close act as Cancel and hide the window.
    btnCancelClick();
}

bool TfrmPref::eventFilter(QObject* watched, QEvent* event)
{
    // The rule runs on focus out, and the event still goes on to the base filter.
    if (watched == edTimeOut && event->type() == QEvent::FocusOut)
        edTimeOutExit();
    return QDialog::eventFilter(watched, event);
}

void TfrmPref::controlsChanged()
{
    if (m_refreshing)
        return;
    Preferences controls;
    // Local wins, then Remote, and otherwise All, so a state with no radio button checked reads as
    // All.
    controls.Links = radLocal->isChecked() ? LinkChoice::Local
        : radRemote->isChecked()           ? LinkChoice::Remote
                                           : LinkChoice::All;
    controls.Moved = chkMoved->isChecked();
    controls.EMail = chkEMail->isChecked();
    controls.Images = chkImages->isChecked();
    controls.Tool = chkTool->isChecked();
    controls.LinkInfo = chkLinkInfo->isChecked();
    controls.Status = chkStatus->isChecked();
    controls.PageList = chkPageList->isChecked();
    controls.FullScreen = chkFullScreen->isChecked();
    controls.TimeOut = platform::fromQString(edTimeOut->text());
    controls.NewsServer = platform::fromQString(edNewsServer->text());
    // A fresh Preferences is filled from every control and handed to takeDialogChoices, which
    // decides what the shared state takes from it.
    takeDialogChoices(m_main.state(), controls);
}

void TfrmPref::applyToMainWindow()
{
    applyPreferences(m_main.state());
    // The main window redraws its options after the state has applied the preferences.
    m_main.refreshOptions();
}

void TfrmPref::applyBrowserLayout()
{
    // FullScreen picks the full-page browser layout through popFullPageClick; otherwise the
    // half-page layout is used.
    if (m_main.state().Prefs.FullScreen)
        m_main.popFullPageClick();
    else
        m_main.popHalfPageClick();
}

} // namespace linkverifier
