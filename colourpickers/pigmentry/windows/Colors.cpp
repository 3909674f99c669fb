/*
 * Main window of the colour scheme editor: it places every control at fixed coordinates, hands
 * each command and timer tick to m_editor, then calls refresh, which copies the editor's state
 * back into the widgets and sets only what differs. Controls registered through watch land in
 * m_helpTargets; eventFilter uses that map to show status help on mouse moves, turn button
 * releases into clicks on labels and blocks, start swatch drags and take drops on the preview.
 * Menus are built from the static kMenus table, whose entries can store their action in a member
 * for refreshMenus to update.
 */
#include "colourpickers/pigmentry/windows/Colors.h"

#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace pigmentry {

namespace {

// MIME type a swatch drag carries, holding the swatch number as decimal text; the preview accepts
// only drags that have it.
constexpr const char* kSwatchMime = "application/x-pigmentry-swatch";
// Size of the central area; the menu bar height is added on top when the window size is fixed.
constexpr int kWindowWidth = 608;
constexpr int kWindowHeight = 470;
constexpr int kPreviewWidth = 354;
constexpr int kPreviewHeight = 214;
// Bar step for the arrow keys; kHeldSmallChange replaces it while Shift, Ctrl or Alt is held with
// the key.
constexpr int kSmallChange = 3;
constexpr int kHeldSmallChange = 15;

QColor qColour(const Rgb& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void paintBack(QWidget* widget, const Rgb& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qColour(colour));
    widget->setPalette(palette);
}

void paintFore(QLabel* label, const Rgb& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, qColour(colour));
    label->setPalette(palette);
}

QLabel* colourBlock(QWidget* parent, const char* name, int index, const QRect& geometry)
{
    auto* block = new QLabel(parent);
    block->setObjectName(QString::fromLatin1(name) + QString::number(index));
    block->setAutoFillBackground(true);
    block->setFrameShape(QFrame::Box);
    block->setGeometry(geometry);
    return block;
}

// Skipping equal text avoids needless repaints, since refresh runs on every 200 ms tick.
void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

// Every widget and menu action must exist before m_editor.load and the first refresh, since
// refresh and refreshMenus use them all. The timers are created here but enabled only at the end,
// so no tick can run before the window is built, refreshed and placed.
Colors::Colors(ColorsServices services, const std::filesystem::path& schemeFolder,
               const std::filesystem::path& workFolder, QWidget* parent)
    : QMainWindow(parent)
    , m_editor({services.dialogs, services.clipboard, services.launcher, services.forms}, schemeFolder, workFolder)
    , m_time(services.time)
{
    setObjectName("Colors");
    setWindowTitle("Orlisk Pigmentry");
    auto* central = new QWidget(this);
    central->setObjectName("ColorsArea");
    setCentralWidget(central);
    watch(central, HelpTarget::Window);

    buildPreview(central);
    buildTagBox(central);
    buildSelector(central);
    buildSwatches(central);
    buildStatusLine(central);
    buildMenus();

    m_editor.load();
    m_timer1 = m_time.createTimer();
    // Timer1 ticks every 200 ms and Timer3 every 2000 ms; each tick goes to the editor and is
    // followed by a full refresh.
    m_timer1->setInterval(200);
    m_timer1->setOnTimer([this] { Timer1_Timer(); });
    m_timer3 = m_time.createTimer();
    m_timer3->setInterval(2000);
    m_timer3->setOnTimer([this] { Timer3_Timer(); });
    refresh();

    // The window keeps the size it loads with.
    setFixedSize(kWindowWidth, kWindowHeight + menuBar()->sizeHint().height());
    // Centred on the primary screen's free area; with no primary screen the window stays where Qt
    // puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer1->setEnabled(true);
    m_timer3->setEnabled(true);
}

Colors::~Colors() = default;

// ---- Building the window ----

void Colors::watch(QWidget* widget, HelpTarget target)
{
    // Every control that shows help, takes clicks or takes drops must pass through here: the map
    // entry lets handleMouse recognise it, mouse tracking makes moves arrive with no button held,
    // and the filter routes its events to eventFilter.
    m_helpTargets.insert(widget, target);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

// Children stack in creation order: Picture1 holds the background image, BackGround covers it with
// the background colour and is hidden to let the image show, and Label1 lies on top to catch
// clicks and drops on the background; the texts made afterwards lie above all three.
void Colors::buildPreview(QWidget* parent)
{
    auto* frame = new QGroupBox(" Preview ", parent);
    frame->setObjectName("Frame3D2");
    frame->setGeometry(8, 4, 370, 242);
    watch(frame, HelpTarget::Frame);
    auto* panel = new QFrame(frame);
    panel->setObjectName("Panel3D1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(8, 20, kPreviewWidth, kPreviewHeight);

    Picture1 = new QLabel(panel);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    Picture1->setScaledContents(true);
    BackGround = new QWidget(panel);
    BackGround->setObjectName("BackGround");
    BackGround->setAutoFillBackground(true);
    BackGround->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    Label1 = new QLabel(panel);
    Label1->setObjectName("Label1");
    Label1->setAccessibleName("Preview background");
    Label1->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    Label1->setAcceptDrops(true);
    watch(Label1, HelpTarget::Background);
    buildPreviewTexts(panel);
}

void Colors::buildPreviewTexts(QWidget* panel)
{
    const int lineTops[3] = {40, 96, 152};
    for (int line = 0; line < 4; ++line) {
        auto* text = new QLabel(panel);
        text->setObjectName("PrevText" + QString::number(line));
        text->setAcceptDrops(true);
        // The texts and the title show as typed, "<b>" and "&" and all.
        text->setTextFormat(Qt::PlainText);
        text->setFont(QFont(line == 3 ? "Arial" : "MS Sans Serif", line == 3 ? 14 : 9));
        text->setWordWrap(line != 3);
        text->setGeometry(line == 3 ? QRect(10, 6, 334, 26) : QRect(10, lineTops[line], 334, 32));
        PrevText[line] = text;
        watch(text, HelpTarget::TextLine);
    }
    // Link word i is element i, visited, unvisited and active, matching the order of the element
    // options; dropElement and prevlab_Click rely on that.
    for (int link = 0; link < 3; ++link) {
        auto* word = new QLabel(panel);
        word->setObjectName("prevlab" + QString::number(link));
        word->setAcceptDrops(true);
        word->setTextFormat(Qt::PlainText);
        QFont font("MS Sans Serif", 9);
        font.setUnderline(true);
        word->setFont(font);
        word->setGeometry(10, lineTops[link] + 32, 334, 18);
        prevlab[link] = word;
        watch(word, HelpTarget::LinkWord);
    }
}

void Colors::buildTagBox(QWidget* parent)
{
    auto* frame = new QGroupBox(" HTML ", parent);
    frame->setObjectName("Frame3D3");
    frame->setGeometry(8, 250, 370, 158);
    watch(frame, HelpTarget::Frame);
    HTMLText = new QPlainTextEdit(frame);
    HTMLText->setObjectName("HTMLText");
    HTMLText->setAccessibleName("HTML");
    // The tag is one line that needs no tabs, so Tab goes on to the next control.
    HTMLText->setTabChangesFocus(true);
    // The filter on the box itself sees its key presses for Ctrl+Tab, while mouse events arrive at
    // the viewport, so only the viewport is given a help target.
    HTMLText->installEventFilter(this);
    HTMLText->setGeometry(8, 20, 354, 130);
    HTMLText->viewport()->installEventFilter(this);
    m_helpTargets.insert(HTMLText->viewport(), HelpTarget::TagBox);
}

void Colors::buildSelector(QWidget* parent)
{
    auto* frame = new QGroupBox(" Color Selector ", parent);
    frame->setObjectName("Frame3D1");
    frame->setGeometry(386, 4, 214, 404);
    watch(frame, HelpTarget::Frame);
    buildSchemeControls(frame);
    buildBars(frame);
    buildElementOptions(frame);
    buildColourBlocks(frame);
    // Files stays hidden and holds the file names of the library rows, rebuilt in the same order
    // as the List1 titles.
    Files = new QListWidget(frame);
    Files->setObjectName("Files");
    Files->hide();
}

void Colors::buildSchemeControls(QWidget* frame)
{
    auto* schemesLabel = new QLabel("&Schemes", frame);
    schemesLabel->setGeometry(10, 20, 194, 16);
    List1 = new QComboBox(frame);
    List1->setObjectName("List1");
    List1->setAccessibleName("Schemes");
    List1->setGeometry(10, 38, 194, 24);
    schemesLabel->setBuddy(List1);
    // activated fires only when the user picks an entry, not when refreshSchemeList sets the
    // index.
    connect(List1, &QComboBox::activated, this, &Colors::List1_Click);

    auto* add = new QPushButton("&Add...", frame);
    add->setObjectName("Add");
    add->setGeometry(10, 68, 92, 26);
    connect(add, &QPushButton::clicked, this, &Colors::Add_Click);
    watch(add, HelpTarget::AddButton);
    auto* pick = new QPushButton("Pick. . .", frame);
    pick->setObjectName("Command2");
    pick->setGeometry(112, 68, 92, 26);
    connect(pick, &QPushButton::clicked, this, &Colors::Command2_Click);
    watch(pick, HelpTarget::PickButton);
}

void Colors::buildBars(QWidget* frame)
{
    const char* const barCaptions[3] = {"&Red", "&Green", "&Blue"};
    for (int channel = 0; channel < 3; ++channel) {
        auto* label = new QLabel(barCaptions[channel], frame);
        label->setGeometry(10, 102 + channel * 26, 46, 20);
        auto* bar = new QScrollBar(Qt::Horizontal, frame);
        bar->setObjectName("Clr" + QString::number(channel));
        bar->setAccessibleName(QString(barCaptions[channel]).remove('&'));
        // Each bar spans one channel, 0 to 255, stepping 3 by key and 25 by page, and starts full
        // at 255 until the first refresh sets it.
        bar->setRange(0, 255);
        bar->setSingleStep(kSmallChange);
        bar->setPageStep(25);
        bar->setValue(255);
        // Right and End go up, as on every horizontal bar; Qt's scroll bars turn the keys round.
        bar->setInvertedControls(false);
        bar->setGeometry(58, 102 + channel * 26, 146, 20);
        // The colour blocks hand the focus to their bar, so that the cursor keys move it.
        bar->setFocusPolicy(Qt::StrongFocus);
        label->setBuddy(bar);
        // valueChanged updates the colour; sliderMoved only redraws the preview, as when the bar
        // takes focus.
        connect(bar, &QScrollBar::valueChanged, this, [this, channel](int value) { Clr_Change(channel, value); });
        connect(bar, &QScrollBar::sliderMoved, this, [this, channel](int) { Clr_GotFocus(channel); });
        bar->installEventFilter(this);
        Clr[channel] = bar;
    }
}

void Colors::buildElementOptions(QWidget* frame)
{
    const char* const optionCaptions[kElementCount] = {"Visited Link", "Unvisited Link", "Active Link", "Document Text",
                                                       "Document Background"};
    for (int element = 0; element < kElementCount; ++element) {
        auto* option = new QRadioButton(optionCaptions[element], frame);
        option->setObjectName("Option1" + QString::number(element));
        option->setGeometry(10, 184 + element * 22, 194, 20);
        connect(option, &QRadioButton::clicked, this, [this, element] { Option1_Click(element); });
        watch(option, HelpTarget::ElementOption);
        Option1[element] = option;
    }
    CancelOption = new QRadioButton(frame);
    CancelOption->setObjectName("CancelOption");
    CancelOption->hide();
}

void Colors::buildColourBlocks(QWidget* frame)
{
    auto* panel = new QFrame(frame);
    panel->setObjectName("Panel3D2");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(10, 300, 194, 96);
    const char* const channelNames[3] = {"Red", "Green", "Blue"};
    for (int box = 0; box < 3; ++box) {
        // Blocks 0 to 2 show one channel each with a readout below, every 44 pixels from the left;
        // block 3, the taller current colour, fills the right of the panel.
        Box[box] = colourBlock(panel, "Box", box, QRect(6 + box * 44, 6, 40, 30));
        Box[box]->setAccessibleName(QString(channelNames[box]) + " block");
        watch(Box[box], HelpTarget::ChannelBlock);
        Box1[box] = new QLabel(panel);
        Box1[box]->setObjectName("Box1" + QString::number(box));
        Box1[box]->setAlignment(Qt::AlignCenter);
        Box1[box]->setGeometry(6 + box * 44, 38, 40, 16);
    }
    Box[3] = colourBlock(panel, "Box", 3, QRect(140, 6, 48, 84));
    Box[3]->setAccessibleName("Current colour");
    watch(Box[3], HelpTarget::ColourBlock);

    // Left to right: darken 10%, darken 5%, lighten 5%, lighten 10%.
    const char* const arrows[4] = {"<<", "<", ">>", ">"};
    const char* const arrowNames[4] = {"Darken 10%", "Darken 5%", "Lighten 10%", "Lighten 5%"};
    // Positions follow the arrays' own order, so buttons 2 and 3 swap on screen: index 2, Lighten
    // 10%, sits rightmost at 105 and index 3 at 72; MoveButtons_Click gets the array index, not
    // the screen position.
    const int arrowLefts[4] = {6, 39, 105, 72};
    const HelpTarget arrowHelp[4] = {HelpTarget::Darken10, HelpTarget::Darken5, HelpTarget::Lighten10,
                                     HelpTarget::Lighten5};
    for (int button = 0; button < 4; ++button) {
        auto* arrow = new QPushButton(arrows[button], panel);
        arrow->setObjectName("MoveButtons" + QString::number(button));
        arrow->setAccessibleName(arrowNames[button]);
        arrow->setGeometry(arrowLefts[button], 60, 31, 28);
        connect(arrow, &QPushButton::clicked, this, [this, button] { MoveButtons_Click(button); });
        watch(arrow, arrowHelp[button]);
        MoveButtons[button] = arrow;
    }
}

void Colors::buildSwatches(QWidget* parent)
{
    const auto& swatches = swatchColours();
    for (int swatch = 0; swatch < kSwatchCount; ++swatch) {
        // Swatch i sits at 8 + 16i, 15 pixels wide, so neighbours are one pixel apart; swatch 2
        // starts at 40.
        QLabel* label = colourBlock(parent, "SetColors", swatch, QRect(8 + swatch * 16, 414, 15, 22));
        label->setAccessibleName("Swatch " + platform::toQString(htmlColour(swatches[swatch])));
        paintBack(label, swatches[swatch]);
        watch(label, HelpTarget::Swatch);
        SetColors[swatch] = label;
    }
}

void Colors::buildStatusLine(QWidget* parent)
{
    Picture2 = new QFrame(parent);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameShape(QFrame::StyledPanel);
    // The status line takes the bottom 28 pixels of the central area.
    Picture2->setGeometry(0, kWindowHeight - 28, kWindowWidth, 28);
    watch(Picture2, HelpTarget::StatusLine);
    StatusLabel = new QLabel(Picture2);
    StatusLabel->setObjectName("StatusLabel");
    StatusLabel->setGeometry(8, 4, kWindowWidth - 16, 20);
    watch(StatusLabel, HelpTarget::StatusLine);
}

// The menus in the order they are built: a submenu comes before the menu that opens it.
const Colors::MenuTable Colors::kMenus[] =
    {
        {"&File",
         "filemenu",
         true,
         {{.caption = "N&ew",
           .name = "filemenu0",
           .command =
               [](Colors& w) {
                   // Each table entry is a separator when empty, a submenu when it names one, and
                   // otherwise an action whose command gets the window; most commands end with
                   // refresh, and the Copy As entries, which have none, are shown by the next
                   // timer tick's refresh.
                   w.m_editor.newScheme();
                   w.refresh();
               }},
          {.caption = "&Open",
           .name = "filemenu1",
           .command =
               [](Colors& w) {
                   w.m_editor.openScheme();
                   w.refresh();
               }},
          {.caption = "&Save",
           .name = "filemenu2",
           .command =
               [](Colors& w) {
                   w.m_editor.save();
                   w.refresh();
               }},
          {.caption = "Save Scheme &As",
           .name = "filemenu3",
           .command =
               [](Colors& w) {
                   w.m_editor.saveAs();
                   w.refresh();
               }},
          {},
          {.caption = "Open &HTML",
           .name = "filemenu5",
           .command =
               [](Colors& w) {
                   w.m_editor.openHtml();
                   w.refresh();
               }},
          {.caption = "Save H&TML (head only)",
           .name = "filemenu6",
           .command =
               [](Colors& w) {
                   w.m_editor.saveHtml();
                   w.refresh();
               }},
          {},
          {.caption = "E&xit", .name = "filemenu8", .command = [](Colors& w) { w.exitProgram(); }}}},
        {"&Copy As...",
         "tags",
         false,
         {{.caption = "&Body Tag", .name = "tags0", .command = [](Colors& w) { w.m_editor.copyAs(CopyKind::BodyTag); }},
          {.caption = "&Font Color Tag",
           .name = "tags1",
           .command = [](Colors& w) { w.m_editor.copyAs(CopyKind::FontColorTag); }},
          {.caption = "&Table Cell Background",
           .name = "tags2",
           .command = [](Colors& w) { w.m_editor.copyAs(CopyKind::TableCellBackground); }},
          {.caption = "&Raw Element",
           .name = "tags3",
           .command = [](Colors& w) { w.m_editor.copyAs(CopyKind::RawElement); }}}},
        {"&Edit",
         "copymenu",
         true,
         {{.caption = "&Undo Color Change",
           .name = "copymenu0",
           .command =
               [](Colors& w) {
                   // This entry's action is kept in m_undoItem, whose caption refreshMenus
                   // rewrites from undoCaption.
                   w.m_editor.colours().undoColorChange();
                   w.refresh();
               },
           .item = &Colors::m_undoItem},
          {},
          {.submenu = "tags"},
          {.caption = "&Paste",
           .name = "copymenu3",
           .command =
               [](Colors& w) {
                   w.m_editor.paste();
                   w.refresh();
               },
           .item = &Colors::m_pasteItem},
          {.caption = "&Clear Clipboard",
           .name = "copymenu4",
           .command =
               [](Colors& w) {
                   w.m_editor.clearClipboard();
                   w.refresh();
               }},
          {},
          {.caption = "&Open in Notepad",
           .name = "copymenu6",
           .command =
               [](Colors& w) {
                   w.m_editor.openInNotepad();
                   w.refresh();
               }}}},
        {"S&chemes",
         "schememenu",
         true,
         {{.caption = "&Add Current Scheme", .name = "schememenu0", .command = [](Colors& w) { w.Add_Click(); }},
          {.caption = "&Remove Current Scheme",
           .name = "schememenu1",
           .command =
               [](Colors& w) {
                   w.m_editor.removeScheme();
                   w.refresh();
               },
           .item = &Colors::m_removeItem},
          {},
          {.caption = "Scheme &Path. . .",
           .name = "schememenu3",
           .command =
               [](Colors& w) {
                   w.m_editor.schemePath();
                   w.refresh();
               }}}},
        {"&Background Image",
         "bgmenu",
         false,
         {{.caption = "&Display on Background",
           .name = "bgmenu0",
           .command =
               [](Colors& w) {
                   // The check mark is then set by refreshMenus from the editor, not left to the
                   // checkable action's own toggle.
                   w.m_editor.toggleDisplayOnBackground();
                   w.refresh();
               },
           .item = &Colors::m_displayItem,
           .checkable = true},
          {},
          {.caption = "&Image. . .", .name = "bgmenu2", .command = [](Colors& w) { w.chooseBackgroundImage(); }}}},
        {"&Text Caption",
         "linemenu",
         false,
         {{.caption = "&Line One",
           .name = "linemenu0",
           .command = [](Colors& w) { w.editPreviewText(PreviewText::LineOne); }},
          {.caption = "&Line Two",
           .name = "linemenu1",
           .command = [](Colors& w) { w.editPreviewText(PreviewText::LineTwo); }},
          {.caption = "&Line Three",
           .name = "linemenu2",
           .command = [](Colors& w) { w.editPreviewText(PreviewText::LineThree); }}}},
        {"&Preview Text Area",
         "prevmenu",
         false,
         {{.caption = "&Title",
           .name = "prevmenu0",
           .command =
               [](Colors& w) {
                   // Runs the same titleInHtml command as the Title in HTML entry of the Options
                   // menu.
                   w.m_editor.titleInHtml();
                   w.refresh();
               }},
          {.submenu = "linemenu"},
          {},
          {.caption = "&Visited Link",
           .name = "prevmenu3",
           .command = [](Colors& w) { w.editPreviewText(PreviewText::VisitedLink); }},
          {.caption = "&Unvisited Link",
           .name = "prevmenu4",
           .command = [](Colors& w) { w.editPreviewText(PreviewText::UnvisitedLink); }},
          {.caption = "&Active Link",
           .name = "prevmenu5",
           .command = [](Colors& w) { w.editPreviewText(PreviewText::ActiveLink); }},
          {},
          {.caption = "&Reset Defaults",
           .name = "prevmenu7",
           .command =
               [](Colors& w) {
                   w.m_editor.resetDefaultTexts();
                   w.refresh();
               }}}},
        {"&Options",
         "editmenu",
         true,
         {{.caption = "&Title in HTML...",
           .name = "editmenu0",
           .command =
               [](Colors& w) {
                   w.m_editor.titleInHtml();
                   w.refresh();
               }},
          {.caption = "&Include Title in HTML",
           .name = "editmenu1",
           .command =
               [](Colors& w) {
                   w.m_editor.toggleIncludeTitle();
                   w.refresh();
               },
           .item = &Colors::m_includeTitleItem,
           .checkable = true},
          {},
          {.submenu = "bgmenu"},
          {.caption = "&Preview Font Style...",
           .name = "editmenu4",
           .command =
               [](Colors& w) {
                   w.m_editor.previewFontStyle();
                   w.refresh();
               }},
          {.submenu = "prevmenu"},
          {},
          {.caption = "&Revert to Defaults",
           .name = "editmenu7",
           .command =
               [](Colors& w) {
                   w.m_editor.revertToDefaults();
                   w.refresh();
               }}}},
        {"&Help",
         "helpmenu",
         true,
         {{.caption = "&How to Use",
           .name = "helpmenu0",
           .command =
               [](Colors& w) {
                   w.m_editor.howToUse();
                   w.refresh();
               }},
          {.caption = "&View Readme (includes help)",
           .name = "helpmenu1",
           .command =
               [](Colors& w) {
                   w.m_editor.viewReadme();
                   w.refresh();
               }},
          {},
          {.caption = "Show &Tool Tips",
           .name = "helpmenu3",
           .command =
               [](Colors& w) {
                   w.m_editor.toggleToolTips();
                   w.refresh();
               },
           .item = &Colors::m_toolTipsItem,
           .checkable = true},
          {},
          {.caption = "&About. . .",
           .name = "helpmenu5",
           .command =
               [](Colors& w) {
                   w.m_editor.about();
                   w.refresh();
               }}}},
};

// A table is inserted under its name only after its own entries, so a submenu entry finds only
// tables built before it; tables not on the menu bar become menus owned by the window, reachable
// only as submenus.
void Colors::buildMenus()
{
    QHash<QString, QMenu*> submenus;
    for (const MenuTable& table : kMenus) {
        QMenu* menu = table.onMenuBar ? menuBar()->addMenu(table.caption) : new QMenu(table.caption, this);
        menu->setObjectName(table.name);
        for (const MenuEntry& entry : table.entries)
            addMenuEntry(menu, entry, submenus);
        submenus.insert(table.name, menu);
    }
}

void Colors::addMenuEntry(QMenu* menu, const MenuEntry& entry, const QHash<QString, QMenu*>& submenus)
{
    if (entry.submenu) {
        // QHash::value gives nullptr for a name not yet built.
        menu->addMenu(submenus.value(entry.submenu));
        return;
    }
    if (!entry.caption) {
        menu->addSeparator();
        return;
    }
    QAction* action = menu->addAction(entry.caption);
    action->setObjectName(entry.name);
    action->setCheckable(entry.checkable);
    // The command is copied into the connection, so each action calls its entry's command with
    // this window.
    connect(action, &QAction::triggered, this, [this, command = entry.command] { command(*this); });
    // Stores the action in the member the entry names, such as m_undoItem, so refreshMenus can
    // update it later.
    if (entry.item)
        this->*entry.item = action;
}

// ---- Showing the state ----

void Colors::refresh()
{
    // The status strip is hidden whenever statusLineShown is false, the same flag the Show Tool
    // Tips check mirrors.
    refreshPreview();
    refreshSelector();
    refreshSchemeList();
    refreshMenus();
    setTextIfChanged(StatusLabel, platform::toQString(m_editor.status()));
    Picture2->setVisible(m_editor.statusLineShown());
}

void Colors::refreshPreview()
{
    // Colours are indexed by element: links 0 to 2 take colours[link], the four text lines the
    // DocumentText colour, and BackGround the DocumentBackground colour.
    const ElementColours colours = m_editor.colours().tagColours();
    paintBack(BackGround, colours[static_cast<int>(PreviewElement::DocumentBackground)]);
    BackGround->setVisible(m_editor.backgroundShown());
    for (int line = 0; line < 4; ++line) {
        paintFore(PrevText[line], colours[static_cast<int>(PreviewElement::DocumentText)]);
        setTextIfChanged(PrevText[line],
                         platform::toQString(line == 3 ? m_editor.title() : m_editor.lineTexts()[line]));
    }
    for (int link = 0; link < 3; ++link) {
        paintFore(prevlab[link], colours[link]);
        setTextIfChanged(prevlab[link], platform::toQString(m_editor.linkTexts()[link]));
    }
    // An empty name keeps the fonts set at build time; a chosen family goes to all seven labels
    // with bold, italic and underline cleared, which also drops the link words' underline.
    if (!m_editor.previewFont().empty()) {
        const QString family = platform::toQString(m_editor.previewFont());
        std::vector<QLabel*> labels(PrevText.begin(), PrevText.end());
        labels.insert(labels.end(), prevlab.begin(), prevlab.end());
        for (QLabel* label : labels) {
            QFont font = label->font();
            font.setFamily(family);
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
            label->setFont(font);
        }
    }
    // Set only when it changes, so a selection made in the box survives the timer.
    const QString tag = platform::toQString(m_editor.bodyTag());
    if (HTMLText->toPlainText() != tag)
        HTMLText->setPlainText(tag);
}

void Colors::refreshSelector()
{
    const ColourState& colours = m_editor.colours();
    const Rgb bars = colours.bars();
    for (int channel = 0; channel < 3; ++channel) {
        // Only a changed value is set, with signals blocked, so writing the editor's value back
        // does not fire valueChanged into Clr_Change and barChanged again.
        if (Clr[channel]->value() != bars.channel(channel)) {
            const QSignalBlocker blocker(Clr[channel]);
            Clr[channel]->setValue(bars.channel(channel));
        }
        setTextIfChanged(Box1[channel], platform::toQString(colours.readOuts()[channel]));
    }
    // Blocks 0 to 3 get their colour from boxColour: the three channel blocks and the current
    // colour.
    for (int box = 0; box < 4; ++box)
        paintBack(Box[box], colours.boxColour(box));
    for (int element = 0; element < kElementCount; ++element)
        Option1[element]->setChecked(element == colours.currentElement());
}

void Colors::refreshSchemeList()
{
    const auto& rows = m_editor.library().rows();
    // The lists are rebuilt only when the count or any title differs, so the combo box is not
    // cleared on every timer tick; Files is rebuilt alongside to keep the two in the same order.
    bool same = List1->count() == static_cast<int>(rows.size());
    for (int row = 0; same && row < List1->count(); ++row)
        same = List1->itemText(row) == platform::toQString(rows[row].scheme.title);
    if (!same) {
        const QSignalBlocker blocker(List1);
        List1->clear();
        Files->clear();
        for (const auto& row : rows) {
            List1->addItem(platform::toQString(row.scheme.title));
            Files->addItem(QString::fromStdString(row.fileName));
        }
    }
    // No chosen entry gives index -1, which leaves the combo box showing no selection.
    const int chosen = m_editor.chosenEntry() ? static_cast<int>(*m_editor.chosenEntry()) : -1;
    if (List1->currentIndex() != chosen) {
        const QSignalBlocker blocker(List1);
        List1->setCurrentIndex(chosen);
    }
}

// Needs the five actions that kMenus stores through its item pointers; the Undo caption is
// rewritten each time from undoCaption.
void Colors::refreshMenus()
{
    const ColourState& colours = m_editor.colours();
    m_undoItem->setText(platform::toQString(colours.undoCaption()));
    m_undoItem->setEnabled(colours.undoEnabled());
    m_pasteItem->setEnabled(m_editor.pasteEnabled());
    m_removeItem->setEnabled(m_editor.removeEnabled());
    m_includeTitleItem->setChecked(m_editor.includeTitle());
    m_displayItem->setChecked(m_editor.displayOnBackgroundChecked());
    m_displayItem->setEnabled(m_editor.displayOnBackgroundEnabled());
    m_toolTipsItem->setChecked(m_editor.statusLineShown());
}

// ---- Colour selection ----

void Colors::Clr_Change(int index, int value)
{
    // index is the bar's channel, 0 red, 1 green, 2 blue.
    m_editor.colours().barChanged(index, value);
    refresh();
}

// Only the preview is redrawn; the selector and menus are left as they are.
void Colors::Clr_GotFocus(int)
{
    refreshPreview();
}

void Colors::Option1_Click(int index)
{
    m_editor.colours().selectElement(index);
    refresh();
}

// Link word i is element i, so a click on it selects that element's option.
void Colors::prevlab_Click(int index)
{
    Option1_Click(index);
}

// Any of the four text lines, the title included, selects the document text.
void Colors::PrevText_Click()
{
    Option1_Click(static_cast<int>(PreviewElement::DocumentText));
}

void Colors::Label1_Click()
{
    Option1_Click(static_cast<int>(PreviewElement::DocumentBackground));
}

void Colors::Label1_DblClick()
{
    chooseBackgroundImage();
}

// Blocks 0 to 2 hand the focus to their bar so that the keys move it; block 3, the current colour,
// acts as the Pick button.
void Colors::Box_Click(int index)
{
    if (index < 3)
        Clr[index]->setFocus();
    else
        Command2_Click();
}

void Colors::Command2_Click()
{
    m_editor.pick();
    refresh();
}

// The index is the button's place in the arrays of buildColourBlocks, not its place on screen.
void Colors::MoveButtons_Click(int index)
{
    m_editor.colours().moveBars(static_cast<MoveButton>(index));
    refresh();
}

// The drag of a swatch starts at the press: its colour and the drag's status text show at once,
// though the pointer has still to move far enough for the drag to carry the swatch.
void Colors::SetColors_MouseDown(int index)
{
    m_editor.swatchPressed(index);
    refresh();
}

// Tells the editor which swatch is being dragged; both startSwatchDrag and a drop call it.
void Colors::SetColors_DragOver(int index)
{
    m_editor.swatchDragOver(index);
    refresh();
}

// index is the element to colour: 0 to 2 for the links, then the text and background values.
void Colors::prevlab_DragDrop(int index)
{
    m_editor.swatchDrop(index);
    refresh();
}

void Colors::PrevText_DragDrop()
{
    prevlab_DragDrop(static_cast<int>(PreviewElement::DocumentText));
}

void Colors::Label1_DragDrop()
{
    prevlab_DragDrop(static_cast<int>(PreviewElement::DocumentBackground));
}

void Colors::Timer1_Timer()
{
    m_editor.timer1Tick();
    refresh();
}

void Colors::Timer3_Timer()
{
    m_editor.timer3Tick();
    refresh();
}

// ---- Schemes ----

void Colors::List1_Click(int index)
{
    // -1 means no entry, so nothing is chosen.
    if (index < 0)
        return;
    m_editor.chooseEntry(static_cast<std::size_t>(index));
    refresh();
}

void Colors::Add_Click()
{
    m_editor.addScheme();
    refresh();
}

// m_quitting is set before close so that closeEvent does not ask the editor a second time; Stay
// keeps the window open.
void Colors::exitProgram()
{
    if (m_editor.exitCommand() == ExitOutcome::Stay) {
        refresh();
        return;
    }
    m_quitting = true;
    close();
}

// Closing from the title bar asks the editor the same way Exit does, unless Exit has asked
// already; a refusal ignores the event and the window stays.
void Colors::closeEvent(QCloseEvent* event)
{
    if (!m_quitting && m_editor.exitCommand() == ExitOutcome::Stay) {
        event->ignore();
        refresh();
        return;
    }
    m_quitting = true;
    event->accept();
}

// ---- HTML ----

// ---- Options and help ----

void Colors::editPreviewText(PreviewText text)
{
    m_editor.editPreviewText(text);
    refresh();
}

// A file the pixmap cannot read leaves the old picture in place and does not call imageLoaded; the
// refresh runs either way, also after a Cancel.
void Colors::chooseBackgroundImage()
{
    if (const std::optional<std::string> file = m_editor.askBackgroundImage()) {
        const QPixmap picture(platform::toQString(*file));
        if (!picture.isNull()) {
            Picture1->setPixmap(picture);
            m_editor.imageLoaded();
        }
    }
    refresh();
}

// ---- Events of the controls ----

bool Colors::eventFilter(QObject* watched, QEvent* event)
{
    // Bar events are handled first and always passed on, so the bar still moves; a key pressed
    // with Shift, Ctrl or Alt sets the step to 15 before the bar sees the key, and any key release
    // restores 3. From 255, Shift and Left gives 240.
    for (int channel = 0; channel < 3; ++channel) {
        if (watched != Clr[channel])
            continue;
        if (event->type() == QEvent::FocusIn)
            Clr_GotFocus(channel);
        if (event->type() == QEvent::KeyPress) {
            const auto modifiers = static_cast<QKeyEvent*>(event)->modifiers();
            const bool held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            if (held)
                Clr[channel]->setSingleStep(kHeldSmallChange);
        }
        if (event->type() == QEvent::KeyRelease)
            Clr[channel]->setSingleStep(kSmallChange);
        return QMainWindow::eventFilter(watched, event);
    }
    // Ctrl+Tab moves forward and Ctrl+Shift+Tab, which may arrive as Backtab, moves back; the key
    // is consumed when the focus moves.
    if (watched == HTMLText && event->type() == QEvent::KeyPress) {
        // Ctrl+Tab leaves a text box in every window; the box itself lets it pass unused.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier))
            return focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    }
    // Drags are tried before mouse handling; a true result consumes the event.
    if (handleDrag(watched, event) || handleMouse(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The element a drop on this control colours, or -1 when it takes no drops.
static int dropElement(QObject* watched, const std::array<QLabel*, 3>& links, const std::array<QLabel*, 4>& texts,
                       const QLabel* background)
{
    // Links map to their own index, any of the four text lines, the title included, to
    // DocumentText, and Label1 to DocumentBackground.
    for (int link = 0; link < 3; ++link) {
        if (watched == links[link])
            return link;
    }
    for (QLabel* text : texts) {
        if (watched == text)
            return static_cast<int>(PreviewElement::DocumentText);
    }
    if (watched == background)
        return static_cast<int>(PreviewElement::DocumentBackground);
    return -1;
}

// The swatch a drag carries, or -1 when the data names none of the row.
static int draggedSwatchOf(const QMimeData* data)
{
    bool isNumber = false;
    // The data must be decimal text naming a swatch from 0 to kSwatchCount-1; anything else, a
    // missing format included, gives -1.
    const int swatch = data->data(kSwatchMime).toInt(&isNumber);
    return isNumber && swatch >= 0 && swatch < kSwatchCount ? swatch : -1;
}

bool Colors::handleDrag(QObject* watched, QEvent* event)
{
    const int element = dropElement(watched, prevlab, PrevText, Label1);
    if (element < 0)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
        // Enter and move are accepted only for data in the swatch format, which is what lets a
        // drop arrive at all.
        if (!drag->mimeData()->hasFormat(kSwatchMime))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const int swatch = draggedSwatchOf(drop->mimeData());
        if (swatch < 0)
            return false;
        drop->acceptProposedAction();
        // The slow tick ends a drag it finds, even one still under way: the drop takes it up again.
        m_editor.swatchDragOver(swatch);
        prevlab_DragDrop(element);
        return true;
    }
    return false;
}

// Walks from the deepest child under the point up to widget; true when any child between is
// watched, so a container leaves the help text to that control. An empty spot gives false.
bool Colors::coveredByWatchedChild(QWidget* widget, const QPoint& position) const
{
    for (QWidget* child = widget->childAt(position); child && child != widget; child = child->parentWidget()) {
        if (m_helpTargets.contains(child))
            return true;
    }
    return false;
}

// Only the status text is updated, not a full refresh, since this runs on every mouse move.
void Colors::showHelp(HelpTarget target)
{
    m_editor.pointerOver(target);
    setTextIfChanged(StatusLabel, platform::toQString(m_editor.status()));
}

// m_pressedSwatch is cleared first so later moves of the same press start no second drag; the
// drag's status is set before exec, which runs its own event loop until the drop or cancel.
void Colors::startSwatchDrag(int swatch)
{
    m_pressedSwatch = -1;
    SetColors_DragOver(swatch);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kSwatchMime, QByteArray::number(swatch));
    drag->setMimeData(data);
    // Only the copy action is offered.
    drag->exec(Qt::CopyAction);
}

// The labels and blocks take clicks as the buttons do.
void Colors::clickControl(QObject* watched)
{
    // A watched object matches at most one of these groups, so one release makes at most one
    // click.
    for (int link = 0; link < 3; ++link) {
        if (watched == prevlab[link])
            prevlab_Click(link);
    }
    if (std::find(PrevText.begin(), PrevText.end(), watched) != PrevText.end())
        PrevText_Click();
    if (watched == Label1)
        Label1_Click();
    for (int box = 0; box < 4; ++box) {
        if (watched == Box[box])
            Box_Click(box);
    }
}

// Only watched controls are handled, and only a swatch drag move is consumed; every other event
// also goes on to the control.
bool Colors::handleMouse(QObject* watched, QEvent* event)
{
    const auto target = m_helpTargets.find(watched);
    if (target == m_helpTargets.end())
        return false;
    const auto swatchAt = std::find(SetColors.begin(), SetColors.end(), watched);
    // swatch is the control's index in SetColors, or -1 for any other control.
    const int swatch = swatchAt == SetColors.end() ? -1 : static_cast<int>(swatchAt - SetColors.begin());
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint position = move->position().toPoint();
        // While the pressed swatch is held, its drag's status text stays.
        if (swatch >= 0 && swatch == m_pressedSwatch && (move->buttons() & Qt::LeftButton)) {
            // The drag starts once the pointer has moved startDragDistance from the press, counted
            // as x distance plus y distance.
            if ((position - m_dragStart).manhattanLength() >= QApplication::startDragDistance())
                startSwatchDrag(swatch);
            return true;
        }
        // Each control shows its own help; the containers it passes the move on to keep out.
        if (*target != HelpTarget::TagBox && !coveredByWatchedChild(static_cast<QWidget*>(watched), position))
            showHelp(*target);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Only a left press on a swatch arms a drag and tells the editor.
        if (swatch >= 0 && press->button() == Qt::LeftButton) {
            m_pressedSwatch = swatch;
            m_dragStart = press->position().toPoint();
            SetColors_MouseDown(swatch);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        // Any button's release ends a pending swatch press and counts as a click on the label or
        // block under it; the tag box, which shows no help on moves, shows its help here instead.
        m_pressedSwatch = -1;
        if (*target == HelpTarget::TagBox)
            showHelp(HelpTarget::TagBox);
        else
            clickControl(watched);
        return false;
    case QEvent::MouseButtonDblClick:
        // A double-click on the background opens the image chooser.
        if (watched == Label1)
            Label1_DblClick();
        return false;
    default:
        return false;
    }
}

} // namespace pigmentry
