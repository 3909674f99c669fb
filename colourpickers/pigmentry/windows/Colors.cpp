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

constexpr const char* kSwatchMime = "application/x-pigmentry-swatch";
constexpr int kWindowWidth = 608;
constexpr int kWindowHeight = 470;
constexpr int kPreviewWidth = 354;
constexpr int kPreviewHeight = 214;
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

void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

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
    m_timer1->setInterval(200);
    m_timer1->setOnTimer([this] { Timer1_Timer(); });
    m_timer3 = m_time.createTimer();
    m_timer3->setInterval(2000);
    m_timer3->setOnTimer([this] { Timer3_Timer(); });
    refresh();

    // The window keeps the size it loads with.
    setFixedSize(kWindowWidth, kWindowHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer1->setEnabled(true);
    m_timer3->setEnabled(true);
}

Colors::~Colors() = default;

// ---- Building the window ----

void Colors::watch(QWidget* widget, HelpTarget target)
{
    m_helpTargets.insert(widget, target);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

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

    m_picture1 = new QLabel(panel);
    m_picture1->setObjectName("Picture1");
    m_picture1->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    m_picture1->setScaledContents(true);
    m_backGround = new QWidget(panel);
    m_backGround->setObjectName("BackGround");
    m_backGround->setAutoFillBackground(true);
    m_backGround->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    m_label1 = new QLabel(panel);
    m_label1->setObjectName("Label1");
    m_label1->setAccessibleName("Preview background");
    m_label1->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    m_label1->setAcceptDrops(true);
    watch(m_label1, HelpTarget::Background);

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
        m_prevText[line] = text;
        watch(text, HelpTarget::TextLine);
    }
    for (int link = 0; link < 3; ++link) {
        auto* word = new QLabel(panel);
        word->setObjectName("prevlab" + QString::number(link));
        word->setAcceptDrops(true);
        word->setTextFormat(Qt::PlainText);
        QFont font("MS Sans Serif", 9);
        font.setUnderline(true);
        word->setFont(font);
        word->setGeometry(10, lineTops[link] + 32, 334, 18);
        m_prevlab[link] = word;
        watch(word, HelpTarget::LinkWord);
    }
}

void Colors::buildTagBox(QWidget* parent)
{
    auto* frame = new QGroupBox(" HTML ", parent);
    frame->setObjectName("Frame3D3");
    frame->setGeometry(8, 250, 370, 158);
    watch(frame, HelpTarget::Frame);
    m_htmlText = new QPlainTextEdit(frame);
    m_htmlText->setObjectName("HTMLText");
    m_htmlText->setAccessibleName("HTML");
    // The tag is one line that needs no tabs, so Tab goes on to the next control.
    m_htmlText->setTabChangesFocus(true);
    m_htmlText->installEventFilter(this);
    m_htmlText->setGeometry(8, 20, 354, 130);
    m_htmlText->viewport()->installEventFilter(this);
    m_helpTargets.insert(m_htmlText->viewport(), HelpTarget::TagBox);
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
    m_files = new QListWidget(frame);
    m_files->setObjectName("Files");
    m_files->hide();
}

void Colors::buildSchemeControls(QWidget* frame)
{
    auto* schemesLabel = new QLabel("&Schemes", frame);
    schemesLabel->setGeometry(10, 20, 194, 16);
    m_list1 = new QComboBox(frame);
    m_list1->setObjectName("List1");
    m_list1->setAccessibleName("Schemes");
    m_list1->setGeometry(10, 38, 194, 24);
    schemesLabel->setBuddy(m_list1);
    connect(m_list1, &QComboBox::activated, this, &Colors::List1_Click);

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
        connect(bar, &QScrollBar::valueChanged, this, [this, channel](int value) { Clr_Change(channel, value); });
        connect(bar, &QScrollBar::sliderMoved, this, [this, channel](int) { Clr_GotFocus(channel); });
        bar->installEventFilter(this);
        m_clr[channel] = bar;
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
        m_option1[element] = option;
    }
    m_cancelOption = new QRadioButton(frame);
    m_cancelOption->setObjectName("CancelOption");
    m_cancelOption->hide();
}

void Colors::buildColourBlocks(QWidget* frame)
{
    auto* panel = new QFrame(frame);
    panel->setObjectName("Panel3D2");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(10, 300, 194, 96);
    const char* const channelNames[3] = {"Red", "Green", "Blue"};
    for (int box = 0; box < 3; ++box) {
        m_box[box] = colourBlock(panel, "Box", box, QRect(6 + box * 44, 6, 40, 30));
        m_box[box]->setAccessibleName(QString(channelNames[box]) + " block");
        watch(m_box[box], HelpTarget::ChannelBlock);
        m_box1[box] = new QLabel(panel);
        m_box1[box]->setObjectName("Box1" + QString::number(box));
        m_box1[box]->setAlignment(Qt::AlignCenter);
        m_box1[box]->setGeometry(6 + box * 44, 38, 40, 16);
    }
    m_box[3] = colourBlock(panel, "Box", 3, QRect(140, 6, 48, 84));
    m_box[3]->setAccessibleName("Current colour");
    watch(m_box[3], HelpTarget::ColourBlock);

    // Left to right: darken 10%, darken 5%, lighten 5%, lighten 10%.
    const char* const arrows[4] = {"<<", "<", ">>", ">"};
    const char* const arrowNames[4] = {"Darken 10%", "Darken 5%", "Lighten 10%", "Lighten 5%"};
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
        m_moveButtons[button] = arrow;
    }
}

void Colors::buildSwatches(QWidget* parent)
{
    const auto& swatches = swatchColours();
    for (int swatch = 0; swatch < kSwatchCount; ++swatch) {
        QLabel* label = colourBlock(parent, "SetColors", swatch, QRect(8 + swatch * 16, 414, 15, 22));
        label->setAccessibleName("Swatch " + platform::toQString(htmlColour(swatches[swatch])));
        paintBack(label, swatches[swatch]);
        watch(label, HelpTarget::Swatch);
        m_setColors[swatch] = label;
    }
}

void Colors::buildStatusLine(QWidget* parent)
{
    m_picture2 = new QFrame(parent);
    m_picture2->setObjectName("Picture2");
    m_picture2->setFrameShape(QFrame::StyledPanel);
    m_picture2->setGeometry(0, kWindowHeight - 28, kWindowWidth, 28);
    watch(m_picture2, HelpTarget::StatusLine);
    m_statusLabel = new QLabel(m_picture2);
    m_statusLabel->setObjectName("StatusLabel");
    m_statusLabel->setGeometry(8, 4, kWindowWidth - 16, 20);
    watch(m_statusLabel, HelpTarget::StatusLine);
}

QMenu* Colors::fillMenu(QMenu* menu, const char* name, std::initializer_list<MenuEntry> entries,
                        void (Colors::*handler)(int))
{
    menu->setObjectName(name);
    int index = 0;
    for (const MenuEntry& entry : entries) {
        if (entry.submenu) {
            menu->addMenu(entry.submenu);
        } else if (entry.caption == nullptr) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(entry.caption);
            action->setObjectName(QString::fromLatin1(name) + QString::number(index));
            connect(action, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
        }
        ++index;
    }
    return menu;
}

void Colors::buildMenus()
{
    fillMenu(menuBar()->addMenu("&File"), "filemenu",
             {{"N&ew"}, {"&Open"}, {"&Save"}, {"Save Scheme &As"}, {}, {"Open &HTML"}, {"Save H&TML (head only)"}, {},
              {"E&xit"}},
             &Colors::filemenu_Click);

    QMenu* tags = fillMenu(new QMenu("&Copy As...", this), "tags",
                           {{"&Body Tag"}, {"&Font Color Tag"}, {"&Table Cell Background"}, {"&Raw Element"}},
                           &Colors::tags_Click);
    fillMenu(menuBar()->addMenu("&Edit"), "copymenu",
             {{"&Undo Color Change"}, {}, {nullptr, tags}, {"&Paste"}, {"&Clear Clipboard"}, {}, {"&Open in Notepad"}},
             &Colors::copymenu_Click);

    fillMenu(menuBar()->addMenu("S&chemes"), "schememenu",
             {{"&Add Current Scheme"}, {"&Remove Current Scheme"}, {}, {"Scheme &Path. . ."}},
             &Colors::schememenu_Click);

    QMenu* background = fillMenu(new QMenu("&Background Image", this), "bgmenu",
                                 {{"&Display on Background"}, {}, {"&Image. . ."}}, &Colors::bgmenu_Click);
    QMenu* lines = fillMenu(new QMenu("&Text Caption", this), "linemenu", {{"&Line One"}, {"&Line Two"}, {"&Line Three"}},
                            &Colors::linemenu_Click);
    QMenu* preview = fillMenu(new QMenu("&Preview Text Area", this), "prevmenu",
                              {{"&Title"}, {nullptr, lines}, {}, {"&Visited Link"}, {"&Unvisited Link"}, {"&Active Link"},
                               {}, {"&Reset Defaults"}},
                              &Colors::prevmenu_Click);
    fillMenu(menuBar()->addMenu("&Options"), "editmenu",
             {{"&Title in HTML..."}, {"&Include Title in HTML"}, {}, {nullptr, background}, {"&Preview Font Style..."},
              {nullptr, preview}, {}, {"&Revert to Defaults"}},
             &Colors::editmenu_Click);

    fillMenu(menuBar()->addMenu("&Help"), "helpmenu",
             {{"&How to Use"}, {"&View Readme (includes help)"}, {}, {"Show &Tool Tips"}, {}, {"&About. . ."}},
             &Colors::helpmenu_Click);

    m_undoItem = findChild<QAction*>("copymenu0");
    m_pasteItem = findChild<QAction*>("copymenu3");
    m_removeItem = findChild<QAction*>("schememenu1");
    m_includeTitleItem = findChild<QAction*>("editmenu1");
    m_displayItem = findChild<QAction*>("bgmenu0");
    m_toolTipsItem = findChild<QAction*>("helpmenu3");
    for (QAction* item : {m_includeTitleItem, m_displayItem, m_toolTipsItem})
        item->setCheckable(true);
}

// ---- Showing the state ----

void Colors::refresh()
{
    refreshPreview();
    refreshSelector();
    refreshSchemeList();
    refreshMenus();
    setTextIfChanged(m_statusLabel, platform::toQString(m_editor.status()));
    m_picture2->setVisible(m_editor.statusLineShown());
}

void Colors::refreshPreview()
{
    const ElementColours colours = m_editor.colours().tagColours();
    paintBack(m_backGround, colours[static_cast<int>(PreviewElement::DocumentBackground)]);
    m_backGround->setVisible(m_editor.backgroundShown());
    for (int line = 0; line < 4; ++line) {
        paintFore(m_prevText[line], colours[static_cast<int>(PreviewElement::DocumentText)]);
        setTextIfChanged(m_prevText[line],
                         platform::toQString(line == 3 ? m_editor.title() : m_editor.lineTexts()[line]));
    }
    for (int link = 0; link < 3; ++link) {
        paintFore(m_prevlab[link], colours[link]);
        setTextIfChanged(m_prevlab[link], platform::toQString(m_editor.linkTexts()[link]));
    }
    if (!m_editor.previewFont().empty()) {
        const QString family = platform::toQString(m_editor.previewFont());
        std::vector<QLabel*> labels(m_prevText.begin(), m_prevText.end());
        labels.insert(labels.end(), m_prevlab.begin(), m_prevlab.end());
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
    if (m_htmlText->toPlainText() != tag)
        m_htmlText->setPlainText(tag);
}

void Colors::refreshSelector()
{
    const ColourState& colours = m_editor.colours();
    const Rgb bars = colours.bars();
    for (int channel = 0; channel < 3; ++channel) {
        if (m_clr[channel]->value() != bars.channel(channel)) {
            const QSignalBlocker blocker(m_clr[channel]);
            m_clr[channel]->setValue(bars.channel(channel));
        }
        setTextIfChanged(m_box1[channel], platform::toQString(colours.readOuts()[channel]));
    }
    for (int box = 0; box < 4; ++box)
        paintBack(m_box[box], colours.boxColour(box));
    for (int element = 0; element < kElementCount; ++element)
        m_option1[element]->setChecked(element == colours.currentElement());
}

void Colors::refreshSchemeList()
{
    const auto& rows = m_editor.library().rows();
    bool same = m_list1->count() == static_cast<int>(rows.size());
    for (int row = 0; same && row < m_list1->count(); ++row)
        same = m_list1->itemText(row) == platform::toQString(rows[row].scheme.title);
    if (!same) {
        const QSignalBlocker blocker(m_list1);
        m_list1->clear();
        m_files->clear();
        for (const auto& row : rows) {
            m_list1->addItem(platform::toQString(row.scheme.title));
            m_files->addItem(QString::fromStdString(row.fileName));
        }
    }
    const int chosen = m_editor.chosenEntry() ? static_cast<int>(*m_editor.chosenEntry()) : -1;
    if (m_list1->currentIndex() != chosen) {
        const QSignalBlocker blocker(m_list1);
        m_list1->setCurrentIndex(chosen);
    }
}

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
    m_editor.colours().barChanged(index, value);
    refresh();
}

void Colors::Clr_GotFocus(int)
{
    refreshPreview();
}

void Colors::Option1_Click(int index)
{
    m_editor.colours().selectElement(index);
    refresh();
}

void Colors::prevlab_Click(int index)
{
    Option1_Click(index);
}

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

void Colors::Box_Click(int index)
{
    if (index < 3)
        m_clr[index]->setFocus();
    else
        Command2_Click();
}

void Colors::Command2_Click()
{
    m_editor.pick();
    refresh();
}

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

void Colors::SetColors_DragOver(int index)
{
    m_editor.swatchDragOver(index);
    refresh();
}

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

void Colors::filemenu_Click(int index)
{
    switch (index) {
    case 0: m_editor.newScheme(); break;
    case 1: m_editor.openScheme(); break;
    case 2: m_editor.save(); break;
    case 3: m_editor.saveAs(); break;
    case 5: m_editor.openHtml(); break;
    case 6: m_editor.saveHtml(); break;
    case 8: exitProgram(); return;
    default: break;
    }
    refresh();
}

void Colors::schememenu_Click(int index)
{
    switch (index) {
    case 0: m_editor.addScheme(); break;
    case 1: m_editor.removeScheme(); break;
    case 3: m_editor.schemePath(); break;
    default: break;
    }
    refresh();
}

void Colors::exitProgram()
{
    if (m_editor.exitCommand() == ExitOutcome::Stay) {
        refresh();
        return;
    }
    m_quitting = true;
    close();
}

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

void Colors::copymenu_Click(int index)
{
    switch (index) {
    case 0: m_editor.colours().undoColorChange(); break;
    case 3: m_editor.paste(); break;
    case 4: m_editor.clearClipboard(); break;
    case 6: m_editor.openInNotepad(); break;
    default: break;
    }
    refresh();
}

void Colors::tags_Click(int index)
{
    m_editor.copyAs(static_cast<CopyKind>(index));
}

// ---- Options and help ----

void Colors::editmenu_Click(int index)
{
    switch (index) {
    case 0: m_editor.titleInHtml(); break;
    case 1: m_editor.toggleIncludeTitle(); break;
    case 4: m_editor.previewFontStyle(); break;
    case 7: m_editor.revertToDefaults(); break;
    default: break;
    }
    refresh();
}

void Colors::bgmenu_Click(int index)
{
    if (index == 0)
        m_editor.toggleDisplayOnBackground();
    else if (index == 2)
        chooseBackgroundImage();
    refresh();
}

void Colors::chooseBackgroundImage()
{
    const std::optional<std::string> file = m_editor.askBackgroundImage();
    if (!file)
        return;
    const QPixmap picture(platform::toQString(*file));
    if (picture.isNull())
        return;
    m_picture1->setPixmap(picture);
    m_editor.imageLoaded();
    refresh();
}

void Colors::prevmenu_Click(int index)
{
    switch (index) {
    case 0: m_editor.titleInHtml(); break;
    case 3: m_editor.editPreviewText(PreviewText::VisitedLink); break;
    case 4: m_editor.editPreviewText(PreviewText::UnvisitedLink); break;
    case 5: m_editor.editPreviewText(PreviewText::ActiveLink); break;
    case 7: m_editor.resetDefaultTexts(); break;
    default: break;
    }
    refresh();
}

void Colors::linemenu_Click(int index)
{
    m_editor.editPreviewText(static_cast<PreviewText>(index));
    refresh();
}

void Colors::helpmenu_Click(int index)
{
    switch (index) {
    case 0: m_editor.howToUse(); break;
    case 1: m_editor.viewReadme(); break;
    case 3: m_editor.toggleToolTips(); break;
    case 5: m_editor.about(); break;
    default: break;
    }
    refresh();
}

// ---- Events of the controls ----

bool Colors::eventFilter(QObject* watched, QEvent* event)
{
    for (int channel = 0; channel < 3; ++channel) {
        if (watched != m_clr[channel])
            continue;
        if (event->type() == QEvent::FocusIn)
            Clr_GotFocus(channel);
        if (event->type() == QEvent::KeyPress) {
            const auto modifiers = static_cast<QKeyEvent*>(event)->modifiers();
            const bool held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            if (held)
                m_clr[channel]->setSingleStep(kHeldSmallChange);
        }
        if (event->type() == QEvent::KeyRelease)
            m_clr[channel]->setSingleStep(kSmallChange);
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == m_htmlText && event->type() == QEvent::KeyPress) {
        // Ctrl+Tab leaves a text box in every window; the box itself lets it pass unused.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier))
            return focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    }
    if (handleDrag(watched, event) || handleMouse(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The element a drop on this control colours, or -1 when it takes no drops.
static int dropElement(QObject* watched, const std::array<QLabel*, 3>& links, const std::array<QLabel*, 4>& texts,
                       const QLabel* background)
{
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
    const int swatch = data->data(kSwatchMime).toInt(&isNumber);
    return isNumber && swatch >= 0 && swatch < kSwatchCount ? swatch : -1;
}

bool Colors::handleDrag(QObject* watched, QEvent* event)
{
    const int element = dropElement(watched, m_prevlab, m_prevText, m_label1);
    if (element < 0)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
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

bool Colors::coveredByWatchedChild(QWidget* widget, const QPoint& position) const
{
    for (QWidget* child = widget->childAt(position); child && child != widget; child = child->parentWidget()) {
        if (m_helpTargets.contains(child))
            return true;
    }
    return false;
}

void Colors::showHelp(HelpTarget target)
{
    m_editor.pointerOver(target);
    setTextIfChanged(m_statusLabel, platform::toQString(m_editor.status()));
}

void Colors::startSwatchDrag(int swatch)
{
    m_pressedSwatch = -1;
    SetColors_DragOver(swatch);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kSwatchMime, QByteArray::number(swatch));
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// The labels and blocks take clicks as the buttons do.
void Colors::clickControl(QObject* watched)
{
    for (int link = 0; link < 3; ++link) {
        if (watched == m_prevlab[link])
            prevlab_Click(link);
    }
    if (std::find(m_prevText.begin(), m_prevText.end(), watched) != m_prevText.end())
        PrevText_Click();
    if (watched == m_label1)
        Label1_Click();
    for (int box = 0; box < 4; ++box) {
        if (watched == m_box[box])
            Box_Click(box);
    }
}

bool Colors::handleMouse(QObject* watched, QEvent* event)
{
    const auto target = m_helpTargets.find(watched);
    if (target == m_helpTargets.end())
        return false;
    const auto swatchAt = std::find(m_setColors.begin(), m_setColors.end(), watched);
    const int swatch = swatchAt == m_setColors.end() ? -1 : static_cast<int>(swatchAt - m_setColors.begin());
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint position = move->position().toPoint();
        // While the pressed swatch is held, its drag's status text stays.
        if (swatch >= 0 && swatch == m_pressedSwatch && (move->buttons() & Qt::LeftButton)) {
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
        if (swatch >= 0 && press->button() == Qt::LeftButton) {
            m_pressedSwatch = swatch;
            m_dragStart = press->position().toPoint();
            SetColors_MouseDown(swatch);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressedSwatch = -1;
        if (*target == HelpTarget::TagBox)
            showHelp(HelpTarget::TagBox);
        else
            clickControl(watched);
        return false;
    case QEvent::MouseButtonDblClick:
        if (watched == m_label1)
            Label1_DblClick();
        return false;
    default:
        return false;
    }
}

} // namespace pigmentry
