/*
 * Builds the main window's widgets at fixed pixel positions, connects each control's signal to a
 * MessageEditor step, and after each step copies the editor's state back into the controls through
 * refresh. While refresh writes to the controls, m_refreshing is set, so the change signals those
 * writes raise are not sent back to the editor. Save and open go to MessageDocuments, and Compile
 * and Preview go to OutputCommands, first through a notice window whenever LinksNotice asks for
 * one. The settings, author and notice windows are made on first use and held in guarded pointers.
 * They are closed together when the program ends, whether by Quit or by the close box.
 */
#include "statusbarbuilder/windows/txtNetscape.h"

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/OptionsSettings.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TextHelpers.h"
#include "statusbarbuilder/logic/TickerlyIni.h"
#include "statusbarbuilder/windows/Author.h"
#include "statusbarbuilder/windows/Options.h"
#include "statusbarbuilder/windows/Pictures.h"
#include "statusbarbuilder/windows/Services.h"
#include "statusbarbuilder/windows/SingleLineValidator.h"
#include "statusbarbuilder/windows/WindowPlacement.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtText.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace statusbarbuilder {

using platform::fromQString;
using platform::toQString;

namespace {

// 6465 x 6660 twips at 15 twips a pixel.
constexpr int kWindowWidth = 431;
constexpr int kWindowHeight = 444;

// The label is always 18 pixels high; addSliderRow passes a width of 0 and resizes the label once
// its text has been measured.
QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 18);
    return label;
}

// These lists are never shown; refresh fills them row for row with List1, so row n of each holds a
// field of message n.
QListWidget* hiddenList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->hide();
    return list;
}

// Where the handle's centre stands, in the slider's own coordinates, when it shows `value`.
int handleCentre(const QSlider& slider, int value)
{
    // The option is filled by hand with the given value as both position and value, so the caller
    // learns where the handle would sit at any value without moving the slider.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    // This follows QSlider's own rule: a right-to-left layout flips a horizontal slider, and
    // inverted appearance flips it back.
    option.upsideDown = slider.invertedAppearance() != (option.direction == Qt::RightToLeft);
    // The horizontal flag is set unconditionally, so the result holds only for horizontal sliders,
    // which is the only kind addSliderRow makes.
    option.state |= QStyle::State_Horizontal;
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    return handle.center().x();
}

// The width a seconds box needs to show its longest value whole, with the line edit's frame, its
// two-pixel margins beside the text and the cursor after it.
int widestSecondsBoxWidth(const QLineEdit& box)
{
    const QFontMetrics metrics(box.font());
    int widest = 0;
    // Every value is measured, not just the largest, because in a proportional font a shorter
    // string of wide digits can be wider than a longer one.
    for (int value = 0; value <= MessageEditor::kSliderMaximum; ++value)
        widest = std::max(widest, metrics.horizontalAdvance(toQString(MessageEditor::secondsText(value))));
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    // The state matches the real box, which is read-only and sunken, so styles that size these
    // differently give the same width.
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QMargins text = box.textMargins();
    // For example, a widest text of 30 pixels with zero text margins gives 30 + 4 + 1 = 35 pixels
    // of contents, and sizeFromContents then adds the frame.
    const QSize contents(widest + 2 * 2 + 1 + text.left() + text.right(), metrics.height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

// The pointer to member picks which Message field fills the list. All the texts are gathered first
// and added in one call; clearing drops the current row, which refresh sets again afterwards.
void fillList(QListWidget* list, const std::vector<Message>& messages, std::string Message::*field)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(messages.size()));
    for (const Message& message : messages)
        texts << toQString(message.*field);
    list->clear();
    list->addItems(texts);
}

} // namespace

// The header declares m_editor before m_documents, so the editor already exists when m_documents
// takes a reference to it.
txtNetscape::txtNetscape(ProgramContext& context, TickerlyIni& ini, Services& services, std::string helpFile,
                         QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_ini(ini)
    , m_services(services)
    , m_helpFile(std::move(helpFile))
    , m_editor(context, ini, services.dialogs)
    , m_documents(context, ini, services.dialogs, m_editor)
    , m_output(context, services.dialogs, services.clipboard, services.launcher, services.dde, services.pump)
    , m_notice(ini)
{
    setObjectName(QStringLiteral("txtNetscape"));
    setWindowTitle(QStringLiteral("Tickerly"));
    // The size is fixed because every control is placed by absolute geometry and would not follow
    // a resize.
    setFixedSize(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    // Qt's Tab order follows the order widgets are created, so these calls also set the keyboard
    // order across the window.
    buildToolbar();
    buildEntryControls();
    buildStyleFrame();
    buildOrderFrame();
    buildLinksFrame();

    Picture5 = new QLabel(this);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    // The banner fills the strip below the links frame, which ends at 318 + 66 = 384.
    Picture5->setGeometry(4, 388, kWindowWidth - 8, 52);
    Picture5->setPixmap(bannerPicture(kWindowWidth - 8, 52));
    // The filter catches mouse releases on the banner for Picture5_MouseUp.
    Picture5->installEventFilter(this);

    // This is the default modal opener; setModalOptionsOpener can replace it.
    m_modalOptions = [this] {
        Options& options = openOptions();
        options.exec();
    };
    // The editor reaches SaveFile and OpenFile through this window's DocumentActions, and both go
    // on to m_documents.
    m_editor.setDocumentActions(this);
    // Signals are connected only after every widget exists, because the connect calls dereference
    // all the widget members.
    connectControls();

    // Form_Load
    centreOnScreen(*this);
    // The editor loads first so the first refresh shows the loaded state; m_refreshing keeps that
    // refresh from feeding back through the signals just connected.
    m_editor.Form_Load();
    ShowBrowserIcon(m_context.BrowserFile);
    refresh();
}

txtNetscape::~txtNetscape() = default;

void txtNetscape::buildToolbar()
{
    // button points at the member that receives the new widget.
    struct Tool {
        QToolButton** button;
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    };
    const Tool tools[] = {
        {&butPreview, "butPreview", "&Preview", QStyle::SP_ComputerIcon},
        {&butNew, "butNew", "&New", QStyle::SP_FileIcon},
        {&ButOpen, "ButOpen", "&Open", QStyle::SP_DialogOpenButton},
        {&butSave, "butSave", "&Save", QStyle::SP_DialogSaveButton},
        {&ButCompile, "ButCompile", "&Compile", QStyle::SP_ArrowForward},
        {&butOptions, "butOptions", "&Options", QStyle::SP_FileDialogDetailedView},
        {&ButQuit, "ButQuit", "&Quit", QStyle::SP_DialogCloseButton},
        {&ButHelp, "ButHelp", "&Help", QStyle::SP_DialogHelpButton},
    };
    // Each button is 52 pixels wide with a step of 53, so the eighth button ends at 4 + 7 × 53 +
    // 52 = 427, inside the 431-pixel window.
    int x = 4;
    for (const Tool& tool : tools) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setText(QString::fromLatin1(tool.caption));
        button->setIcon(style()->standardIcon(tool.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setGeometry(x, 2, 52, 44);
        // The accessible name drops the mnemonic marker, so "&Preview" becomes "Preview".
        button->setAccessibleName(QString::fromLatin1(tool.caption).remove(QLatin1Char('&')));
        *tool.button = button;
        x += 53;
    }
}

void txtNetscape::buildEntryControls()
{
    // command is a pointer to the MessageEditor step the button runs.
    struct Edit {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (MessageEditor::*command)();
    };
    const Edit edits[] = {
        {&ButAdd, "ButAdd", "Add", &MessageEditor::ButAdd_Click},
        {&butRemoveItem, "butRemoveItem", "Remove", &MessageEditor::butRemoveItem_Click},
        {&butUpdate, "butUpdate", "Update", &MessageEditor::butUpdate_Click},
        {&ButClearAll, "ButClearAll", "Clear", &MessageEditor::ButClearAll_Click},
    };
    // The buttons stand at y 54, 84, 114 and 144, 30 pixels apart, and the last ends at 170, above
    // the frames at 180.
    int y = 54;
    for (const Edit& edit : edits) {
        auto* button = new QPushButton(QString::fromLatin1(edit.caption), this);
        button->setObjectName(QString::fromLatin1(edit.name));
        button->setGeometry(8, y, 68, 26);
        // The step is captured by value and run through run, so the window refreshes after every
        // click.
        connect(button, &QPushButton::clicked, this,
                [this, command = edit.command] { run([&] { (m_editor.*command)(); }); });
        *edit.button = button;
        y += 30;
    }

    txtMainText = new QLineEdit(this);
    txtMainText->setObjectName(QStringLiteral("txtMainText"));
    txtMainText->setGeometry(84, 54, 270, 24);
    txtMainText->setAccessibleName(QStringLiteral("Message"));
    // Only the message list takes drops; dropping onto the message box leaves it as it is.
    txtMainText->setAcceptDrops(false);
    txtMainText->setValidator(new SingleLineValidator(txtMainText));
    // A press on the box is passed to the editor's txtMainText_Click.
    txtMainText->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Refresh"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(360, 54, 64, 24);
    buildMessageList();
}

void txtNetscape::buildMessageList()
{
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(84, 82, 270, 94);
    List1->setAccessibleName(QStringLiteral("Messages"));
    // A list widget receives drag events on its viewport, so the viewport must accept drops as
    // well as the list.
    List1->setAcceptDrops(true);
    List1->viewport()->setAcceptDrops(true);
    // The viewport filter handles presses, double clicks and drops; the filter on the list itself
    // watches focus loss.
    List1->viewport()->installEventFilter(this);
    List1->installEventFilter(this);
    List2 = hiddenList(this, "List2");
    List3 = hiddenList(this, "List3");
    List4 = hiddenList(this, "List4");

    auto* decoration = new QLabel(this);
    decoration->setGeometry(360, 82, 64, 94);
    decoration->setPixmap(listPicture(64, 94));
}

// The buttons are children of the frame for layout, while the QButtonGroup alone makes them
// exclusive.
void txtNetscape::addOptions(QGroupBox* frame, QButtonGroup* group, std::initializer_list<OptionButton> options)
{
    for (const OptionButton& option : options) {
        auto* button = new QRadioButton(QString::fromLatin1(option.caption), frame);
        button->setObjectName(QString::fromLatin1(option.name));
        button->setGeometry(option.geometry);
        group->addButton(button);
        *option.button = button;
    }
}

void txtNetscape::buildStyleFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Scroll Style"), this);
    frame->setGeometry(8, 180, 268, 134);
    m_styleGroup = new QButtonGroup(this);
    addOptions(frame, m_styleGroup,
               {{&SSOption4, "SSOption4", "Normal", QRect(8, 20, 76, 20)},
                {&SSOption6, "SSOption6", "Scroll", QRect(88, 20, 70, 20)},
                {&SSOption7, "SSOption7", "Type Writer", QRect(160, 20, 100, 20)}});
    // With rows at y 44 and 88, the lower row's scale ends at 88 + 20 + 18 = 126, inside the
    // 134-pixel frame.
    const SliderRow rows[] = {
        {&Slider1, &Text1, "Slider1", "Text1", "Scroll Speed", 44},
        {&Slider2, &txtBreak, "Slider2", "txtBreak", "Break Time", 88},
    };
    for (const SliderRow& row : rows)
        addSliderRow(frame, row);
}

void txtNetscape::addSliderRow(QGroupBox* frame, const SliderRow& row)
{
    // Layout runs right to left. With a 36-pixel unit label, the label goes at 268 − 6 − 36 = 226.
    // A 40-pixel box then goes at 226 − 2 − 40 = 184, and the slider gets 184 − 4 − 88 = 92
    // pixels.
    constexpr int kFrameWidth = 268;
    QLabel* label = addLabel(frame, QString::fromLatin1(row.label), 8, row.y, 80);
    // Made before its box, so Tab reaches the slider first.
    auto* slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(QString::fromLatin1(row.sliderName));
    slider->setRange(0, MessageEditor::kSliderMaximum);
    slider->setAccessibleName(label->text());
    auto* box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(row.boxName));
    box->setReadOnly(true);
    box->setAccessibleName(label->text() + QStringLiteral(" sec(s)"));
    const int boxWidth = widestSecondsBoxWidth(*box);
    QLabel* unit = addLabel(frame, QStringLiteral("sec(s)"), 0, row.y + 1, 0);
    const int unitWidth = unit->sizeHint().width();
    unit->setGeometry(kFrameWidth - 6 - unitWidth, row.y + 1, unitWidth, 18);
    box->setGeometry(unit->x() - 2 - boxWidth, row.y, boxWidth, 20);

    slider->setGeometry(88, row.y, box->x() - 4 - 88, 20);
    // The scale's ends, each under the handle's centre at its value.
    for (const int seconds : {0, MessageEditor::kSliderMaximum / MessageEditor::kSliderUnitsPerSecond}) {
        auto* mark = new QLabel(QString::number(seconds), frame);
        mark->setObjectName(QString::fromLatin1(row.sliderName) + QStringLiteral("Mark") + QString::number(seconds));
        mark->setStyleSheet(QStringLiteral("font-size: 8pt"));
        mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Polishing applies the 8pt style sheet first, so sizeHint measures the text in the font
        // it is drawn in.
        mark->ensurePolished();
        const int width = mark->sizeHint().width();
        const int centre = slider->x() + handleCentre(*slider, seconds * MessageEditor::kSliderUnitsPerSecond);
        // The mark is centred on the handle's centre, directly under the slider.
        mark->setGeometry(centre - width / 2, row.y + 20, width, 18);
    }
    *row.slider = slider;
    *row.box = box;
}

void txtNetscape::buildOrderFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("LineOrder"), this);
    // This frame stands beside the style frame, which ends at 8 + 268 = 276.
    frame->setGeometry(282, 180, 142, 134);
    m_orderGroup = new QButtonGroup(this);
    addOptions(frame, m_orderGroup,
               {{&SSOption1, "SSOption1", "Forward", QRect(12, 24, 120, 22)},
                {&SSOption3, "SSOption3", "Reverse", QRect(12, 56, 120, 22)},
                {&SSOption2, "SSOption2", "Random", QRect(12, 88, 120, 22)}});
}

void txtNetscape::buildLinksFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Links"), this);
    frame->setGeometry(8, 318, 416, 66);
    QLabel* linkLabel = addLabel(frame, QStringLiteral("Link"), 8, 18, 30);
    txtDestination = new QLineEdit(frame);
    txtDestination->setObjectName(QStringLiteral("txtDestination"));
    txtDestination->setGeometry(40, 16, 150, 22);
    txtDestination->setAccessibleName(linkLabel->text());
    txtDestination->setValidator(new SingleLineValidator(txtDestination));
    // A press in this box activates the window, through eventFilter.
    txtDestination->installEventFilter(this);

    Picture11 = new QToolButton(frame);
    Picture11->setObjectName(QStringLiteral("Picture11"));
    Picture11->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Picture11->setGeometry(194, 16, 24, 22);
    Picture11->setAccessibleName(QStringLiteral("Browse for a link file"));

    vaBtn1 = new QToolButton(frame);
    vaBtn1->setObjectName(QStringLiteral("vaBtn1"));
    vaBtn1->setText(QStringLiteral("+"));
    vaBtn1->setGeometry(222, 16, 24, 22);
    vaBtn1->setAccessibleName(QStringLiteral("Add link"));
    vaBtn2 = new QToolButton(frame);
    vaBtn2->setObjectName(QStringLiteral("vaBtn2"));
    vaBtn2->setText(QStringLiteral("-"));
    vaBtn2->setGeometry(222, 40, 24, 22);
    vaBtn2->setAccessibleName(QStringLiteral("Remove link"));

    QLabel* listLabel = addLabel(frame, QStringLiteral("List"), 252, 18, 28);
    cmbList = new QComboBox(frame);
    cmbList->setObjectName(QStringLiteral("cmbList"));
    // Not editable, so the list holds only the links the editor supplies.
    cmbList->setEditable(false);
    cmbList->setGeometry(280, 16, 128, 22);
    cmbList->setAccessibleName(listLabel->text());
}

// Every user step goes through here, so the controls always show the editor's state after it. The
// paths that write state directly, such as the row change, link typing and link choice, skip the
// refresh.
void txtNetscape::run(const std::function<void()>& step)
{
    step();
    refresh();
}

void txtNetscape::connectControls()
{
    // textEdited fires only on user edits, not on setText, so refresh's writes never come back
    // here.
    connect(txtMainText, &QLineEdit::textEdited, this,
            [this](const QString& text) { run([&] { m_editor.txtMainText_Change(fromQString(text)); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { run([this] { m_editor.Command1_Click(); }); });
    // A selection moved with the keyboard is the selected message too.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_editor.state().selectedMessage = row;
    });
    connectStyleControls();
    connectLinkControls();
    connectToolbar();
}

void txtNetscape::connectStyleControls()
{
    // valueChanged also fires on refresh's setValue; without the guard, each refresh would run a
    // slider step again.
    connect(Slider1, &QSlider::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            run([&] { m_editor.Slider1_Change(value); });
    });
    connect(Slider2, &QSlider::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            run([&] { m_editor.Slider2_Change(value); });
    });
    const std::pair<QRadioButton*, ScrollStyle> styles[] = {
        {SSOption4, ScrollStyle::Normal}, {SSOption6, ScrollStyle::Scroll}, {SSOption7, ScrollStyle::TypeWriter}};
    for (const auto& [button, style] : styles) {
        // toggled fires both for the button losing the check and for the one gaining it, so only
        // the checked one acts. The init-capture copies the structured binding into the lambda.
        connect(button, &QRadioButton::toggled, this, [this, style = style](bool checked) {
            if (checked && !m_refreshing)
                run([&] { m_editor.selectStyle(style); });
        });
    }
    const std::pair<QRadioButton*, LineOrder> orders[] = {
        {SSOption1, LineOrder::Forward}, {SSOption3, LineOrder::Reverse}, {SSOption2, LineOrder::Random}};
    for (const auto& [button, order] : orders) {
        connect(button, &QRadioButton::toggled, this, [this, order = order](bool checked) {
            if (checked && !m_refreshing)
                run([&] { m_editor.selectOrder(order); });
        });
    }
}

void txtNetscape::connectLinkControls()
{
    // No refresh here, because refreshLinks sets this box's text unconditionally and would disturb
    // the typing.
    connect(txtDestination, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_editor.state().txtDestination = fromQString(text); });
    connect(txtDestination, &QLineEdit::returnPressed, this,
            [this] { run([this] { m_editor.txtDestination_Enter(); }); });
    // The add and browse steps return an outcome, and linkOutcome refreshes the window and may ask
    // for a working directory.
    connect(vaBtn1, &QToolButton::clicked, this, [this] { linkOutcome(m_editor.vaBtn1_Click()); });
    connect(vaBtn2, &QToolButton::clicked, this, [this] { run([this] { m_editor.vaBtn2_Click(); }); });
    connect(Picture11, &QToolButton::clicked, this, [this] { linkOutcome(m_editor.Picture11_Click()); });
    // Only a user's choice emits activated; the choice is stored without a refresh.
    connect(cmbList, &QComboBox::activated, this, [this](int index) { m_editor.selectLink(index); });
}

void txtNetscape::connectToolbar()
{
    connect(butNew, &QToolButton::clicked, this, [this] { run([this] { m_editor.butNew_Click(); }); });
    connect(ButOpen, &QToolButton::clicked, this, [this] { run([this] { m_editor.ButOpen_Click(); }); });
    // Saving goes through run so the window shows any state the save changed; its SaveOutcome is
    // dropped.
    connect(butSave, &QToolButton::clicked, this, [this] { run([this] { SaveFile(); }); });
    // Quit does not refresh; the editor's answer alone decides whether the program ends.
    connect(ButQuit, &QToolButton::clicked, this, [this] {
        if (m_editor.ButQuit_Click())
            Exit_Program();
    });
    connect(butOptions, &QToolButton::clicked, this, &txtNetscape::butOptions_Click);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &txtNetscape::ButHelp_Click);
    connect(ButHelp, &QToolButton::clicked, this, &txtNetscape::ButHelp_Click);
    connect(ButCompile, &QToolButton::clicked, this, &txtNetscape::ButCompile_Click);
    connect(butPreview, &QToolButton::clicked, this, &txtNetscape::butPreview_Click);
}

void txtNetscape::ButHelp_Click()
{
    m_services.launcher.showHelp(m_helpFile, "");
}

// The refresh comes first, so the window already shows the step's result while the modal settings
// window blocks.
void txtNetscape::linkOutcome(LinkOutcome outcome)
{
    refresh();
    if (outcome == LinkOutcome::NeedsWorkingDirectory)
        showOptionsModally();
}

void txtNetscape::setStyleOption(ScrollStyle style)
{
    // A style outside the three leaves chosen null, so every button ends unchecked.
    QRadioButton* chosen = style == ScrollStyle::Normal ? SSOption4
        : style == ScrollStyle::Scroll                  ? SSOption6
        : style == ScrollStyle::TypeWriter              ? SSOption7
                                                        : nullptr;
    // An exclusive group cannot be emptied by unchecking, so it is opened up for a moment.
    m_styleGroup->setExclusive(false);
    for (QRadioButton* button : {SSOption4, SSOption6, SSOption7})
        button->setChecked(button == chosen);
    m_styleGroup->setExclusive(true);
}

void txtNetscape::setOrderOption(LineOrder order)
{
    QRadioButton* chosen = order == LineOrder::Forward ? SSOption1
        : order == LineOrder::Reverse                  ? SSOption3
        : order == LineOrder::Random                   ? SSOption2
                                                       : nullptr;
    m_orderGroup->setExclusive(false);
    for (QRadioButton* button : {SSOption1, SSOption3, SSOption2})
        button->setChecked(button == chosen);
    m_orderGroup->setExclusive(true);
}

void txtNetscape::refresh()
{
    m_refreshing = true;
    EditorState& state = m_editor.state();
    // setText is skipped when the text already matches, because it moves the cursor to the end and
    // clears the box's undo history.
    if (fromQString(txtMainText->text()) != state.txtMainText)
        txtMainText->setText(toQString(state.txtMainText));

    // The four lists are refilled only when the messages differ from those last shown, which keeps
    // List1's scroll position across refreshes that leave the messages alone.
    if (state.messages != m_shownMessages) {
        fillList(List1, state.messages, &Message::text);
        fillList(List2, state.messages, &Message::styleCode);
        fillList(List3, state.messages, &Message::speed);
        fillList(List4, state.messages, &Message::breakTime);
        m_shownMessages = state.messages;
    }
    // This runs after any refill, because clearing the list drops its current row.
    List1->setCurrentRow(state.selectedMessage);

    setStyleOption(state.style);
    setOrderOption(state.order);
    Slider1->setValue(state.Slider1);
    Slider2->setValue(state.Slider2);
    Text1->setText(toQString(state.Text1));
    txtBreak->setText(toQString(state.txtBreak));

    refreshLinks(state);
    refreshButtons(state);

    if (state.focus == Focus::MainText)
        txtMainText->setFocus();
    else if (state.focus == Focus::Destination)
        txtDestination->setFocus();
    // A focus request is used once, so later refreshes do not keep pulling focus back.
    state.focus = Focus::Unchanged;
    m_refreshing = false;
}

void txtNetscape::refreshLinks(const EditorState& state)
{
    txtDestination->setText(toQString(state.txtDestination));
    // The blocker silences the box while it is rebuilt and its index is set.
    const QSignalBlocker blocker(cmbList);
    if (state.links != m_shownLinks) {
        cmbList->clear();
        for (const std::string& link : state.links)
            cmbList->addItem(toQString(link));
        m_shownLinks = state.links;
    }
    cmbList->setCurrentIndex(state.selectedLink);
}

void txtNetscape::refreshButtons(const EditorState& state)
{
    ButAdd->setEnabled(state.addEnabled);
    butRemoveItem->setEnabled(state.removeEnabled);
    butUpdate->setEnabled(state.updateEnabled);
    ButClearAll->setEnabled(state.clearEnabled);
    // One flag enables Preview, Save and Compile together.
    butPreview->setEnabled(state.outputEnabled);
    butSave->setEnabled(state.outputEnabled);
    ButCompile->setEnabled(state.outputEnabled);
    butNew->setEnabled(state.newEnabled);
}

std::string txtNetscape::CompileCode() const
{
    const EditorState& state = m_editor.state();
    CodeInput input;
    input.messages = state.messages;
    input.order = state.order;
    input.links = state.links;
    input.previewMode = m_context.PreviewMode;
    // The working directory is passed as a function, so the ini is read when the generator calls
    // it rather than beforehand.
    input.workingDirectory = [this] { return m_ini.ReadIni(kWorkingDirectoryKey); };
    return statusbarbuilder::CompileCode(input);
}

Options& txtNetscape::openOptions()
{
    // One settings window is shared. The guarded pointer goes null if the window is deleted, and a
    // new one is then made here.
    if (!m_options) {
        m_options = new Options(m_context, m_ini, m_services, this);
        // Applying settings updates the Preview button's icon from the chosen browser.
        m_options->setOnApplied([this](const std::string& browser) { ShowBrowserIcon(browser); });
    }
    return *m_options;
}

void txtNetscape::butOptions_Click()
{
    Options& options = openOptions();
    options.show();
    options.raise();
}

void txtNetscape::showOptionsModally()
{
    // An opener set to an empty function makes this call do nothing.
    if (m_modalOptions)
        m_modalOptions();
}

void txtNetscape::ShowBrowserIcon(const std::string& path)
{
    // A missing file or a null icon leaves the current icon in place.
    if (!FileExists(path))
        return;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(toQString(path)));
    if (icon.isNull())
        return;
    butPreview->setIcon(icon);
}

void txtNetscape::Picture5_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Only a right release with Shift alone counts; with Ctrl+Shift, the modifiers no longer equal
    // ShiftModifier and nothing opens.
    if (button != Qt::RightButton || modifiers != Qt::ShiftModifier)
        return;
    if (!m_author)
        m_author = new Author(m_services, m_context.programFolder, this);
    m_author->show();
    m_author->raise();
    m_author->activateWindow();
}

SaveOutcome txtNetscape::SaveFile()
{
    return m_documents.SaveFile();
}

bool txtNetscape::OpenFile()
{
    return m_documents.OpenFile();
}

void txtNetscape::ButCompile_Click()
{
    // Compiling is deferred, so the code is built only when the output step calls for it.
    const auto compile = [this] { return CompileCode(); };
    // With no notice needed, the output runs at once with ClearClipboard::Yes; through the notice
    // it runs with ClearClipboard::No.
    if (!m_notice.isNeeded(m_editor.state().links.size())) {
        m_output.clipboardOutput(compile, ClearClipboard::Yes);
        return;
    }
    // The notice window is made once, and its callback, fixed at that point, captures this window
    // and the compile function.
    if (!m_frmMessage)
        m_frmMessage = new frmMessage(
            m_ini, [this, compile] { m_output.clipboardOutput(compile, ClearClipboard::No); }, this);
    m_frmMessage->show();
    m_frmMessage->raise();
}

void txtNetscape::butPreview_Click()
{
    // This mirrors ButCompile_Click, except that the two paths differ only in the preview title.
    if (!m_notice.isNeeded(m_editor.state().links.size())) {
        preview(kDirectPreviewTitle);
        return;
    }
    if (!m_frmMessage2)
        m_frmMessage2 = new frmMessage2(
            m_ini, [this] { preview(kNoticePreviewTitle); }, this);
    m_frmMessage2->show();
    m_frmMessage2->raise();
}

std::string txtNetscape::browserBoxText()
{
    // An open settings window supplies what its browser box holds now.
    if (m_options)
        return m_options->browserFileText();
    // The settings window's own loading rule, without showing it.
    return OptionsSettings(m_context, m_ini).Form_Load().txtBrowserFile;
}

void txtNetscape::preview(const char* title)
{
    const PreviewOutcome outcome = m_output.previewOutput([this] { return CompileCode(); }, title, browserBoxText());
    // When the output step finds no browser, the settings window opens modally so one can be
    // chosen.
    if (outcome == PreviewOutcome::NoBrowser)
        showOptionsModally();
}

void txtNetscape::closeOwnedWindows()
{
    // Each pointer is checked, since any of these windows may never have been made or may already
    // be gone.
    if (m_options)
        m_options->close();
    if (m_author)
        m_author->close();
    if (m_frmMessage)
        m_frmMessage->close();
    if (m_frmMessage2)
        m_frmMessage2->close();
}

void txtNetscape::Exit_Program()
{
    if (m_exited)
        return;
    // The flag is set before close, so closeEvent accepts without asking again, and repeated calls
    // do nothing.
    m_exited = true;
    closeOwnedWindows();
    close();
}

void txtNetscape::closeEvent(QCloseEvent* event)
{
    // The close box asks what Quit asks, so unsaved work is never dropped without a word.
    if (!m_exited) {
        if (!m_editor.closeRequested()) {
            event->ignore();
            return;
        }
        // Setting the flag here means a second close event, for example one raised by
        // Exit_Program, skips the question.
        m_exited = true;
        closeOwnedWindows();
    }
    event->accept();
}

bool txtNetscape::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The press is not consumed, so the line edit still places the cursor.
    if (watched == txtMainText && type == QEvent::MouseButtonPress) {
        run([this] { m_editor.txtMainText_Click(); });
    } else if (watched == List1->viewport()) {
        // Every press on the list is consumed, so the list never changes its own selection; the
        // editor decides the row, and refresh shows it.
        if (type == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QModelIndex index = List1->indexAt(mouse->position().toPoint());
                // A press below the last row passes the current selection, so the editor sees an
                // unchanged row.
                const int row = index.isValid() ? index.row() : m_editor.state().selectedMessage;
                run([&] { m_editor.List1_MouseDown(row); });
            }
            return true;
        }
        if (type == QEvent::MouseButtonDblClick) {
            run([this] { m_editor.List1_DblClick(); });
            return true;
        }
        // Accepting both enter and move is what lets a drop arrive at all.
        if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        if (type == QEvent::Drop) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            // The drop's data is not read; the editor decides what a drop on the list does.
            run([this] { m_editor.List1_DragDrop(); });
            return true;
        }
    } else if (watched == List1 && type == QEvent::FocusOut) {
        // Tab and Shift+Tab go on to the next control, so the keyboard reaches the whole window.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost for any other reason, such as a click on another control, is moved to the
        // message box.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            txtMainText->setFocus();
    } else if (watched == txtDestination && type == QEvent::MouseButtonPress) {
        // The press is not consumed, so the box still takes focus and places its cursor.
        activateWindow();
    } else if (watched == Picture5 && type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Picture5_MouseUp(mouse->button(), mouse->modifiers());
        // The release is consumed once Picture5_MouseUp has seen it.
        return true;
    }
    // Events not consumed above reach their targets as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace statusbarbuilder
