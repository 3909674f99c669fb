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
#include <QFocusEvent>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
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

QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 18);
    return label;
}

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
    option.upsideDown = slider.invertedAppearance() != (option.direction == Qt::RightToLeft);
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
    for (int value = 0; value <= MessageEditor::kSliderMaximum; ++value)
        widest = std::max(widest, metrics.horizontalAdvance(toQString(MessageEditor::secondsText(value))));
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QMargins text = box.textMargins();
    const QSize contents(widest + 2 * 2 + 1 + text.left() + text.right(), metrics.height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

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
    setFixedSize(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    buildToolbar();
    buildEntryControls();
    buildStyleFrame();
    buildOrderFrame();
    buildLinksFrame();

    m_Picture5 = new QLabel(this);
    m_Picture5->setObjectName(QStringLiteral("Picture5"));
    m_Picture5->setGeometry(4, 388, kWindowWidth - 8, 52);
    m_Picture5->setPixmap(bannerPicture(kWindowWidth - 8, 52));
    m_Picture5->installEventFilter(this);

    m_modalOptions = [this] {
        Options& options = openOptions();
        options.exec();
    };
    m_editor.setDocumentActions(this);
    connectControls();

    // Form_Load
    centreOnScreen(*this);
    m_editor.Form_Load();
    ShowBrowserIcon(m_context.BrowserFile);
    refresh();
}

txtNetscape::~txtNetscape() = default;

void txtNetscape::buildToolbar()
{
    struct Tool {
        QToolButton** button;
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    };
    const Tool tools[] = {
        {&m_butPreview, "butPreview", "&Preview", QStyle::SP_ComputerIcon},
        {&m_butNew, "butNew", "&New", QStyle::SP_FileIcon},
        {&m_ButOpen, "ButOpen", "&Open", QStyle::SP_DialogOpenButton},
        {&m_butSave, "butSave", "&Save", QStyle::SP_DialogSaveButton},
        {&m_ButCompile, "ButCompile", "&Compile", QStyle::SP_ArrowForward},
        {&m_butOptions, "butOptions", "&Options", QStyle::SP_FileDialogDetailedView},
        {&m_ButQuit, "ButQuit", "&Quit", QStyle::SP_DialogCloseButton},
        {&m_ButHelp, "ButHelp", "&Help", QStyle::SP_DialogHelpButton},
    };
    int x = 4;
    for (const Tool& tool : tools) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setText(QString::fromLatin1(tool.caption));
        button->setIcon(style()->standardIcon(tool.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setGeometry(x, 2, 52, 44);
        button->setAccessibleName(QString::fromLatin1(tool.caption).remove(QLatin1Char('&')));
        *tool.button = button;
        x += 53;
    }
}

void txtNetscape::buildEntryControls()
{
    struct Edit {
        QPushButton** button;
        const char* name;
        const char* caption;
    };
    const Edit edits[] = {
        {&m_ButAdd, "ButAdd", "Add"},
        {&m_butRemoveItem, "butRemoveItem", "Remove"},
        {&m_butUpdate, "butUpdate", "Update"},
        {&m_ButClearAll, "ButClearAll", "Clear"},
    };
    int y = 54;
    for (const Edit& edit : edits) {
        auto* button = new QPushButton(QString::fromLatin1(edit.caption), this);
        button->setObjectName(QString::fromLatin1(edit.name));
        button->setGeometry(8, y, 68, 26);
        *edit.button = button;
        y += 30;
    }

    m_txtMainText = new QLineEdit(this);
    m_txtMainText->setObjectName(QStringLiteral("txtMainText"));
    m_txtMainText->setGeometry(84, 54, 270, 24);
    m_txtMainText->setAccessibleName(QStringLiteral("Message"));
    // Only the message list takes drops; dropping onto the message box leaves it as it is.
    m_txtMainText->setAcceptDrops(false);
    m_txtMainText->setValidator(new SingleLineValidator(m_txtMainText));
    m_txtMainText->installEventFilter(this);

    m_Command1 = new QPushButton(QStringLiteral("Refresh"), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setGeometry(360, 54, 64, 24);

    m_List1 = new QListWidget(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setGeometry(84, 82, 270, 94);
    m_List1->setAccessibleName(QStringLiteral("Messages"));
    m_List1->setAcceptDrops(true);
    m_List1->viewport()->setAcceptDrops(true);
    m_List1->viewport()->installEventFilter(this);
    m_List1->installEventFilter(this);
    m_List2 = hiddenList(this, "List2");
    m_List3 = hiddenList(this, "List3");
    m_List4 = hiddenList(this, "List4");

    auto* decoration = new QLabel(this);
    decoration->setGeometry(360, 82, 64, 94);
    decoration->setPixmap(listPicture(64, 94));
}

void txtNetscape::buildStyleFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Scroll Style"), this);
    frame->setGeometry(8, 180, 268, 134);
    m_styleGroup = new QButtonGroup(this);
    m_SSOption4 = new QRadioButton(QStringLiteral("Normal"), frame);
    m_SSOption4->setObjectName(QStringLiteral("SSOption4"));
    m_SSOption4->setGeometry(8, 20, 76, 20);
    m_SSOption6 = new QRadioButton(QStringLiteral("Scroll"), frame);
    m_SSOption6->setObjectName(QStringLiteral("SSOption6"));
    m_SSOption6->setGeometry(88, 20, 70, 20);
    m_SSOption7 = new QRadioButton(QStringLiteral("Type Writer"), frame);
    m_SSOption7->setObjectName(QStringLiteral("SSOption7"));
    m_SSOption7->setGeometry(160, 20, 100, 20);
    m_styleGroup->addButton(m_SSOption4);
    m_styleGroup->addButton(m_SSOption6);
    m_styleGroup->addButton(m_SSOption7);

    struct SliderRow {
        QSlider** slider;
        QLineEdit** box;
        const char* sliderName;
        const char* boxName;
        const char* label;
        int y;
    };
    const SliderRow rows[] = {
        {&m_Slider1, &m_Text1, "Slider1", "Text1", "Scroll Speed", 44},
        {&m_Slider2, &m_txtBreak, "Slider2", "txtBreak", "Break Time", 88},
    };
    constexpr int kFrameWidth = 268;
    for (const SliderRow& row : rows) {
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
            mark->ensurePolished();
            const int width = mark->sizeHint().width();
            const int centre = slider->x() + handleCentre(*slider, seconds * MessageEditor::kSliderUnitsPerSecond);
            mark->setGeometry(centre - width / 2, row.y + 20, width, 18);
        }
        *row.slider = slider;
        *row.box = box;
    }
}

void txtNetscape::buildOrderFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("LineOrder"), this);
    frame->setGeometry(282, 180, 142, 134);
    m_orderGroup = new QButtonGroup(this);
    m_SSOption1 = new QRadioButton(QStringLiteral("Forward"), frame);
    m_SSOption1->setObjectName(QStringLiteral("SSOption1"));
    m_SSOption1->setGeometry(12, 24, 120, 22);
    m_SSOption3 = new QRadioButton(QStringLiteral("Reverse"), frame);
    m_SSOption3->setObjectName(QStringLiteral("SSOption3"));
    m_SSOption3->setGeometry(12, 56, 120, 22);
    m_SSOption2 = new QRadioButton(QStringLiteral("Random"), frame);
    m_SSOption2->setObjectName(QStringLiteral("SSOption2"));
    m_SSOption2->setGeometry(12, 88, 120, 22);
    m_orderGroup->addButton(m_SSOption1);
    m_orderGroup->addButton(m_SSOption3);
    m_orderGroup->addButton(m_SSOption2);
}

void txtNetscape::buildLinksFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Links"), this);
    frame->setGeometry(8, 318, 416, 66);
    QLabel* linkLabel = addLabel(frame, QStringLiteral("Link"), 8, 18, 30);
    m_txtDestination = new QLineEdit(frame);
    m_txtDestination->setObjectName(QStringLiteral("txtDestination"));
    m_txtDestination->setGeometry(40, 16, 150, 22);
    m_txtDestination->setAccessibleName(linkLabel->text());
    m_txtDestination->setValidator(new SingleLineValidator(m_txtDestination));
    m_txtDestination->installEventFilter(this);

    m_Picture11 = new QToolButton(frame);
    m_Picture11->setObjectName(QStringLiteral("Picture11"));
    m_Picture11->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_Picture11->setGeometry(194, 16, 24, 22);
    m_Picture11->setAccessibleName(QStringLiteral("Browse for a link file"));

    m_vaBtn1 = new QToolButton(frame);
    m_vaBtn1->setObjectName(QStringLiteral("vaBtn1"));
    m_vaBtn1->setText(QStringLiteral("+"));
    m_vaBtn1->setGeometry(222, 16, 24, 22);
    m_vaBtn1->setAccessibleName(QStringLiteral("Add link"));
    m_vaBtn2 = new QToolButton(frame);
    m_vaBtn2->setObjectName(QStringLiteral("vaBtn2"));
    m_vaBtn2->setText(QStringLiteral("-"));
    m_vaBtn2->setGeometry(222, 40, 24, 22);
    m_vaBtn2->setAccessibleName(QStringLiteral("Remove link"));

    QLabel* listLabel = addLabel(frame, QStringLiteral("List"), 252, 18, 28);
    m_cmbList = new QComboBox(frame);
    m_cmbList->setObjectName(QStringLiteral("cmbList"));
    m_cmbList->setEditable(false);
    m_cmbList->setGeometry(280, 16, 128, 22);
    m_cmbList->setAccessibleName(listLabel->text());
}

void txtNetscape::run(const std::function<void()>& step)
{
    step();
    refresh();
}

void txtNetscape::connectControls()
{
    connect(m_txtMainText, &QLineEdit::textEdited, this,
            [this](const QString& text) { run([&] { m_editor.txtMainText_Change(fromQString(text)); }); });
    connect(m_ButAdd, &QPushButton::clicked, this, [this] { run([this] { m_editor.ButAdd_Click(); }); });
    connect(m_butUpdate, &QPushButton::clicked, this, [this] { run([this] { m_editor.butUpdate_Click(); }); });
    connect(m_butRemoveItem, &QPushButton::clicked, this,
            [this] { run([this] { m_editor.butRemoveItem_Click(); }); });
    connect(m_ButClearAll, &QPushButton::clicked, this, [this] { run([this] { m_editor.ButClearAll_Click(); }); });
    connect(m_Command1, &QPushButton::clicked, this, [this] { run([this] { m_editor.Command1_Click(); }); });

    connect(m_Slider1, &QSlider::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            run([&] { m_editor.Slider1_Change(value); });
    });
    connect(m_Slider2, &QSlider::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            run([&] { m_editor.Slider2_Change(value); });
    });

    const std::pair<QRadioButton*, ScrollStyle> styles[] = {
        {m_SSOption4, ScrollStyle::Normal}, {m_SSOption6, ScrollStyle::Scroll}, {m_SSOption7, ScrollStyle::TypeWriter}};
    for (const auto& [button, style] : styles) {
        connect(button, &QRadioButton::toggled, this, [this, style = style](bool checked) {
            if (checked && !m_refreshing)
                run([&] { m_editor.selectStyle(style); });
        });
    }
    const std::pair<QRadioButton*, LineOrder> orders[] = {
        {m_SSOption1, LineOrder::Forward}, {m_SSOption3, LineOrder::Reverse}, {m_SSOption2, LineOrder::Random}};
    for (const auto& [button, order] : orders) {
        connect(button, &QRadioButton::toggled, this, [this, order = order](bool checked) {
            if (checked && !m_refreshing)
                run([&] { m_editor.selectOrder(order); });
        });
    }

    // A selection moved with the keyboard is the selected message too.
    connect(m_List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_editor.state().selectedMessage = row;
    });
    connect(m_txtDestination, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_editor.state().txtDestination = fromQString(text); });
    connect(m_txtDestination, &QLineEdit::returnPressed, this,
            [this] { run([this] { m_editor.txtDestination_Enter(); }); });
    connect(m_vaBtn1, &QToolButton::clicked, this, [this] { linkOutcome(m_editor.vaBtn1_Click()); });
    connect(m_vaBtn2, &QToolButton::clicked, this, [this] { run([this] { m_editor.vaBtn2_Click(); }); });
    connect(m_Picture11, &QToolButton::clicked, this, [this] { linkOutcome(m_editor.Picture11_Click()); });
    connect(m_cmbList, &QComboBox::activated, this, [this](int index) { m_editor.selectLink(index); });

    connect(m_butNew, &QToolButton::clicked, this, [this] { run([this] { m_editor.butNew_Click(); }); });
    connect(m_ButOpen, &QToolButton::clicked, this, [this] { run([this] { m_editor.ButOpen_Click(); }); });
    connect(m_butSave, &QToolButton::clicked, this, [this] { run([this] { SaveFile(); }); });
    connect(m_ButQuit, &QToolButton::clicked, this, [this] {
        if (m_editor.ButQuit_Click())
            Exit_Program();
    });
    connect(m_butOptions, &QToolButton::clicked, this, [this] { butOptions_Click(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_services.launcher.showHelp(m_helpFile, ""); });
    connect(m_ButHelp, &QToolButton::clicked, this, [this] { m_services.launcher.showHelp(m_helpFile, ""); });
    connect(m_ButCompile, &QToolButton::clicked, this, [this] { ButCompile_Click(); });
    connect(m_butPreview, &QToolButton::clicked, this, [this] { butPreview_Click(); });
}

void txtNetscape::linkOutcome(LinkOutcome outcome)
{
    refresh();
    if (outcome == LinkOutcome::NeedsWorkingDirectory)
        showOptionsModally();
}

void txtNetscape::setStyleOption(ScrollStyle style)
{
    QRadioButton* chosen = style == ScrollStyle::Normal ? m_SSOption4
                           : style == ScrollStyle::Scroll ? m_SSOption6
                           : style == ScrollStyle::TypeWriter ? m_SSOption7
                                                              : nullptr;
    // An exclusive group cannot be emptied by unchecking, so it is opened up for a moment.
    m_styleGroup->setExclusive(false);
    for (QRadioButton* button : {m_SSOption4, m_SSOption6, m_SSOption7})
        button->setChecked(button == chosen);
    m_styleGroup->setExclusive(true);
}

void txtNetscape::setOrderOption(LineOrder order)
{
    QRadioButton* chosen = order == LineOrder::Forward ? m_SSOption1
                           : order == LineOrder::Reverse ? m_SSOption3
                           : order == LineOrder::Random ? m_SSOption2
                                                        : nullptr;
    m_orderGroup->setExclusive(false);
    for (QRadioButton* button : {m_SSOption1, m_SSOption3, m_SSOption2})
        button->setChecked(button == chosen);
    m_orderGroup->setExclusive(true);
}

void txtNetscape::refresh()
{
    m_refreshing = true;
    EditorState& state = m_editor.state();
    if (fromQString(m_txtMainText->text()) != state.txtMainText)
        m_txtMainText->setText(toQString(state.txtMainText));

    if (state.messages != m_shownMessages) {
        fillList(m_List1, state.messages, &Message::text);
        fillList(m_List2, state.messages, &Message::styleCode);
        fillList(m_List3, state.messages, &Message::speed);
        fillList(m_List4, state.messages, &Message::breakTime);
        m_shownMessages = state.messages;
    }
    m_List1->setCurrentRow(state.selectedMessage);

    setStyleOption(state.style);
    setOrderOption(state.order);
    m_Slider1->setValue(state.Slider1);
    m_Slider2->setValue(state.Slider2);
    m_Text1->setText(toQString(state.Text1));
    m_txtBreak->setText(toQString(state.txtBreak));

    m_txtDestination->setText(toQString(state.txtDestination));
    {
        const QSignalBlocker blocker(m_cmbList);
        if (state.links != m_shownLinks) {
            m_cmbList->clear();
            for (const std::string& link : state.links)
                m_cmbList->addItem(toQString(link));
            m_shownLinks = state.links;
        }
        m_cmbList->setCurrentIndex(state.selectedLink);
    }

    m_ButAdd->setEnabled(state.addEnabled);
    m_butRemoveItem->setEnabled(state.removeEnabled);
    m_butUpdate->setEnabled(state.updateEnabled);
    m_ButClearAll->setEnabled(state.clearEnabled);
    m_butPreview->setEnabled(state.outputEnabled);
    m_butSave->setEnabled(state.outputEnabled);
    m_ButCompile->setEnabled(state.outputEnabled);
    m_butNew->setEnabled(state.newEnabled);

    if (state.focus == Focus::MainText)
        m_txtMainText->setFocus();
    else if (state.focus == Focus::Destination)
        m_txtDestination->setFocus();
    state.focus = Focus::Unchanged;
    m_refreshing = false;
}

std::string txtNetscape::CompileCode() const
{
    const EditorState& state = m_editor.state();
    CodeInput input;
    input.messages = state.messages;
    input.order = state.order;
    input.links = state.links;
    input.previewMode = m_context.PreviewMode;
    input.workingDirectory = [this] { return m_ini.ReadIni(kWorkingDirectoryKey); };
    return statusbarbuilder::CompileCode(input);
}

Options& txtNetscape::openOptions()
{
    if (!m_options) {
        m_options = new Options(m_context, m_ini, m_services, this);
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
    if (m_modalOptions)
        m_modalOptions();
}

void txtNetscape::ShowBrowserIcon(const std::string& path)
{
    if (!FileExists(path))
        return;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(toQString(path)));
    if (icon.isNull())
        return;
    m_butPreview->setIcon(icon);
}

void txtNetscape::Picture5_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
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
    const auto compile = [this] { return CompileCode(); };
    if (!m_notice.isNeeded(m_editor.state().links.size())) {
        m_output.clipboardOutput(compile, ClearClipboard::Yes);
        return;
    }
    if (!m_frmMessage)
        m_frmMessage = new frmMessage(m_ini, [this, compile] { m_output.clipboardOutput(compile, ClearClipboard::No); },
                                      this);
    m_frmMessage->show();
    m_frmMessage->raise();
}

void txtNetscape::butPreview_Click()
{
    if (!m_notice.isNeeded(m_editor.state().links.size())) {
        preview(kDirectPreviewTitle);
        return;
    }
    if (!m_frmMessage2)
        m_frmMessage2 = new frmMessage2(m_ini, [this] { preview(kNoticePreviewTitle); }, this);
    m_frmMessage2->show();
    m_frmMessage2->raise();
}

std::string txtNetscape::browserBoxText()
{
    if (m_options)
        return m_options->browserFileText();
    // The settings window's own loading rule, without showing it.
    return OptionsSettings(m_context, m_ini).Form_Load().txtBrowserFile;
}

void txtNetscape::preview(const char* title)
{
    const PreviewOutcome outcome = m_output.previewOutput([this] { return CompileCode(); }, title, browserBoxText());
    if (outcome == PreviewOutcome::NoBrowser)
        showOptionsModally();
}

void txtNetscape::closeOwnedWindows()
{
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
        m_exited = true;
        closeOwnedWindows();
    }
    event->accept();
}

bool txtNetscape::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_txtMainText && type == QEvent::MouseButtonPress) {
        run([this] { m_editor.txtMainText_Click(); });
    } else if (watched == m_List1->viewport()) {
        if (type == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QModelIndex index = m_List1->indexAt(mouse->position().toPoint());
                const int row = index.isValid() ? index.row() : m_editor.state().selectedMessage;
                run([&] { m_editor.List1_MouseDown(row); });
            }
            return true;
        }
        if (type == QEvent::MouseButtonDblClick) {
            run([this] { m_editor.List1_DblClick(); });
            return true;
        }
        if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        if (type == QEvent::Drop) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            run([this] { m_editor.List1_DragDrop(); });
            return true;
        }
    } else if (watched == m_List1 && type == QEvent::FocusOut) {
        // Tab and Shift+Tab go on to the next control, so the keyboard reaches the whole window.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            m_txtMainText->setFocus();
    } else if (watched == m_txtDestination && type == QEvent::MouseButtonPress) {
        activateWindow();
    } else if (watched == m_Picture5 && type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Picture5_MouseUp(mouse->button(), mouse->modifiers());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace statusbarbuilder
