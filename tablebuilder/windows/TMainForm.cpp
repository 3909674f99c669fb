#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/components/AlignLayout.h"
#include "tablebuilder/components/TJPSplitter.h"
#include "tablebuilder/logic/CellforgeOptions.h"
#include "tablebuilder/logic/ContextHelpTexts.h"
#include "tablebuilder/logic/FileList.h"
#include "tablebuilder/logic/FontFaces.h"
#include "tablebuilder/logic/Preferences.h"
#include "tablebuilder/logic/TableFinder.h"
#include "tablebuilder/windows/CellDelegate.h"
#include "tablebuilder/windows/EditorLines.h"
#include "tablebuilder/windows/FileListView.h"
#include "tablebuilder/windows/QtCellColors.h"
#include "tablebuilder/windows/TContextHelpBox.h"
#include "tablebuilder/windows/TPrefDlg.h"
#include "tablebuilder/windows/TSearchDlg.h"
#include "tablebuilder/windows/TSplashDlg.h"
#include "tablebuilder/windows/TableGridModel.h"

#include "platform/htmlview/QtHtmlDisplay.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tablebuilder {

namespace {

constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 64;
// The first sizes of the panels the splitters resize.
constexpr int kPanel1Width = 176;
constexpr int kPanel4Width = 200;
constexpr int kPanel6Height = 200;
// The file list's columns at start: at least these widths, wider where their contents need it,
// the file names up to a width that leaves the other columns in sight.
constexpr int kFileListColumnWidths[] = {75, 60, 60, 60};
constexpr int kMostFileNameWidth = 240;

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

// The grid control. Backspace on a cell that is not being edited opens the cell's editor with its
// text selected and hands the key on, so the text is deleted, as a typed character replaces it;
// the grid would otherwise pass the key over.
class GridView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const auto commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (event->key() == Qt::Key_Backspace && !(event->modifiers() & commandKeys)
            && state() != EditingState && edit(currentIndex(), AnyKeyPressed, event))
            return;
        QTableView::keyPressEvent(event);
    }
};

QComboBox* makeBox(QWidget* parent, const char* name, const QStringList& items,
                   const QString& text, const QString& label)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // The list only offers values: what the user types is what the box holds, with no
    // completion to an item as it is typed nor on Enter.
    box->setCompleter(nullptr);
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

// The folder the file list opens on: the given one, else the current folder, else the root.
std::string startFolderOf(const std::string& given)
{
    if (!given.empty())
        return given;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string("/") : current.string();
}

LocationResult programLocation(TRegFile& regFile, const std::string& programFolder)
{
    useLocationKey(regFile);
    return readLocation(regFile, programFolder);
}

} // namespace

TMainForm::TMainForm(Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_dialogs(m_services.dialogs)
    , RegFile1(m_services.registry)
    , m_location(programLocation(RegFile1, m_services.programFolder))
    , Location(m_location.location)
    , m_table(m_dialogs)
    , m_writer(m_table, m_dialogs, m_workingFolder)
    , m_reader(m_table, m_dialogs)
    , m_csvFiles(m_table, m_dialogs, m_workingFolder)
    , m_document(m_dialogs, m_workingFolder)
    , m_preview(Location, m_dialogs)
    , m_browser(m_services.launcher, Location + kOptionsFileName)
    , m_dateTimes(m_services.dateTimeTexts ? *m_services.dateTimeTexts : m_localDateTimes)
    , FileFind1(m_services.pump, m_services.clock, m_drives)
    , m_autoSaver(m_dialogs)
    , AutoSaveTimer(m_services.clock.createTimer())
{
    setObjectName("MainForm");
    setWindowTitle("Cellforge");
    AutoSaveTimer->setInterval(kDefaultAutoSaveInterval);
    AutoSaveTimer->setOnTimer([this] { AutoSaveTimerOnTimer(); });
    AutoSaveTimer->setEnabled(true);

    buildToolPanel();
    buildWorkArea();

    auto* alignmentCaption = new QLabel("Alignment:", this);
    alignmentCaption->setFixedWidth(75);
    m_alignmentValue = new QLabel(this);
    m_alignmentValue->setObjectName("AlignmentValue");
    m_alignmentValue->setFixedWidth(50);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->addWidget(alignmentCaption);
    statusBar()->addWidget(m_alignmentValue);

    buildMenus();
    resize(1024, 720);
    Form1OnCreate();
    createStartUpWindows();

    applyTableColor();
    refresh();
    refreshDocument();
    StringGrid1->setCurrentIndex(m_gridModel->index(0, 0));
    chooseFolder(startFolderOf(m_services.startFolder));
    sizeFileListColumns();
}

void TMainForm::sizeFileListColumns()
{
    int listWidth = 2 * ListView1->frameWidth() + ListView1->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ListView1->columnCount(); ++column) {
        ListView1->resizeColumnToContents(column);
        int width = std::max(kFileListColumnWidths[column], ListView1->columnWidth(column));
        if (column == 0)
            width = std::min(width, kMostFileNameWidth);
        ListView1->setColumnWidth(column, width);
        listWidth += width;
    }
    // The panel opens wide enough for the whole list.
    if (listWidth > Panel4->width()) {
        Panel4->resize(listWidth, Panel4->height());
        realign(Panel3);
        realign(Panel4);
        JPSplitter3OnEndSplit();
    }
}

TMainForm::~TMainForm()
{
    // The tool panel reports its hiding as it goes, and the page control the change of sheet that
    // the grid's going makes, when this is no main form any more: the preview's question must
    // not come up at exit.
    DocPanel1->disconnect(this);
    PageControl2->disconnect(this);
    m_preview.deleteCopy();
    // The grid reads the table while it goes; it has to go before the table does.
    delete StringGrid1;
}

void TMainForm::createStartUpWindows()
{
    // The forms that live as long as the main window, in the order they have always been made;
    // the table finder and the Preferences dialog are made afresh for each use.
    SearchDlg = new TSearchDlg(this);
    SplashDlg = new TSplashDlg(m_services.clock, this);
    ContextHelpBox = new TContextHelpBox(this);
    ContextHelpBox->setOnLabelClick([this] { endContextHelpMode(); });
}

void TMainForm::Form1OnCreate()
{
    AutoSaveOption = true;
    SaveWarning = false;
    // The program folder was read as the window was made.
    if (m_location.error) {
        m_dialogs.error("Cellforge", *m_location.error);
        return;
    }

    const CellforgeOptions options = readOptions(Location + kOptionsFileName);
    AutoSaveTimer->setInterval(options.AutoSave);
    AutoSaveOption = options.AutoSaveOption;
    SaveWarning = options.SaveWarning;
    m_document.setSaveWarning(SaveWarning);
    FileFind1.FileName = options.FileFilter;
    FileMask = options.FileFilter;

    ListView1->setIconSize(QSize(16, 16));
    FirstActivation = true;
    HelpFile = Location + "table.hlp";
    m_table.setGridFontSize(kDefaultSize);
    m_table.attributes().TableModified = false;
}

void TMainForm::buildToolPanel()
{
    DocPanel1 = new QDockWidget("Toolbar", this);
    DocPanel1->setObjectName("DocPanel1");
    DocPanel1->setAllowedAreas(Qt::TopDockWidgetArea);
    DocPanel1->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable
                           | QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetVerticalTitleBar);
    auto* content = new QWidget(DocPanel1);
    content->setObjectName("DocPanel1Content");
    auto* contentLayout = new AlignLayout(content);

    Panel1 = new QWidget(content);
    Panel1->setObjectName("Panel1");
    auto* panel1Layout = new QHBoxLayout(Panel1);
    panel1Layout->setContentsMargins(2, 2, 2, 2);
    panel1Layout->setSpacing(1);
    OpenButton = addSpeedButton(Panel1, "OpenButton", "Open", QStyle::SP_DialogOpenButton, &TMainForm::OpenButtonClick);
    SaveButton = addSpeedButton(Panel1, "SaveButton", "Save", QStyle::SP_DialogSaveButton, &TMainForm::SaveButtonClick);
    CloseButton =
        addSpeedButton(Panel1, "CloseButton", "Close", QStyle::SP_DialogCloseButton, &TMainForm::CloseButtonClick);
    // A question mark: the style's help button and the desktop's help-contents icon are a life
    // ring, which at this size reads as red dots.
    addSpeedButton(Panel1, "HelpButton", "Help", QStyle::SP_MessageBoxQuestion, &TMainForm::HelpButtonOnClick);
    addSpeedButton(Panel1, "SpeedButton1", "Preview Table in Browser", QStyle::SP_FileDialogContentsView,
                   &TMainForm::SpeedButton1Click);
    SpeedButton2 =
        addSpeedButton(Panel1, "SpeedButton2", "Context Sensitive Help", QStyle::SP_TitleBarContextHelpButton, nullptr);
    SpeedButton2->setCheckable(true);
    connect(SpeedButton2, &QToolButton::toggled, this, &TMainForm::SpeedButton2Click);
    panel1Layout->addStretch();
    Panel1->resize(kPanel1Width, Panel1->height());
    contentLayout->addWidget(Panel1);
    setAlign(Panel1, TAlign::alLeft);

    JPSplitter1 = new TJPSplitter(content);
    JPSplitter1->setObjectName("JPSplitter1");
    contentLayout->addWidget(JPSplitter1);

    Panel2 = new QWidget(content);
    Panel2->setObjectName("Panel2");
    auto* panel2Layout = new QHBoxLayout(Panel2);
    // The page control keeps 10 pixels clear of the panel's right edge.
    panel2Layout->setContentsMargins(0, 0, 10, 0);
    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setObjectName("PageControl1");
    panel2Layout->addWidget(PageControl1);
    contentLayout->addWidget(Panel2);
    setAlign(Panel2, TAlign::alClient);
    JPSplitter1->setLeftTopControl(Panel1);
    JPSplitter1->setRightBottomControl(Panel2);
    JPSplitter1->Loaded();
    DocPanel1->setWidget(content);
    addDockWidget(Qt::TopDockWidgetArea, DocPanel1);

    for (QWidget* widget : {static_cast<QWidget*>(DocPanel1), Panel1, Panel2})
        widget->installEventFilter(this);
    connect(DocPanel1, &QDockWidget::topLevelChanged, this, &TMainForm::DocPanel1OnDockChanged);
    connect(DocPanel1, &QDockWidget::visibilityChanged, this, &TMainForm::DocPanel1OnVisibleChanged);

    auto* conversions = new QWidget(PageControl1);
    new QHBoxLayout(conversions);
    addButton(conversions, "ExportHTML", "Export HTML to File", &TMainForm::ExportHTMLClick);
    addButton(conversions, "InsertButton", "Insert HTML Code into Current Document",
              &TMainForm::InsertButtonClick);
    addButton(conversions, "HTMLButton", "Import HTML from Current Document", &TMainForm::HTMLButtonClick);
    addButton(conversions, "ExportButton", "Export Table to CSV File", &TMainForm::ExportButtonOnClick);
    addButton(conversions, "ImportButton", "Import CSV File to Table", &TMainForm::ImportButtonOnClick);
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

void TMainForm::buildWorkArea()
{
    // The work area fills what the tool panel and the status line leave of the window.
    Panel3 = new QWidget(this);
    Panel3->setObjectName("Panel3");
    auto* areaLayout = new AlignLayout(Panel3);

    Panel4 = new QWidget(Panel3);
    Panel4->setObjectName("Panel4");
    Panel4->resize(kPanel4Width, Panel4->height());
    areaLayout->addWidget(Panel4);
    setAlign(Panel4, TAlign::alLeft);
    auto* listLayout = new AlignLayout(Panel4);

    // The drive box and the folder list keep the places the splitters give them.
    Panel6 = new QWidget(Panel4);
    Panel6->setObjectName("Panel6");
    Panel6->resize(kPanel4Width, kPanel6Height);
    listLayout->addWidget(Panel6);
    setAlign(Panel6, TAlign::alTop);
    buildFolderBoxes();

    JPSplitter2 = new TJPSplitter(Panel4);
    JPSplitter2->setObjectName("JPSplitter2");
    JPSplitter2->setOrientation(TOrientation::soHorizontal);
    JPSplitter2->resize(kPanel4Width, TJPSplitter::kThickness);
    listLayout->addWidget(JPSplitter2);

    Panel7 = new QWidget(Panel4);
    Panel7->setObjectName("Panel7");
    listLayout->addWidget(Panel7);
    setAlign(Panel7, TAlign::alClient);
    buildFileList(Panel7);
    JPSplitter2->setLeftTopControl(Panel6);
    JPSplitter2->setRightBottomControl(Panel7);
    JPSplitter2->Loaded();
    JPSplitter2->setOnEndSplit([this](TJPSplitter&) { JPSplitter2EndSplit(); });

    JPSplitter3 = new TJPSplitter(Panel3);
    JPSplitter3->setObjectName("JPSplitter3");
    areaLayout->addWidget(JPSplitter3);

    Panel5 = new QWidget(Panel3);
    Panel5->setObjectName("Panel5");
    areaLayout->addWidget(Panel5);
    setAlign(Panel5, TAlign::alClient);
    JPSplitter3->setLeftTopControl(Panel4);
    JPSplitter3->setRightBottomControl(Panel5);
    JPSplitter3->Loaded();
    JPSplitter3->setOnEndSplit([this](TJPSplitter&) { JPSplitter3OnEndSplit(); });
    auto* pagesLayout = new QVBoxLayout(Panel5);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new QTabWidget(Panel5);
    PageControl2->setObjectName("PageControl2");
    pagesLayout->addWidget(PageControl2);

    RichEdit1 = new QPlainTextEdit(PageControl2);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setAccessibleName("Document1");
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TMainForm::RichEdit1OnChange);
    PageControl2->addTab(RichEdit1, "Document1");

    StringGrid1 = new GridView(PageControl2);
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
    // A double click opens the text editor instead of the grid's own editor.
    StringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, &TMainForm::StringGrid1OnDblClick);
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

    setCentralWidget(Panel3);
    realign(Panel3);
    realign(Panel4);
    JPSplitter3OnEndSplit();
    JPSplitter2EndSplit();
}

void TMainForm::buildFileList(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    ListView1 = new FileListView(panel);
    ListView1->setObjectName("ListView1");
    ListView1->setAccessibleName("Files");
    ListView1->setHeaderLabels({"FileName:", "Size:", "Date:", "Time:"});
    for (int i = 0; i < 4; ++i)
        ListView1->setColumnWidth(i, kFileListColumnWidths[i]);
    ListView1->header()->setSectionsClickable(true);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ListView1);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TMainForm::ListView1OnDblClick);
    // Any click on the list, on a file or beside the files, is one for context help.
    ListView1->viewport()->installEventFilter(this);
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

QToolButton* TMainForm::addSpeedButton(QWidget* panel, const char* name, const QString& hint, int icon,
                                       void (TMainForm::*handler)())
{
    auto* button = new QToolButton(panel);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    panel->layout()->addWidget(button);
    if (handler)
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
    addAction(importMenu, "ImportCSV1", "&Comma Delimited File", &TMainForm::ImportCSV1Click);
    addAction(importMenu, "ImportHTML1", "&HTML", &TMainForm::ImportHTML1Click);
    addAction(importMenu, "ExcelData1", "Microsoft &EXCEL Data", &TMainForm::ExcelData1Click);
    QMenu* exportMenu = file->addMenu("&Export");
    exportMenu->setObjectName("Export1");
    addAction(exportMenu, "ExportCSV1", "&Comma Delimited File", &TMainForm::ExportCSV1Click);
    addAction(exportMenu, "InsertHTML1", "&Insert HTML", &TMainForm::InsertHTML1Click);
    file->addSeparator();
    addAction(file, "Exit1", "E&xit", &TMainForm::Exit1Click);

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
    addAction(options, "Preferences1", "&Preferences", &TMainForm::Preferences1Click);

    QMenu* toolbar = menuBar()->addMenu("Tool&bar");
    toolbar->setObjectName("Toolbar1");
    Hide1 = addAction(toolbar, "Hide1", "&Hide", &TMainForm::Hide1Click);
    Hide1->setCheckable(true);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    addAction(help, "HelpTopics1", "&Help Topics", &TMainForm::HelpTopicsOnClick);
    help->addSeparator();
    addAction(help, "About1", "&About", &TMainForm::About1Click);
}

bool TMainForm::event(QEvent* event)
{
    // A window manager activates the window as it first shows; without one (or when it keeps
    // the focus elsewhere) the first showing counts as the first activation.
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return result;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DocPanel1 && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Where the docked panel stands, for the window it becomes when it floats; the floating
        // window's frame, once the desktop has given it one, is kept clear of.
        if (DocPanel1->isFloating()) {
            layOutWorkArea();
        } else {
            m_dockedPanelHeight = DocPanel1->height();
            m_dockedPanelPlace = DocPanel1->pos();
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The panel's own double click docks or floats it, in place of its title bar's.
        if (watched == DocPanel1) {
            DocPanel1OnDblClick();
            return true;
        }
        if (watched == Panel1) {
            Panel1OnDblClick();
            return true;
        }
        if (watched == Panel2) {
            Panel2OnDblClick();
            return true;
        }
    }
    if (ListView1 && watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease)
        ListView1Click();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!MainFormOnCloseQuery()) {
        event->ignore();
        return;
    }
    MainFormOnclose();
    event->accept();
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

void TMainForm::FormActivate()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    SplashDlg->show();
}

void TMainForm::AutoSaveTimerOnTimer()
{
    m_autoSaver.AutoSaveTimerOnTimer(Location, m_document.DocumentName(), [this] { return documentLines(); },
                                     m_document.format());
}

bool TMainForm::MainFormOnCloseQuery()
{
    return tablebuilder::MainFormOnCloseQuery(m_dialogs, m_document.DocumentModified(), *m_documentSaver);
}

bool TMainForm::saveDocument()
{
    return SaveFile(SaveMode::Save);
}

void TMainForm::MainFormOnclose()
{
    m_preview.deleteCopy();
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::Preferences1Click()
{
    TPrefDlg dialog(this);
    dialog.load(preferencesFormOf(AutoSaveTimer->interval(), AutoSaveOption, FileFind1.FileName, SaveWarning));
    if (m_services.runModal(dialog) != QDialog::Accepted)
        return;
    CellforgeOptions chosen;
    chosen.AutoSave = intervalOfMinutes(platform::fromQString(dialog.minutesText()), dialog.autoSave());
    chosen.FileFilter = platform::fromQString(dialog.filterText());
    chosen.AutoSaveOption = dialog.autoSave();
    chosen.SaveWarning = dialog.saveWarning();
    AutoSaveTimer->setInterval(chosen.AutoSave);
    const std::string iniFile = Location + kOptionsFileName;
    if (const platform::WriteResult written = writePreferences(iniFile, chosen); !written)
        m_dialogs.error("Cellforge", "Cannot write \"" + iniFile + "\": " + written.error);
    FileFind1.FileName = chosen.FileFilter;
    FileMask = chosen.FileFilter;
    SaveWarning = chosen.SaveWarning;
    m_document.setSaveWarning(SaveWarning);
    AutoSaveOption = chosen.AutoSaveOption;
}

bool TMainForm::isContextHelpMode() const
{
    return m_services.cursor.cursor() == platform::CursorShape::Help;
}

void TMainForm::SpeedButton2Click(bool checked)
{
    if (checked) {
        m_services.cursor.setCursor(platform::CursorShape::Help);
        return;
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    ContextHelpBox->hide();
}

void TMainForm::endContextHelpMode()
{
    // Releasing the button ends the mode through its handler; a button already up says
    // nothing, so the mode is ended here.
    if (SpeedButton2->isChecked())
        SpeedButton2->setChecked(false);
    else
        SpeedButton2Click(false);
}

bool TMainForm::showsHelpInstead(const char* helpText)
{
    if (!isContextHelpMode())
        return false;
    ContextHelpBox->hide();
    HelpBoxPos = QCursor::pos();
    ContextHelpBox->setHelpText(platform::toQString(helpText).replace("\r\n", "\n"));
    ContextHelpBox->showAt(HelpBoxPos);
    return true;
}

void TMainForm::showHelpFile()
{
    // The launcher says so when the help cannot be shown.
    m_services.launcher.showHelp(HelpFile, {});
}

void TMainForm::HelpTopicsOnClick()
{
    showHelpFile();
}

void TMainForm::HelpButtonOnClick()
{
    showHelpFile();
}

void TMainForm::Hide1Click()
{
    // The action has already toggled its own check mark.
    DocPanel1->setVisible(!Hide1->isChecked());
}

void TMainForm::toggleDocking()
{
    DocPanel1->setFloating(!DocPanel1->isFloating());
}

void TMainForm::DocPanel1OnDblClick()
{
    toggleDocking();
}

void TMainForm::Panel1OnDblClick()
{
    toggleDocking();
}

void TMainForm::Panel2OnDblClick()
{
    toggleDocking();
}

void TMainForm::DocPanel1OnDockChanged()
{
    Hide1->setChecked(DocPanel1->isHidden());
    // A panel floats in the place it had.
    if (DocPanel1->isFloating())
        DocPanel1->move(mapToGlobal(m_dockedPanelPlace));
    layOutWorkArea();
}

void TMainForm::DocPanel1OnVisibleChanged()
{
    Hide1->setChecked(DocPanel1->isHidden());
    layOutWorkArea();
}

void TMainForm::layOutWorkArea()
{
    // The window's layout keeps the work area between a docked panel and the status line. A
    // floating panel is a window of its own over the place it had: the work area keeps clear of
    // that place instead of moving up under it.
    int top = 0;
    if (DocPanel1->isFloating() && !DocPanel1->isHidden())
        top = std::max(m_dockedPanelHeight, DocPanel1->frameGeometry().height())
            + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    if (Panel3->layout()->contentsMargins().top() != top)
        Panel3->layout()->setContentsMargins(0, top, 0, 0);
}

void TMainForm::JPSplitter3OnEndSplit()
{
    const int width = std::max(0, JPSplitter3->x() - 3);
    DirectoryListBox1->resize(width, DirectoryListBox1->height());
    DriveComboBox1->resize(width, DriveComboBox1->sizeHint().height());
}

void TMainForm::JPSplitter2EndSplit()
{
    const int top = DriveComboBox1->y() + DriveComboBox1->height() + 1;
    DirectoryListBox1->setGeometry(DirectoryListBox1->x(), top, DirectoryListBox1->width(),
                                   std::max(0, Panel6->height() - top));
}


void TMainForm::ImportCSVFile(const std::string& fileName)
{
    if (showsHelpInstead(kImportCsvHelp))
        return;
    m_csvFiles.ImportCSVFile(fileName);
    refresh();
}

void TMainForm::ExportToCSVFile()
{
    if (showsHelpInstead(kExportCsvHelp))
        return;
    m_csvFiles.ExportToCSVFile();
}

void TMainForm::ImportButtonOnClick() { ImportCSVFile({}); }
void TMainForm::ImportCSV1Click() { ImportCSVFile({}); }
void TMainForm::ExportButtonOnClick() { ExportToCSVFile(); }
void TMainForm::ExportCSV1Click() { ExportToCSVFile(); }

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
    if (showsHelpInstead(kExportHtmlHelp))
        return;
    m_writer.ExportHTMLClick();
}

void TMainForm::InsertHTMLIntoCurrentDocument()
{
    if (showsHelpInstead(kInsertHtmlHelp))
        return;
    std::vector<std::string> lines = documentLines();
    const int lineCount = static_cast<int>(lines.size());
    std::string newLines;
    const auto splice = m_writer.InsertHTMLIntoCurrentDocument(
        lines, m_services.chooser, *SearchDlg, [&newLines](std::string_view piece) { newLines += piece; });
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
    const HtmlImport result = m_reader.ImportHTMLFromFile(lines, m_services.chooser, *SearchDlg);
    // The reformatted lines go into the editor as one edit.
    if (result.reformatted)
        applySplice(*RichEdit1, lineCount, *result.reformatted, lines);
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

void TMainForm::setDocumentText(const std::string& text)
{
    m_settingText = true;
    RichEdit1->setPlainText(platform::toQString(text, platform::TextEncoding::Utf8));
    m_settingText = false;
}

std::vector<std::string> TMainForm::documentLines() const
{
    return editorLines(*RichEdit1);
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

bool TMainForm::SaveFile(SaveMode mode)
{
    const bool saved = m_document.SaveFile(mode, documentLines());
    refreshDocument();
    return saved;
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
    m_browser.ViewTable(m_document.DocumentName(), m_services.browserChooser);
}

void TMainForm::Browser1Click()
{
    m_browser.Browser1Click(m_document.DocumentName(), m_services.browserChooser);
}

QIcon TMainForm::typeIcon(const QString& name)
{
    const QString extension = QFileInfo(name).suffix().toLower();
    const auto known = m_typeIcons.constFind(extension);
    if (known != m_typeIcons.constEnd())
        return *known;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    // The type's own icon, else its kind's, else the plain file of the style.
    const QIcon icon = QIcon::fromTheme(
        type.iconName(), QIcon::fromTheme(type.genericIconName(), style()->standardIcon(QStyle::SP_FileIcon)));
    m_typeIcons.insert(extension, icon);
    return icon;
}

void TMainForm::FileFind1OnMatch(const std::string& path)
{
    const auto file = lookUpListedFile(path);
    if (!file)
        return;
    const QString name = platform::toQString(file->name);
    auto* item = new QTreeWidgetItem({name, platform::toQString(file->sizeText),
                                      platform::toQString(m_dateTimes.shortDate(file->changed)),
                                      platform::toQString(m_dateTimes.longTime(file->changed))});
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
        if (m_dialogs.ask(platform::MessageKind::Information, "Information", "Do you wish to Import this CSV File?")
            == platform::Answer::Yes)
            ImportCSVFile(platform::fromQString(path));
        return;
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
    const auto choice = m_services.fileSetupChooser.chooseFileSetup(linkName);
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
