/*
 * Builds and runs the fixed-size main window for the five <BODY> colours: background, text, link,
 * active link and visited link. Each target gets a bar and a text box per channel, a colour-name
 * combo, a hex label, a palette button and its own part of the example area. Bar moves reach
 * m_targets through valueChanged, and an event filter turns focus loss on bars, boxes and combos
 * into LostFocus calls to m_targets. The public setters change one target's controls, and
 * m_targets is built on the window itself. Menu, copy, palette and quit actions go to m_commands,
 * which also decides whether the window may close.
 */
#include "colourpickers/tintsmith/windows/frmMain.h"

#include "colourpickers/tintsmith/logic/ColourNames.h"
#include "colourpickers/tintsmith/windows/frmAbout.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace tintsmith {
namespace {

// 8475 x 5310 twips.
constexpr int kWindowWidth = 565;
constexpr int kWindowHeight = 354;

// Names and captions for one colour target. The rows are read by targetIndex, so their order must
// match it, and buildPalettePage's handler list must follow the same order.
struct TargetNames {
    const char* boxPrefix;
    const char* combo;
    const char* hexLabel;
    const char* rowCaption;
    const char* choiceButton;
    const char* choiceCaption;
    // The start of each control's accessible name; joined with the lower-cased channel it gives,
    // for example, "Active link green".
    const char* spokenName;
};

const TargetNames kTargetNames[kTargetCount] = {
    {"txtBG", "NSCOLORSCombo", "lblBGCOLOR1", "Background (BGCOLOR) : ", "cmdBGCHOICE", "Choose Background Colour",
     "Background"},
    {"txtTEXT", "NSTEXTCOLORSCombo", "lblTEXT1", "Text (TEXT) : ", "cmdTEXTCHOICE", "Choose Text Colour", "Text"},
    {"txtLINK", "NSLINKCOLORSCombo", "lblLINK1", "Link Text (LINK) : ", "cmdLINKCHOICE", "Choose Link Colour", "Link"},
    {"txtALINK", "NSALINKCOLORSCombo", "lblALINK1", "Active Link (ALINK) : ", "cmdALINKCHOICE",
     "Choose Active Link Colour", "Active link"},
    {"txtVLINK", "NSVLINKCOLORSCombo", "lblVLINK1", "Visited Link (VLINK) : ", "cmdVLINKCHOICE",
     "Choose Visited Link Colour", "Visited link"},
};

// Indexed by channel number 0 to 2, the same number buildSliderPage casts to Channel, so the order
// red, green, blue must match that enum.
const char* const kChannelNames[3] = {"Red", "Green", "Blue"};
const char* const kBarNames[3] = {"HScrollR", "HScrollG", "HScrollB"};
// The channel frames' caption colours: red, dark green, blue.
const char* const kChannelTitleColours[3] = {"#FF0000", "#008000", "#0000FF"};

QColor windowsColour(std::uint32_t colourNumber)
{
    return QColor(platform::redOf(colourNumber), platform::greenOf(colourNumber), platform::blueOf(colourNumber));
}

QGroupBox* channelFrame(int channel, QWidget* parent)
{
    auto* frame = new QGroupBox(QString::fromLatin1(kChannelNames[channel]), parent);
    // The selector matches only group-box titles, so the bars and boxes inside the frame keep
    // their normal colours.
    frame->setStyleSheet(
        QStringLiteral("QGroupBox::title { color: %1; }").arg(QLatin1String(kChannelTitleColours[channel])));
    return frame;
}

// The example area's frame: four grey lines of width 4.
class ExampleArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 4));
        // A 4-pixel pen straddles the outline it draws, so insetting by 2 on each side keeps the
        // whole line inside the widget.
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
    }
};

// Works on a copy of the widget's palette and sets it back, so every other role keeps its current
// colour.
void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

// m_commands is given m_targets, which holds only if m_targets is declared earlier in the class,
// because members are initialised in declaration order. The controls do not exist until
// buildWindow runs at the end.
frmMain::frmMain(Services services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_targets(*this)
    , m_commands(m_targets, services.dialogs, services.clipboard)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tagvault Tintsmith v3.0"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    // The small dialog font the window was laid out for.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    buildWindow();
}

frmMain::~frmMain() = default;

// Main calls this before show, so the window appears already centred. Defaults come first, then
// the five combos get their names, then the changed flag is cleared, and a scheme named on the
// command line is handed over last.
void frmMain::Form_Load(const std::string& commandLine)
{
    centreOnScreen();
    m_targets.SetDefaults();
    FillBgCombo();
    FillTextCombo();
    FillLinkCombo();
    FillAlinkCombo();
    FillVlinkCombo();
    // Clearing the flag after the fills keeps the set-up itself from marking the scheme as
    // changed.
    m_targets.setSchemeChanged(false);
    m_commands.loadCommandLineScheme(commandLine);
}

// Reached through SingleInstance::activationRequested. A minimised window needs showNormal first,
// because raise and activateWindow alone leave it minimised.
void frmMain::bringForward()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void frmMain::cmdCopy_Click()
{
    // Auto-exclusive radio buttons in one group box, so at most one is checked; with neither
    // checked, nothing is copied.
    if (btnOption[0]->isChecked())
        m_commands.CopyBodyTag();
    else if (btnOption[1]->isChecked())
        m_commands.CopyStyleSheet();
}

void frmMain::cmdDefault_Click()
{
    m_targets.resetDefaults();
    // A reset also puts the copy choice back to normal HTML.
    btnOption[0]->setChecked(true);
}

void frmMain::cmdQuit_Click()
{
    // Quit and File > Exit both come here, so both ask m_commands before closing.
    leave();
}
void frmMain::mnuOpen_Click()
{
    m_commands.openCommand();
}
void frmMain::mnuSave_Click()
{
    m_commands.saveCommand();
}

void frmMain::mnuAbout_Click()
{
    // Modal for the user, yet the call returns at once, so nothing waits on the box.
    auto* about = new frmAbout(m_services, this);
    // The box deletes itself when closed; until then the main window is its parent.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
}

void frmMain::cmdBGCHOICE_Click()
{
    m_commands.chooseColour(ColourTarget::Background);
}
void frmMain::cmdTEXTCHOICE_Click()
{
    m_commands.chooseColour(ColourTarget::Text);
}
void frmMain::cmdLINKCHOICE_Click()
{
    m_commands.chooseColour(ColourTarget::Link);
}
void frmMain::cmdALINKCHOICE_Click()
{
    m_commands.chooseColour(ColourTarget::Alink);
}
void frmMain::cmdVLINKCHOICE_Click()
{
    m_commands.chooseColour(ColourTarget::Vlink);
}

// Left empty so that Escape, which QDialog maps to reject, does not close the window; only Quit,
// Exit or the title bar's close can.
void frmMain::reject() { }

void frmMain::closeEvent(QCloseEvent* event)
{
    // The title bar's close asks the same question as Quit.
    if (!m_leaving && !m_commands.mayLeave()) {
        event->ignore();
        return;
    }
    m_leaving = true;
    event->accept();
}

// Finds the watched object by searching the bar, box and combo tables row by row. A focus loss can
// come from any of them, while a left-button release only matters on the three link labels. The
// event is always passed on, so the control still gets it.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (reactsToLostFocus(event)) {
        for (ColourTarget target : kAllTargets) {
            const int row = targetIndex(target);
            for (Channel channel : kAllChannels) {
                // m_bars is indexed channel first and m_boxes target first, matching how
                // buildSliderPage and buildValuesPage fill them.
                if (watched == m_bars[channelIndex(channel)][row])
                    HScroll_LostFocus(target);
                if (watched == m_boxes[row][channelIndex(channel)])
                    channelBox_LostFocus(target, channel);
            }
            if (watched == m_combos[row])
                colourCombo_LostFocus(target);
        }
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblExampleLink)
            lblExample_Click(ColourTarget::Link);
        else if (watched == lblExampleAlink)
            lblExample_Click(ColourTarget::Alink);
        else if (watched == lblExampleVlink)
            lblExample_Click(ColourTarget::Vlink);
    }
    return QDialog::eventFilter(watched, event);
}

bool frmMain::reactsToLostFocus(const QEvent* event) const
{
    // For example, tabbing out of a box is TabFocusReason and reaches m_targets, while opening a
    // combo's drop-down is PopupFocusReason and does not.
    if (event->type() != QEvent::FocusOut)
        return false;
    // A combo's own list, the menu bar or another window taking focus is not leaving the control.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason;
}

void frmMain::setBoxText(ColourTarget target, Channel channel, const std::string& text)
{
    m_boxes[targetIndex(target)][channelIndex(channel)]->setText(platform::toQString(text));
}

void frmMain::setHexCaption(ColourTarget target, const std::string& caption)
{
    m_hexLabels[targetIndex(target)]->setText(platform::toQString(caption));
}

// Background sets the Window role of all ten example labels, which fill their own backgrounds.
// Text colours the seven plain labels, and each link colour reaches only its own label.
void frmMain::setExampleColour(ColourTarget target, std::uint32_t colourNumber)
{
    const QColor colour = windowsColour(colourNumber);
    switch (target) {
    case ColourTarget::Background:
        for (QLabel* label : lblExampleText)
            setRole(label, QPalette::Window, colour);
        for (QLabel* label : {lblExampleLink, lblExampleAlink, lblExampleVlink})
            setRole(label, QPalette::Window, colour);
        break;
    case ColourTarget::Text:
        for (QLabel* label : lblExampleText)
            setRole(label, QPalette::WindowText, colour);
        break;
    case ColourTarget::Link:
        setRole(lblExampleLink, QPalette::WindowText, colour);
        break;
    case ColourTarget::Alink:
        setRole(lblExampleAlink, QPalette::WindowText, colour);
        break;
    case ColourTarget::Vlink:
        setRole(lblExampleVlink, QPalette::WindowText, colour);
        break;
    }
}

// A bar already at that value emits nothing, so only a real change reaches barChanged.
void frmMain::setBarValue(ColourTarget target, Channel channel, int value)
{
    // A bar that moves emits valueChanged at once, which comes back through HScroll_Change.
    m_bars[channelIndex(channel)][targetIndex(target)]->setValue(value);
}

void frmMain::showComboEntry(ColourTarget target, int index)
{
    m_combos[targetIndex(target)]->setCurrentIndex(index);
}

// Reached on each valueChanged. With tracking off, a drag reports once on release, while arrows,
// page clicks and keys report every step.
void frmMain::HScroll_Change(ColourTarget target, Channel channel, int value)
{
    m_targets.barChanged(target, channel, value);
}

void frmMain::HScroll_LostFocus(ColourTarget target)
{
    m_targets.barLostFocus(target);
}

void frmMain::channelBox_LostFocus(ColourTarget target, Channel channel)
{
    const QLineEdit* box = m_boxes[targetIndex(target)][channelIndex(channel)];
    // The box's text is sent as typed, once on leaving the box, not on each keystroke.
    m_targets.boxLostFocus(target, channel, platform::fromQString(box->text()));
}

void frmMain::colourCombo_LostFocus(ColourTarget target)
{
    // CurrentCombo is also set here, so it points at the last combo that lost focus, not only at
    // the one last filled.
    CurrentCombo = m_combos[targetIndex(target)];
    m_targets.comboLostFocus(target, CurrentCombo->currentIndex());
}

void frmMain::lblExample_Click(ColourTarget link)
{
    m_commands.exampleLinkClick(link);
}

// Fills whichever combo CurrentCombo points at, so each Fill...Combo sets it first. Every combo
// lists colourNameList in the same order, so an index means the same colour in all five. Nothing
// is cleared first, so a second call on one combo adds the names again.
void frmMain::FillColourCombo()
{
    for (const ColourNameEntry& entry : colourNameList())
        CurrentCombo->addItem(platform::toQString(entry.name));
    CurrentCombo->setCurrentIndex(kDefaultColourEntry);
}

void frmMain::FillBgCombo()
{
    CurrentCombo = m_combos[targetIndex(ColourTarget::Background)];
    FillColourCombo();
}

void frmMain::FillTextCombo()
{
    CurrentCombo = m_combos[targetIndex(ColourTarget::Text)];
    FillColourCombo();
}

void frmMain::FillLinkCombo()
{
    CurrentCombo = m_combos[targetIndex(ColourTarget::Link)];
    FillColourCombo();
}

void frmMain::FillAlinkCombo()
{
    CurrentCombo = m_combos[targetIndex(ColourTarget::Alink)];
    FillColourCombo();
}

void frmMain::FillVlinkCombo()
{
    CurrentCombo = m_combos[targetIndex(ColourTarget::Vlink)];
    FillColourCombo();
}

void frmMain::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Uses the screen's full geometry. Example: on 1366 x 768 the 565 x 354 window goes to (400,
    // 207), with the half pixel dropped.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// When m_commands refuses, the window stays open. m_leaving is set before close, so closeEvent
// accepts without asking mayLeave a second time.
void frmMain::leave()
{
    if (!m_commands.mayLeave())
        return;
    m_leaving = true;
    close();
}

// The menu bar goes in through setMenuBar so it sits above the content with no margins. Inside
// content, every control is placed at fixed pixel positions rather than in layouts, which suits
// the fixed window size.
void frmMain::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    buildMenus(menuBar);

    auto* content = new QWidget(this);
    layout->addWidget(content);

    buildAttributesFrame(content)->setGeometry(8, 4, 240, 140);
    buildExampleArea(content)->setGeometry(8, 208, 440, 116);

    buildTabs(content);
    buildCopyOptions(content);
    buildCommandButtons(content);
}

void frmMain::buildTabs(QWidget* content)
{
    tabChoice = new QTabWidget(content);
    tabChoice->setObjectName(QStringLiteral("tabChoice"));
    tabChoice->setGeometry(256, 4, 301, 198);
    tabChoice->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    tabChoice->addTab(buildSliderPage(), QStringLiteral("&Slider Controls"));
    tabChoice->addTab(buildValuesPage(), QStringLiteral("&Values/Names"));
    tabChoice->addTab(buildPalettePage(), QStringLiteral("&Palette choices"));
    tabChoice->setCurrentIndex(0);
}

void frmMain::buildCopyOptions(QWidget* content)
{
    auto* copyAs = new QGroupBox(QStringLiteral("Copy code as ..."), content);
    copyAs->setGeometry(8, 146, 240, 56);
    const char* const optionCaptions[2] = {"N&ormal HTML code", "S&tyle Sheet code"};
    for (int i = 0; i < 2; ++i) {
        btnOption[i] = new QRadioButton(QString::fromLatin1(optionCaptions[i]), copyAs);
        // Both buttons share the name btnOption and are told apart by their Index property, as are
        // the plain example labels and each channel's bars.
        btnOption[i]->setObjectName(QStringLiteral("btnOption"));
        btnOption[i]->setProperty("Index", i);
        btnOption[i]->setGeometry(8, 16 + i * 19, 224, 19);
    }
    btnOption[0]->setChecked(true);
}

void frmMain::buildCommandButtons(QWidget* content)
{
    struct Command {
        QPushButton* frmMain::*button;
        const char* caption;
        const char* name;
        void (frmMain::*handler)();
    };
    const Command commands[] = {
        {&frmMain::cmdCopy, "&Copy Code", "cmdCopy", &frmMain::cmdCopy_Click},
        {&frmMain::cmdDefault, "Reset &Defaults", "cmdDefault", &frmMain::cmdDefault_Click},
        {&frmMain::cmdQuit, "&Quit", "cmdQuit", &frmMain::cmdQuit_Click},
    };
    // The buttons stack 38 pixels apart from y 212: Copy at 212, Reset at 250, Quit at 288.
    int y = 212;
    for (const Command& command : commands) {
        auto* button = new QPushButton(QString::fromLatin1(command.caption), content);
        button->setObjectName(QString::fromLatin1(command.name));
        button->setGeometry(456, y, 101, 30);
        connect(button, &QPushButton::clicked, this, command.handler);
        // The member pointer lets one loop store each button in its own field.
        this->*command.button = button;
        y += 38;
    }
    // As the dialog's default button, Copy answers Enter pressed elsewhere in the window.
    cmdCopy->setDefault(true);
}

QWidget* frmMain::buildAttributesFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(QStringLiteral("<BODY ...> Attributes"), parent);
    for (ColourTarget target : kAllTargets) {
        const int row = targetIndex(target);
        const TargetNames& names = kTargetNames[row];
        auto* caption = new QLabel(QString::fromLatin1(names.rowCaption), frame);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Rows are 23 pixels apart from y 20, so the visited-link row, index 4, sits at y 112.
        caption->setGeometry(2, 20 + row * 23, 148, 21);

        QLabel* hex = new QLabel(frame);
        hex->setObjectName(QString::fromLatin1(names.hexLabel));
        // makeValueLabel gets the caption without its outer blanks, for example "Text (TEXT) :".
        platform::makeValueLabel(*hex, caption->text().trimmed());
        hex->setAlignment(Qt::AlignCenter);
        hex->setFrameShape(QFrame::Box);
        // Without autoFillBackground, the white Window role would not be painted behind the hex
        // text.
        hex->setAutoFillBackground(true);
        setRole(hex, QPalette::Window, Qt::white);
        setRole(hex, QPalette::WindowText, Qt::black);
        hex->setGeometry(152, 20 + row * 23, 80, 21);
        caption->setBuddy(hex);
        m_hexLabels[row] = hex;
    }
    return frame;
}

QWidget* frmMain::buildExampleArea(QWidget* parent)
{
    auto* area = new ExampleArea(parent);
    auto* lines = new QVBoxLayout(area);
    lines->setContentsMargins(7, 7, 7, 7);
    lines->setSpacing(0);
    makeExampleLabels(area);

    // Four lines: the main text alone, then for each link kind a plain label, the underlined link
    // and another plain label.
    const std::array<std::vector<QLabel*>, 4> rows = {{
        {lblExampleText[0]},
        {lblExampleText[1], lblExampleLink, lblExampleText[2]},
        {lblExampleText[3], lblExampleAlink, lblExampleText[4]},
        {lblExampleText[5], lblExampleVlink, lblExampleText[6]},
    }};
    for (const auto& row : rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        for (QLabel* label : row) {
            // Blanks between the words, as the labels stood a little apart.
            label->setContentsMargins(0, 0, 4, 0);
            // The last label of each line takes the stretch, so the words before it keep their
            // natural width and sit together on the left.
            line->addWidget(label, label == row.back() ? 1 : 0);
        }
        lines->addLayout(line);
    }
    return area;
}

void frmMain::makeExampleLabels(QWidget* area)
{
    QFont exampleFont(QStringLiteral("Times New Roman"), 12);
    exampleFont.setStyleHint(QFont::Serif);
    QFont linkFont = exampleFont;
    linkFont.setUnderline(true);
    // In reading order: a text label has its index in the text array, a link label its member.
    struct ExampleLabel {
        const char* caption;
        int textIndex;
        QLabel* frmMain::*link;
        const char* linkName;
    };
    // Plain labels use text indexes 0 to 6, which must stay within lblExampleText. The link rows
    // carry -1, which is never read because their link member is set.
    const ExampleLabel labels[] = {
        {" This is how the main text will look", 0, nullptr, nullptr},
        {" The", 1, nullptr, nullptr},
        {"Link Text", -1, &frmMain::lblExampleLink, "lblExampleLink"},
        {"will be this colour", 2, nullptr, nullptr},
        {" The", 3, nullptr, nullptr},
        {"Active Link", -1, &frmMain::lblExampleAlink, "lblExampleAlink"},
        {"will be this colour", 4, nullptr, nullptr},
        {" The", 5, nullptr, nullptr},
        {"Visited Link", -1, &frmMain::lblExampleVlink, "lblExampleVlink"},
        {" will be this colour", 6, nullptr, nullptr},
    };
    for (const ExampleLabel& row : labels) {
        auto* label = new QLabel(QString::fromLatin1(row.caption), area);
        label->setObjectName(row.link ? QString::fromLatin1(row.linkName) : QStringLiteral("lblExampleText"));
        if (!row.link)
            label->setProperty("Index", row.textIndex);
        label->setFont(row.link ? linkFont : exampleFont);
        label->setAutoFillBackground(true);
        // Expanding vertically lets the four lines share the area's height.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        if (row.link) {
            label->setCursor(Qt::PointingHandCursor);
            // Only the link labels get the filter, for the click handling in eventFilter, and the
            // hand cursor shows that they can be clicked.
            label->installEventFilter(this);
            this->*row.link = label;
        } else {
            lblExampleText[row.textIndex] = label;
        }
    }
}

// Builds three channel frames of five bars each and fills m_bars as [channel][row]. Each lambda
// carries its own target and channel, so HScroll_Change needs no lookup.
QWidget* frmMain::buildSliderPage()
{
    auto* page = new QWidget;
    for (int channel = 0; channel < 3; ++channel) {
        QGroupBox* frame = channelFrame(channel, page);
        // The frames sit 97 pixels apart, at x 4, 101 and 198, inside the 301-pixel tab.
        frame->setGeometry(4 + channel * 97, 4, 93, 166);
        for (ColourTarget target : kAllTargets) {
            const int row = targetIndex(target);
            auto* bar = new QScrollBar(Qt::Horizontal, frame);
            bar->setObjectName(QString::fromLatin1(kBarNames[channel]));
            bar->setProperty("Index", row);
            bar->setAccessibleName(QStringLiteral("%1 %2").arg(QString::fromLatin1(kTargetNames[row].spokenName),
                                                               QString::fromLatin1(kChannelNames[channel]).toLower()));
            // The range covers one byte per channel; a page click moves the value by 5.
            bar->setRange(0, 255);
            bar->setSingleStep(1);
            bar->setPageStep(5);
            // Like the bars this window always had: a dragged thumb counts once it is let go.
            bar->setTracking(false);
            // Right and End go up, as on every horizontal bar; Qt's scroll bars turn the keys round.
            bar->setInvertedControls(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            bar->setGeometry(8, 24 + row * 28, 77, 18);
            // The filter serves focus loss only, since value changes arrive through valueChanged.
            bar->installEventFilter(this);
            const Channel channelValue = static_cast<Channel>(channel);
            connect(bar, &QScrollBar::valueChanged, this,
                    [this, target, channelValue](int value) { HScroll_Change(target, channelValue, value); });
            m_bars[channel][row] = bar;
        }
    }
    return page;
}

// Fills m_boxes as [row][channel] and m_combos by row. A box's object name joins the prefix and
// channel, for example txtALINK and Green give txtALINKGreen.
QWidget* frmMain::buildValuesPage()
{
    auto* page = new QWidget;
    for (int channel = 0; channel < 3; ++channel) {
        QGroupBox* frame = channelFrame(channel, page);
        // The frames sit at x 4, 58 and 112, each 50 wide, so they end at 162, just before the
        // names frame at 166.
        frame->setGeometry(4 + channel * 54, 4, 50, 166);
        for (ColourTarget target : kAllTargets) {
            const int row = targetIndex(target);
            const TargetNames& names = kTargetNames[row];
            auto* box = new QLineEdit(frame);
            box->setObjectName(QString::fromLatin1(names.boxPrefix) + QString::fromLatin1(kChannelNames[channel]));
            box->setAccessibleName(
                QStringLiteral("%1 %2 value")
                    .arg(QString::fromLatin1(names.spokenName), QString::fromLatin1(kChannelNames[channel]).toLower()));
            box->setAlignment(Qt::AlignCenter);
            box->setGeometry(7, 22 + row * 28, 36, 22);
            box->installEventFilter(this);
            m_boxes[row][channel] = box;
        }
    }

    auto* names = new QGroupBox(QStringLiteral("Colour Names"), page);
    names->setGeometry(166, 4, 127, 166);
    for (ColourTarget target : kAllTargets) {
        const int row = targetIndex(target);
        auto* combo = new QComboBox(names);
        combo->setObjectName(QString::fromLatin1(kTargetNames[row].combo));
        combo->setAccessibleName(QString::fromLatin1(kTargetNames[row].spokenName) + QStringLiteral(" colour name"));
        combo->setMaxVisibleItems(16);
        // The open list may be wider than the 115-pixel combo, so long colour names fit.
        combo->view()->setMinimumWidth(170);
        combo->setGeometry(6, 22 + row * 28, 115, 22);
        combo->installEventFilter(this);
        m_combos[row] = combo;
    }
    return page;
}

QWidget* frmMain::buildPalettePage()
{
    auto* page = new QWidget;
    using Handler = void (frmMain::*)();
    // Listed in kTargetNames order, so row i's button calls the chooser for that row's target.
    const Handler handlers[kTargetCount] = {&frmMain::cmdBGCHOICE_Click, &frmMain::cmdTEXTCHOICE_Click,
                                            &frmMain::cmdLINKCHOICE_Click, &frmMain::cmdALINKCHOICE_Click,
                                            &frmMain::cmdVLINKCHOICE_Click};
    for (int row = 0; row < kTargetCount; ++row) {
        auto* button = new QPushButton(QString::fromLatin1(kTargetNames[row].choiceCaption), page);
        button->setObjectName(QString::fromLatin1(kTargetNames[row].choiceButton));
        button->setGeometry(28, 12 + row * 31, 240, 26);
        connect(button, &QPushButton::clicked, this, handlers[row]);
    }
    return page;
}

void frmMain::buildMenus(QMenuBar* menuBar)
{
    struct MenuItem {
        QAction* frmMain::*item;
        const char* caption;
        const char* name;
        const char* shortcut;
        void (frmMain::*handler)();
    };
    const MenuItem fileItems[] = {
        {&frmMain::mnuOpen, "&Open colour scheme", "mnuOpen", "Ctrl+O", &frmMain::mnuOpen_Click},
        {&frmMain::mnuSave, "&Save colour scheme as ...", "mnuSave", "Ctrl+S", &frmMain::mnuSave_Click},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {&frmMain::mnuExit, "E&xit", "mnuExit", nullptr, &frmMain::cmdQuit_Click},
    };
    // Stores each action through its member pointer, so one lambda serves both the File items and
    // About.
    const auto add = [this](QWidget* menu, const MenuItem& row) {
        auto* action = new QAction(QString::fromLatin1(row.caption), menu);
        action->setObjectName(QString::fromLatin1(row.name));
        if (row.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            // The shortcuts work wherever the focus is in the window.
            addAction(action);
        }
        connect(action, &QAction::triggered, this, row.handler);
        menu->addAction(action);
        this->*row.item = action;
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    for (const MenuItem& row : fileItems) {
        // A row with a null item stands for the separator between Save and Exit.
        if (row.item)
            add(file, row);
        else
            file->addSeparator();
    }
    // Added straight to the menu bar, About is a top-level entry that triggers at once, with no
    // menu under it.
    add(menuBar, {&frmMain::mnuAbout, "&About", "mnuAbout", nullptr, &frmMain::mnuAbout_Click});
}

} // namespace tintsmith
