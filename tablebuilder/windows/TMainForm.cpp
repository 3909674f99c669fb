#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/logic/FontFaces.h"
#include "tablebuilder/logic/TableFinder.h"
#include "tablebuilder/windows/CellDelegate.h"
#include "tablebuilder/logic/FileList.h"
#include "tablebuilder/windows/EditorLines.h"
#include "tablebuilder/windows/FileListView.h"
#include "tablebuilder/windows/QtCellColors.h"
#include "tablebuilder/windows/TSearchDlg.h"
#include "tablebuilder/windows/TableGridModel.h"

#include "platform/htmlview/QtHtmlDisplay.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSplitter>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

namespace {

constexpr const char* kExportHelp = "This Button will let you export\r\nthe currently open table to a "
                                    "file.\r\nHTML Code will be written for you.";
constexpr const char* kInsertHelp =
    "This Button will let you insert\r\nthe currently open table into the\r\ncurrent document.  "
    "HTML Code will be\r\nwritten for you.";
constexpr const char* kNewTableHelp =
    "This Button wipes out all data\r\nin the Table Builder and creates a\r\nnew table.  You will "
    "be promted to\r\nsave current data.";
constexpr const char* kBackgroundHelp =
    "This Button will let you set the\r\nbackground color of the Table.";
constexpr const char* kForegroundHelp =
    "This Button will let you set the\r\ntext color of the text in the\r\ncurrently selected cell.";
constexpr const char* kAlignLeftHelp =
    "This Button will let you Align\r\nthe text in the currently selected\r\ncell to the Left.";
constexpr const char* kAlignCenterHelp =
    "This Button will let you Align\r\nthe text in the currently selected\r\ncell to the Center.";
constexpr const char* kAlignRightHelp =
    "This Button will let you Align\r\nthe text in the currently selected\r\ncell to the Right.";

constexpr const char* kImportHtmlHelp =
    "This Button will import an HTML\r\nTable into the Table Builder.  You can\r\nselect one "
    "table at a time to import.\r\nGreat for Editing Tables.";

constexpr const char* kFileListHelp =
    "You can Drag 'N' Drop Files from\r\nthe list of files onto the Table Builder.\r\nYou will "
    "then be able to pick and choose\r\nwhich file properties you want to place\r\nin the "
    "Table.  Great for creating lists\r\nof files";

constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 64;

// Hands the drags over the grid and the drops on it to the window's handlers.
class GridDropFilter : public QObject {
public:
    GridDropFilter(QObject* parent, std::function<bool(const QMimeData*)> accepts,
                   std::function<void(const QMimeData*)> drop)
        : QObject(parent)
        , m_accepts(std::move(accepts))
        , m_drop(std::move(drop))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            drag->setAccepted(m_accepts(drag->mimeData()));
            if (drag->isAccepted())
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!m_accepts(drop->mimeData())) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            m_drop(drop->mimeData());
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<bool(const QMimeData*)> m_accepts;
    std::function<void(const QMimeData*)> m_drop;
};

// The time of day with seconds in the user's format, without the time zone.
const QString& timeFormat()
{
    static const QString format = [] {
        QString longFormat = QLocale().timeFormat(QLocale::LongFormat);
        longFormat.remove(QRegularExpression("\\s*t+"));
        return longFormat.trimmed();
    }();
    return format;
}

// Reports every character typed into the grid itself (the in-place editor reports its own).
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, std::function<void()> onKeyPress)
        : QObject(parent)
        , m_onKeyPress(std::move(onKeyPress))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty())
            m_onKeyPress();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onKeyPress;
};

QComboBox* makeBox(QWidget* parent, const char* name, const QStringList& items,
                   const QString& text, const QString& label)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    box->setAccessibleName(label);
    return box;
}

QWidget* labelled(QWidget* parent, const QString& label, QWidget* box)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 0, 2, 0);
    auto* caption = new QLabel(label, holder);
    caption->setBuddy(box);
    layout->addWidget(caption);
    box->setParent(holder);
    layout->addWidget(box);
    return holder;
}

} // namespace

TMainForm::TMainForm(platform::DialogService& dialogs, TableChooser& chooser,
                     platform::Launcher& launcher, BrowserChooser& browserChooser,
                     FileSetupChooser& fileSetupChooser, std::filesystem::path location,
                     QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_chooser(chooser)
    , m_browserChooser(browserChooser)
    , m_fileSetupChooser(fileSetupChooser)
    , m_table(dialogs)
    , m_writer(m_table, dialogs)
    , m_reader(m_table, dialogs)
    , m_document(dialogs)
    , m_preview(location, dialogs)
    , m_browser(launcher, location / "CellforgeOpt.ini")
{
    setObjectName("MainForm");
    setWindowTitle("Cellforge");

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* docPanel = new QWidget(central);
    docPanel->setObjectName("DocPanel1");
    buildToolPanel(docPanel);
    layout->addWidget(docPanel);
    auto* workArea = new QWidget(central);
    workArea->setObjectName("Panel3");
    buildWorkArea(workArea);
    layout->addWidget(workArea, 1);
    setCentralWidget(central);

    auto* alignmentCaption = new QLabel("Alignment:", this);
    alignmentCaption->setFixedWidth(75);
    m_alignmentValue = new QLabel(this);
    m_alignmentValue->setObjectName("AlignmentValue");
    m_alignmentValue->setFixedWidth(50);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->addWidget(alignmentCaption);
    statusBar()->addWidget(m_alignmentValue);

    buildMenus();
    SearchDlg = new TSearchDlg(this);
    m_contextHelpBox = new QLabel(this, Qt::ToolTip);
    m_contextHelpBox->setObjectName("ContextHelpBox");
    m_contextHelpBox->setText("No help available for this item.");
    m_contextHelpBox->setStyleSheet(
        "QLabel { background: #FFFF80; color: black; border: 1px solid black; }");
    QFont helpFont("Times New Roman");
    helpFont.setPixelSize(11);
    m_contextHelpBox->setFont(helpFont);

    resize(1024, 720);
    applyTableColor();
    refresh();
    refreshDocument();
    StringGrid1->setCurrentIndex(m_gridModel->index(0, 0));
}

TMainForm::~TMainForm()
{
    m_preview.deleteCopy();
    // The grid reads the table while it goes; it has to go before the table does.
    delete StringGrid1;
}

void TMainForm::buildToolPanel(QWidget* panel)
{
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* panel1 = new QWidget(panel);
    panel1->setObjectName("Panel1");
    auto* panel1Layout = new QHBoxLayout(panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    OpenButton = addButton(panel1, "OpenButton", "Open", &TMainForm::OpenButtonClick);
    SaveButton = addButton(panel1, "SaveButton", "Save", &TMainForm::SaveButtonClick);
    CloseButton = addButton(panel1, "CloseButton", "Close", &TMainForm::CloseButtonClick);
    addButton(panel1, "SpeedButton1", "Preview Table in Browser", &TMainForm::SpeedButton1Click);
    SpeedButton2 = new QToolButton(panel1);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText("?");
    SpeedButton2->setToolTip("Context Sensitive Help");
    SpeedButton2->setAccessibleName("Context Sensitive Help");
    SpeedButton2->setCheckable(true);
    connect(SpeedButton2, &QToolButton::toggled, this, [this](bool on) {
        if (!on)
            m_contextHelpBox->hide();
    });
    panel1Layout->addWidget(SpeedButton2);
    layout->addWidget(panel1);

    auto* panel2 = new QWidget(panel);
    panel2->setObjectName("Panel2");
    auto* panel2Layout = new QHBoxLayout(panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(panel2);
    PageControl1->setObjectName("PageControl1");
    panel2Layout->addWidget(PageControl1);
    layout->addWidget(panel2, 1);

    auto* conversions = new QWidget(PageControl1);
    new QHBoxLayout(conversions);
    addButton(conversions, "ExportHTML", "Export HTML to File", &TMainForm::ExportHTMLClick);
    addButton(conversions, "InsertButton", "Insert HTML Code into Current Document",
              &TMainForm::InsertButtonClick);
    addButton(conversions, "HTMLButton", "Import HTML from Current Document",
              &TMainForm::HTMLButtonClick);
    static_cast<QHBoxLayout*>(conversions->layout())->addStretch();
    PageControl1->addTab(conversions, "Table Conversions");

    auto* rowsColumns = new QWidget(PageControl1);
    new QHBoxLayout(rowsColumns);
    addButton(rowsColumns, "NewTable", "New Table", &TMainForm::NewTableClick);
    addButton(rowsColumns, "AddCol", "Add Column", &TMainForm::AddColClick);
    addButton(rowsColumns, "RemoveCol", "Remove Column", &TMainForm::RemoveColClick);
    addButton(rowsColumns, "AddRow", "Add Row", &TMainForm::AddRowClick);
    addButton(rowsColumns, "RemoveRowButton", "Remove Row", &TMainForm::RemoveRowButtonClick);
    addButton(rowsColumns, "InsertColButton", "Insert Column", &TMainForm::InsertColButtonClick);
    addButton(rowsColumns, "DeleteColButton", "Delete Column", &TMainForm::DeleteColButtonClick);
    addButton(rowsColumns, "InsertRowButton", "Insert Row", &TMainForm::InsertRowButtonClick);
    addButton(rowsColumns, "DeleteRowButton", "Delete Row", &TMainForm::DeleteRowButtonClick);
    static_cast<QHBoxLayout*>(rowsColumns->layout())->addStretch();
    PageControl1->addTab(rowsColumns, "Rows\\Columns");

    auto* tableOptions = new QWidget(PageControl1);
    auto* optionsLayout = new QHBoxLayout(tableOptions);
    addButton(tableOptions, "ColorButton", "Background Color", &TMainForm::ColorButtonClick);
    AlignBox = makeBox(tableOptions, "AlignBox", {"LEFT", "CENTER", "RIGHT"}, "CENTER",
                       "Alignment:");
    optionsLayout->addWidget(labelled(tableOptions, "Alignment:", AlignBox));
    QStringList borders;
    for (int i = 1; i <= 10; ++i)
        borders << QString::number(i);
    BorderEdit = makeBox(tableOptions, "BorderEdit", borders, "1", "Border:");
    optionsLayout->addWidget(labelled(tableOptions, "Border:", BorderEdit));
    QStringList widths;
    for (int i = 10; i <= 100; i += 10)
        widths << QString::number(i) + "%";
    WidthBox = makeBox(tableOptions, "WidthBox", widths, "100%", "Width of Table:");
    optionsLayout->addWidget(labelled(tableOptions, "Width of Table:", WidthBox));
    optionsLayout->addStretch();
    PageControl1->addTab(tableOptions, "Table Options");

    auto* textOptions = new QWidget(PageControl1);
    auto* textLayout = new QHBoxLayout(textOptions);
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families.push_back(platform::fromQString(family));
    }
    QStringList faces;
    for (const std::string& face : pageFontFaces(families))
        faces << platform::toQString(face);
    FontBox = makeBox(textOptions, "FontBox", faces, kDefaultFace, "Font:");
    FontBox->setMinimumContentsLength(16);
    textLayout->addWidget(labelled(textOptions, "Font:", FontBox));
    Size = makeBox(textOptions, "Size",
                   {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26"}, "12",
                   "Font Size:");
    textLayout->addWidget(labelled(textOptions, "Font Size:", Size));
    addButton(textOptions, "TextColorButton", "Foreground Color", &TMainForm::TextColorButtonClick);
    HeaderBox = new QCheckBox("Header", textOptions);
    HeaderBox->setObjectName("HeaderBox");
    textLayout->addWidget(HeaderBox);
    addButton(textOptions, "LeftTextButton", "Align Left", &TMainForm::LeftTextButtonClick);
    addButton(textOptions, "CenterTextButton", "Align Center", &TMainForm::CenterTextButtonClick);
    addButton(textOptions, "RightTextButton", "Align Right", &TMainForm::RightTextButtonClick);
    textLayout->addStretch();
    PageControl1->addTab(textOptions, "Text Options");

    connect(FontBox, &QComboBox::currentTextChanged, this, &TMainForm::FontBoxOnChange);
    connect(Size, &QComboBox::currentTextChanged, this, &TMainForm::SizeOnChange);
    // The box's state change runs the handler, also when the program sets it.
    connect(HeaderBox, &QCheckBox::toggled, this, &TMainForm::HeaderBoxClick);
    connect(WidthBox, &QComboBox::currentTextChanged, this, &TMainForm::WidthBoxOnChange);
    connect(BorderEdit, &QComboBox::currentTextChanged, this, &TMainForm::BorderEditOnChange);
    connect(AlignBox, &QComboBox::currentTextChanged, this, &TMainForm::AlignBoxOnChange);
}

void TMainForm::buildWorkArea(QWidget* area)
{
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(area);
    layout->addWidget(splitter);
    auto* panel4 = new QWidget(splitter);
    panel4->setObjectName("Panel4");
    buildFileList(panel4);
    splitter->addWidget(panel4);
    PageControl2 = new QTabWidget(splitter);
    PageControl2->setObjectName("PageControl2");
    splitter->addWidget(PageControl2);
    splitter->setStretchFactor(1, 1);

    RichEdit1 = new QPlainTextEdit(PageControl2);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setAccessibleName("Document1");
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TMainForm::RichEdit1OnChange);
    PageControl2->addTab(RichEdit1, "Document1");

    StringGrid1 = new QTableView(PageControl2);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setAccessibleName("Table Builder");
    StringGrid1->setFont(QFont(kDefaultFace, kDefaultSize));
    m_gridModel = new TableGridModel(m_table, StringGrid1);
    m_cellDelegate = new CellDelegate(StringGrid1);
    m_cellDelegate->setOnKeyPress([this] { StringGrid1OnKeyPress(); });
    StringGrid1->setItemDelegate(m_cellDelegate);
    StringGrid1->setModel(m_gridModel);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setCornerButtonEnabled(false);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed);
    for (QHeaderView* header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    StringGrid1->verticalHeader()->setMinimumSectionSize(4);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setMinimumWidth(kColumnWidth);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(4);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setFixedHeight(kRowHeight);
    StringGrid1->installEventFilter(new KeyPressFilter(StringGrid1, [this] {
        StringGrid1OnKeyPress();
    }));
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    StringGrid1OnSelectCell({current.column() + 1, current.row() + 1});
            });
    PageControl2->addTab(StringGrid1, "Table Builder");

    HTML1 = new platform::QtHtmlDisplay(PageControl2);
    HTML1->setObjectName("HTML1");
    HTML1->setAccessibleName(kPreviewCaption);
    PageControl2->addTab(HTML1, kPreviewCaption);
    PageControl2->setCurrentWidget(StringGrid1);
    connect(PageControl2, &QTabWidget::currentChanged, this, &TMainForm::PageControl2OnChange);

    StringGrid1->setAcceptDrops(true);
    StringGrid1->viewport()->setAcceptDrops(true);
    StringGrid1->viewport()->installEventFilter(new GridDropFilter(
        StringGrid1, [this](const QMimeData* data) { return StringGrid1OnDragOver(data); },
        [this](const QMimeData* data) { StringGrid1OnDragDrop(data); }));
}

void TMainForm::buildFileList(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    ListView1 = new FileListView(panel);
    ListView1->setObjectName("ListView1");
    ListView1->setAccessibleName("Files");
    ListView1->setHeaderLabels({"FileName:", "Size:", "Date:", "Time:"});
    const int widths[] = {75, 60, 60, 60};
    for (int i = 0; i < 4; ++i)
        ListView1->setColumnWidth(i, widths[i]);
    ListView1->header()->setSectionsClickable(true);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ListView1);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TMainForm::ListView1OnDblClick);
    connect(ListView1, &QTreeWidget::itemClicked, this, &TMainForm::ListView1Click);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &TMainForm::ListView1OnColumnClick);
    connect(ListView1, &QWidget::customContextMenuRequested, this, &TMainForm::ListView1MouseDown);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* view = PopupMenu1->addMenu("&View");
    view->setObjectName("View1");
    m_viewStyles = {addAction(view, "LargeIcons", "Lar&ge Icons", &TMainForm::LargeIconsClick),
                    addAction(view, "SmallIcons", "S&mall Icons", &TMainForm::SmallIconsClick),
                    addAction(view, "List1", "&List", &TMainForm::List1Click),
                    addAction(view, "Details1", "&Details", &TMainForm::Details1Click)};
    for (QAction* style : m_viewStyles)
        style->setCheckable(true);
    m_viewStyles.back()->setChecked(true);
    PopupMenu1->addSeparator();
    addAction(PopupMenu1, "Arrange1", "&Arrange Icons", &TMainForm::Arrange1Click);
    AutoArrange1 = addAction(PopupMenu1, "AutoArrange1", "A&uto Arrange", &TMainForm::AutoArrange1Click);
    AutoArrange1->setCheckable(true);
}

QToolButton* TMainForm::addButton(QWidget* sheet, const char* name, const QString& text,
                                  void (TMainForm::*handler)())
{
    auto* button = new QToolButton(sheet);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setAccessibleName(text);
    sheet->layout()->addWidget(button);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

QAction* TMainForm::addAction(QMenu* menu, const char* name, const QString& text,
                              void (TMainForm::*handler)())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void TMainForm::buildMenus()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    Open1 = addAction(file, "Open1", "&Open", &TMainForm::Open1Click);
    Save1 = addAction(file, "Save1", "&Save", &TMainForm::Save1Click);
    addAction(file, "SaveAs1", "Save &As", &TMainForm::SaveAs1Click);
    Close1 = addAction(file, "Close1", "&Close", &TMainForm::Close1Click);
    file->addSeparator();
    QMenu* importMenu = file->addMenu("&Import");
    importMenu->setObjectName("Import1");
    addAction(importMenu, "ImportHTML1", "&HTML", &TMainForm::ImportHTML1Click);
    QMenu* exportMenu = file->addMenu("&Export");
    exportMenu->setObjectName("Export1");
    addAction(exportMenu, "InsertHTML1", "&Insert HTML", &TMainForm::InsertHTML1Click);

    Table1 = menuBar()->addMenu("&Table");
    Table1->setObjectName("Table1");
    connect(Table1, &QMenu::aboutToShow, this, &TMainForm::Table1OnClick);
    addAction(Table1, "New1", "&New", &TMainForm::New1Click);
    addAction(Table1, "Background1", "&Background", &TMainForm::Background1Click);
    QMenu* rows = Table1->addMenu("&Rows");
    rows->setObjectName("Rows1");
    addAction(rows, "Add1", "&Add", &TMainForm::Add1Click);
    addAction(rows, "Insert1", "&Insert", &TMainForm::Insert1Click);
    addAction(rows, "Delete1", "&Delete", &TMainForm::Delete1Click);
    addAction(rows, "Remove1", "&Remove", &TMainForm::Remove1Click);
    QMenu* columns = Table1->addMenu("&Columns");
    columns->setObjectName("Columns1");
    addAction(columns, "Add2", "&Add", &TMainForm::Add2Click);
    addAction(columns, "Insert2", "&Insert", &TMainForm::Insert2Click);
    addAction(columns, "Delete2", "&Delete", &TMainForm::Delete2Click);
    addAction(columns, "Remove2", "&Remove", &TMainForm::Remove2Click);
    Table1->addSeparator();
    Cell1 = Table1->addMenu("C&ell");
    Cell1->setObjectName("Cell1");
    QMenu* alignment = Cell1->addMenu("&Alignment");
    alignment->setObjectName("Alignment1");
    addAction(alignment, "Left1", "&Left", &TMainForm::Left1Click);
    addAction(alignment, "Center1", "&Center", &TMainForm::Center1Click);
    addAction(alignment, "Right1", "&Right", &TMainForm::Right1Click);
    addAction(Cell1, "TextColor1", "&Text Color", &TMainForm::TextColor1Click);
    Header1 = addAction(Cell1, "Header1", "&Header", &TMainForm::Header1Click);
    Header1->setCheckable(true);

    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("Options1");
    addAction(options, "Browser1", "&Browser", &TMainForm::Browser1Click);
}

void TMainForm::refresh()
{
    // An open cell editor has handed over its text already; it goes, so that it cannot write
    // its old text into a cell whose contents have moved.
    if (QWidget* editor = StringGrid1->indexWidget(StringGrid1->currentIndex()))
        emit m_cellDelegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_gridModel->sync();
    StringGrid1->viewport()->update();
}

CellPos TMainForm::selectedCell() const
{
    const QItemSelection selection = StringGrid1->selectionModel()->selection();
    if (!selection.isEmpty()) {
        int left = selection.front().left();
        int top = selection.front().top();
        for (const QItemSelectionRange& range : selection) {
            left = std::min(left, range.left());
            top = std::min(top, range.top());
        }
        return {left + 1, top + 1};
    }
    const QModelIndex current = StringGrid1->currentIndex();
    if (current.isValid())
        return {current.column() + 1, current.row() + 1};
    return {0, 0};
}

bool TMainForm::showsHelpInstead(const char* helpText)
{
    if (!SpeedButton2->isChecked())
        return false;
    m_contextHelpBox->hide();
    m_contextHelpBox->setText(platform::toQString(helpText).replace("\r\n", "\n"));
    m_contextHelpBox->adjustSize();
    m_contextHelpBox->resize(m_contextHelpBox->width() + 2, m_contextHelpBox->height() + 2);
    HelpBoxPos = QCursor::pos();
    m_contextHelpBox->move(HelpBoxPos);
    m_contextHelpBox->show();
    return true;
}

void TMainForm::setBoxText(QComboBox* box, const QString& text)
{
    const QSignalBlocker blocker(box);
    box->setEditText(text);
}

void TMainForm::applyTableColor()
{
    // The table colour shows only outside the cells, which are drawn in the window colour.
    const auto value = textToColor(m_table.attributes().TableColor);
    if (!value)
        return;
    QWidget* viewport = StringGrid1->viewport();
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Base, qColorOf(*value, palette));
    viewport->setPalette(palette);
}

void TMainForm::CreateNewTable()
{
    if (showsHelpInstead(kNewTableHelp))
        return;
    m_table.MakeNewTable();
    refresh();
}

void TMainForm::NewTableClick() { CreateNewTable(); }
void TMainForm::New1Click() { CreateNewTable(); }

void TMainForm::AddRowClick()
{
    m_table.AddRowToEnd();
    refresh();
}
void TMainForm::Add1Click() { AddRowClick(); }

void TMainForm::RemoveRowButtonClick()
{
    m_table.RemoveRow();
    refresh();
}
void TMainForm::Remove1Click() { RemoveRowButtonClick(); }

void TMainForm::InsertRowButtonClick()
{
    m_table.InsertRow(selectedCell());
    refresh();
}
void TMainForm::Insert1Click() { InsertRowButtonClick(); }

void TMainForm::DeleteRowButtonClick()
{
    m_table.DeleteRow(selectedCell());
    refresh();
}
void TMainForm::Delete1Click() { DeleteRowButtonClick(); }

void TMainForm::AddColClick()
{
    m_table.AddColumn();
    refresh();
}
void TMainForm::Add2Click() { AddColClick(); }

void TMainForm::RemoveColClick()
{
    m_table.RemoveColumn();
    refresh();
}
void TMainForm::Remove2Click() { RemoveColClick(); }

void TMainForm::InsertColButtonClick()
{
    m_table.InsertColumn(selectedCell());
    refresh();
}
void TMainForm::Insert2Click() { InsertColButtonClick(); }

void TMainForm::DeleteColButtonClick()
{
    m_table.DeleteColumn(selectedCell());
    refresh();
}
void TMainForm::Delete2Click() { DeleteColButtonClick(); }

void TMainForm::Align(const char* value)
{
    if (const auto shown = m_table.Align(selectedCell(), value))
        m_alignmentValue->setText(platform::toQString(*shown));
    refresh();
}

void TMainForm::LeftTextButtonClick()
{
    if (!showsHelpInstead(kAlignLeftHelp))
        Align("LEFT");
}
void TMainForm::CenterTextButtonClick()
{
    if (!showsHelpInstead(kAlignCenterHelp))
        Align("CENTER");
}
void TMainForm::RightTextButtonClick()
{
    if (!showsHelpInstead(kAlignRightHelp))
        Align("RIGHT");
}
void TMainForm::Left1Click() { Align("LEFT"); }
void TMainForm::Center1Click() { Align("CENTER"); }
void TMainForm::Right1Click() { Align("RIGHT"); }

void TMainForm::TextColor()
{
    if (showsHelpInstead(kForegroundHelp))
        return;
    m_table.TextColor(selectedCell());
    refresh();
}
void TMainForm::TextColorButtonClick() { TextColor(); }
void TMainForm::TextColor1Click() { TextColor(); }

void TMainForm::ChangeBackgroundColor()
{
    if (showsHelpInstead(kBackgroundHelp))
        return;
    if (m_table.ChangeBackgroundColor())
        applyTableColor();
}
void TMainForm::ColorButtonClick() { ChangeBackgroundColor(); }
void TMainForm::Background1Click() { ChangeBackgroundColor(); }

void TMainForm::Header1Click()
{
    // The action has already toggled its own check mark.
    HeaderBox->setChecked(Header1->isChecked());
}

void TMainForm::HeaderBoxClick()
{
    m_table.HeaderBoxClick(HeaderBox->isChecked());
    refresh();
}

void TMainForm::ExportHTMLClick()
{
    if (showsHelpInstead(kExportHelp))
        return;
    m_writer.ExportHTMLClick();
}

void TMainForm::InsertHTMLIntoCurrentDocument()
{
    if (showsHelpInstead(kInsertHelp))
        return;
    std::vector<std::string> lines = documentLines();
    const int lineCount = static_cast<int>(lines.size());
    std::string newLines;
    const auto splice = m_writer.InsertHTMLIntoCurrentDocument(
        lines, m_chooser, *SearchDlg, [&newLines](std::string_view piece) { newLines += piece; });
    if (!splice)
        return;
    applySplice(*RichEdit1, lineCount, *splice, newLines);
    m_document.enableClose();
    refreshDocument();
}
void TMainForm::InsertButtonClick() { InsertHTMLIntoCurrentDocument(); }
void TMainForm::InsertHTML1Click() { InsertHTMLIntoCurrentDocument(); }

void TMainForm::ImportHTMLFromFile()
{
    if (showsHelpInstead(kImportHtmlHelp))
        return;
    std::vector<std::string> lines = documentLines();
    const int lineCount = static_cast<int>(lines.size());
    const HtmlImport result = m_reader.ImportHTMLFromFile(lines, m_chooser, *SearchDlg);
    // The reformatted lines go into the editor as one edit, in the document's own encoding.
    if (result.reformatted)
        applySplice(*RichEdit1, lineCount, *result.reformatted, lines, m_documentEncoding);
    if (result.alignBox)
        setBoxText(AlignBox, platform::toQString(*result.alignBox));
    if (result.borderBox)
        setBoxText(BorderEdit, platform::toQString(*result.borderBox));
    if (result.widthBox)
        setBoxText(WidthBox, platform::toQString(*result.widthBox));
    if (result.header) {
        HeaderBox->setChecked(true);
        Header1->setChecked(true);
    }
    applyTableColor();
    refresh();
}
void TMainForm::HTMLButtonClick() { ImportHTMLFromFile(); }
void TMainForm::ImportHTML1Click() { ImportHTMLFromFile(); }

void TMainForm::setDocumentText(const std::string& bytes)
{
    m_documentEncoding = platform::detectEncoding(bytes);
    m_settingText = true;
    RichEdit1->setPlainText(platform::toQString(bytes, m_documentEncoding));
    m_settingText = false;
}

std::vector<std::string> TMainForm::documentLines() const
{
    return editorLines(*RichEdit1, m_documentEncoding);
}

void TMainForm::refreshDocument()
{
    const DocumentButtons& buttons = m_document.buttons();
    OpenButton->setEnabled(buttons.open);
    Open1->setEnabled(buttons.open);
    SaveButton->setEnabled(buttons.save);
    Save1->setEnabled(buttons.save);
    CloseButton->setEnabled(buttons.close);
    Close1->setEnabled(buttons.close);
    PageControl2->setTabText(PageControl2->indexOf(RichEdit1),
                             platform::toQString(m_document.sheetCaption()));
}

void TMainForm::OpenFile()
{
    if (const auto bytes = m_document.OpenFile())
        setDocumentText(*bytes);
    refreshDocument();
}
void TMainForm::OpenButtonClick() { OpenFile(); }
void TMainForm::Open1Click() { OpenFile(); }

void TMainForm::SaveFile(SaveMode mode)
{
    m_document.SaveFile(mode, documentLines());
    refreshDocument();
}
void TMainForm::SaveButtonClick() { SaveFile(SaveMode::Save); }
void TMainForm::Save1Click() { SaveFile(SaveMode::Save); }
void TMainForm::SaveAs1Click() { SaveFile(SaveMode::SaveAs); }

void TMainForm::closeDocument()
{
    setDocumentText({});
    m_document.closeDocument();
    refreshDocument();
}
void TMainForm::CloseButtonClick() { closeDocument(); }
void TMainForm::Close1Click() { closeDocument(); }

void TMainForm::RichEdit1OnChange()
{
    if (m_settingText)
        return;
    m_document.RichEdit1OnChange();
    refreshDocument();
}

void TMainForm::PageControl2OnChange()
{
    const QString caption = PageControl2->tabText(PageControl2->currentIndex());
    m_preview.leaveSheet();
    if (caption == kPreviewCaption) {
        if (m_preview.askExport())
            InsertHTMLIntoCurrentDocument();
        if (const auto copy = m_preview.writeCopy(documentLines()))
            HTML1->Navigate(QUrl::fromLocalFile(QString::fromStdString(copy->string())));
    }
    m_preview.enteredSheet(platform::fromQString(caption));
}

void TMainForm::SpeedButton1Click()
{
    m_browser.ViewTable(m_document.DocumentName(), m_browserChooser);
}

void TMainForm::Browser1Click()
{
    m_browser.Browser1Click(m_document.DocumentName(), m_browserChooser);
}

QIcon TMainForm::typeIcon(const QString& name)
{
    const QString extension = QFileInfo(name).suffix().toLower();
    const auto known = m_typeIcons.constFind(extension);
    if (known != m_typeIcons.constEnd())
        return *known;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    const QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    m_typeIcons.insert(extension, icon);
    return icon;
}

void TMainForm::FileFind1OnMatch(const std::string& path)
{
    const auto file = lookUpListedFile(path);
    if (!file)
        return;
    const QDateTime changed = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(file->changed.time_since_epoch()).count());
    const QLocale locale;
    const QString name = platform::toQString(file->name);
    auto* item = new QTreeWidgetItem({name, platform::toQString(file->sizeText),
                                      locale.toString(changed.date(), QLocale::ShortFormat),
                                      locale.toString(changed.time(), timeFormat())});
    item->setData(0, Qt::UserRole, platform::toQString(file->path));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(0, typeIcon(name));
    m_foundItems.append(item);
}

void TMainForm::showFoundFiles()
{
    // One insertion for the whole folder, however many files it holds.
    ListView1->addTopLevelItems(m_foundItems);
    m_foundItems.clear();
    if (AutoArrange1->isChecked())
        Arrange1Click();
}

void TMainForm::ListView1OnDblClick()
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString path = selected.front()->data(0, Qt::UserRole).toString();
    const std::string name = platform::fromQString(selected.front()->text(0));
    switch (actionForListedFile(name)) {
    case ListedFileAction::OpenDocument:
        if (!m_document.mayCloseForListedFile())
            return;
        setDocumentText({});
        setDocumentText(m_document.openListedFile(platform::fromQString(path)));
        refreshDocument();
        return;
    case ListedFileAction::ImportCsv:
    case ListedFileAction::Nothing:
        return;
    }
}

void TMainForm::ListView1Click()
{
    showsHelpInstead(kFileListHelp);
}

void TMainForm::ListView1OnColumnClick(int column)
{
    if (column == 0)
        Arrange1Click();
}

void TMainForm::ListView1MouseDown(const QPoint& position)
{
    // At the mouse, wherever the window stands.
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(position));
}

void TMainForm::setViewStyle(QAction* checked, int iconSize, bool details)
{
    for (QAction* style : m_viewStyles)
        style->setChecked(style == checked);
    ListView1->setIconSize(QSize(iconSize, iconSize));
    for (int column = 1; column < ListView1->columnCount(); ++column)
        ListView1->setColumnHidden(column, !details);
    ListView1->setHeaderHidden(!details);
}

void TMainForm::LargeIconsClick() { setViewStyle(m_viewStyles[0], 32, false); }
void TMainForm::SmallIconsClick() { setViewStyle(m_viewStyles[1], 16, false); }
void TMainForm::List1Click() { setViewStyle(m_viewStyles[2], 16, false); }
void TMainForm::Details1Click() { setViewStyle(m_viewStyles[3], 16, true); }

void TMainForm::Arrange1Click()
{
    // Sorted once; files added later go to the end.
    ListView1->sortItems(0, Qt::AscendingOrder);
}

void TMainForm::AutoArrange1Click()
{
    if (AutoArrange1->isChecked())
        Arrange1Click();
}

bool TMainForm::StringGrid1OnDragOver(const QMimeData* data) const
{
    return data && data->data(kFileListMimeType) == ListView1->dragMark();
}

void TMainForm::StringGrid1OnDragDrop(const QMimeData* data)
{
    if (!StringGrid1OnDragOver(data))
        return;
    // The selection is taken once, in the list's order.
    QList<QTreeWidgetItem*> selected;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        if (ListView1->topLevelItem(i)->isSelected())
            selected.append(ListView1->topLevelItem(i));
    }
    if (selected.isEmpty())
        return;
    const std::string linkName = selected.size() == 1 ? platform::fromQString(selected.front()->text(0))
                                                      : std::string();
    const auto choice = m_fileSetupChooser.chooseFileSetup(linkName);
    if (!choice)
        return;
    std::vector<DroppedFile> files;
    files.reserve(static_cast<std::size_t>(selected.size()));
    for (const QTreeWidgetItem* item : selected) {
        files.push_back({platform::fromQString(item->text(0)), platform::fromQString(item->text(1)),
                         platform::fromQString(item->text(2)), platform::fromQString(item->text(3))});
    }
    dropFiles(m_table.grid(), selectedCell(), files, *choice);
    ListView1->clearSelection();
    refresh();
}

void TMainForm::FontBoxOnChange()
{
    m_table.ChangeFont(selectedCell(), platform::fromQString(FontBox->currentText()),
                       platform::fromQString(Size->currentText()));
    refresh();
}

void TMainForm::SizeOnChange()
{
    m_table.SizeOnChange(selectedCell(), platform::fromQString(Size->currentText()));
    refresh();
}

void TMainForm::WidthBoxOnChange()
{
    if (const auto shown = m_table.WidthBoxOnChange(platform::fromQString(WidthBox->currentText())))
        setBoxText(WidthBox, platform::toQString(*shown));
}

void TMainForm::BorderEditOnChange()
{
    if (const auto shown = m_table.BorderEditOnChange(platform::fromQString(BorderEdit->currentText())))
        setBoxText(BorderEdit, platform::toQString(*shown));
}

void TMainForm::AlignBoxOnChange()
{
    m_table.AlignBoxOnChange(platform::fromQString(AlignBox->currentText()));
}

void TMainForm::StringGrid1OnSelectCell(CellPos cell)
{
    const CellFormatView view = m_table.StringGrid1OnSelectCell(cell);
    setBoxText(FontBox, platform::toQString(view.face));
    setBoxText(Size, platform::toQString(view.sizeText));
    m_alignmentValue->setText(platform::toQString(view.alignment));
}

void TMainForm::StringGrid1OnKeyPress()
{
    m_table.StringGrid1OnKeyPress();
}

void TMainForm::Table1OnClick()
{
    Cell1->setEnabled(TableEditor::isCellMenuEnabled(selectedCell()));
}

} // namespace tablebuilder
