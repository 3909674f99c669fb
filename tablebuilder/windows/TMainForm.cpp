/*
 * Builds and runs the main window. A dockable tool panel holds buttons and four option sheets;
 * beside a folder and file list are pages for the document text, the table grid and an HTML
 * preview; menus sit above. Most handlers first let showsHelpInstead show context help while the
 * help cursor is on. Otherwise they hand the work to the table editor or to the document, CSV,
 * HTML, preview or browser objects, then call refresh. refresh resyncs the grid model, table
 * colour, the open, save and close controls and the document tab caption. Drags from the file list
 * onto the grid pass through an event filter to StringGrid1OnDragDrop, which asks for a file setup
 * and writes the files into the table.
 */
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

// Pixels. kColumnWidth is also the row header's minimum width.
constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 64;
// The first sizes of the panels the splitters resize.
constexpr int kPanel1Width = 176;
constexpr int kPanel4Width = 200;
constexpr int kPanel6Height = 200;
// The file list's columns at start: at least these widths, wider where their contents need it,
// the file names up to a width that leaves the other columns in sight.
constexpr int kFileListColumnWidths[] = {75, 60, 60, 60};
// Caps column 0 only. A name column whose contents need 300 pixels gets 240, and one needing 50
// gets the 75 minimum.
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
    // Installed on the grid's viewport, where the view receives drag events. Every drag and drop
    // event is consumed here, so the table view's own drop handling never runs.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            drag->setAccepted(m_accepts(drag->mimeData()));
            // The proposed action is taken only for accepted data. A refused drag keeps the
            // no-drop cursor.
            if (drag->isAccepted())
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Checked again at drop time. A refused drop is ignored but still consumed.
            if (!m_accepts(drop->mimeData())) {
                drop->ignore();
                return true;
            }
            // Accepted before the handler runs, since the handler may open a modal file setup
            // dialog.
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
        // Only presses that produce text count, so arrows, Shift and function keys do not. The
        // event is always passed on, never consumed.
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
    // edit() gets the Backspace event itself, with AnyKeyPressed as the trigger, so the new editor
    // receives the key. If no editor opens, the base class handles the key.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Shift is not among these, so Shift+Backspace still opens the editor.
        const auto commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (event->key() == Qt::Key_Backspace && !(event->modifiers() & commandKeys) && state() != EditingState
            && edit(currentIndex(), AnyKeyPressed, event))
            return;
        QTableView::keyPressEvent(event);
    }
};

// label sets only the accessible name. The visible caption comes from labelled().
QComboBox* makeBox(QWidget* parent, const char* name, const QStringList& items, const QString& text,
                   const QString& label)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // The list only offers values: what the user types is what the box holds, with no
    // completion to an item as it is typed nor on Enter.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Set after the items, so the box shows this text instead of the first item. The text need not
    // be in the list.
    box->setEditText(text);
    box->setAccessibleName(label);
    return box;
}

// The box is moved into the new holder under its caption, and the caption is its buddy. The
// holder, not the box, goes into the sheet's layout.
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

// The decimal texts from `first` to `last` by `step`, each followed by `suffix`.
QStringList numberTexts(int first, int last, int step, const QString& suffix)
{
    QStringList texts;
    // last is included when it falls on a step. (10, 100, 10, "%") gives the ten texts "10%" to
    // "100%", and (2, 26, 2, "") gives thirteen sizes.
    for (int i = first; i <= last; i += step)
        texts << QString::number(i) + suffix;
    return texts;
}

// The faces a page may name, from the screen's font families.
QStringList screenFontFaces()
{
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) {
        // Families Qt marks as private are left out before pageFontFaces chooses among the rest.
        if (!QFontDatabase::isPrivateFamily(family))
            families.push_back(platform::fromQString(family));
    }
    QStringList faces;
    for (const std::string& face : pageFontFaces(families))
        faces << platform::toQString(face);
    return faces;
}

// The folder the file list opens on: the given one, else the current folder, else the root.
std::string startFolderOf(const std::string& given)
{
    if (!given.empty())
        return given;
    // The error_code overload does not throw. If the current folder cannot be read, the list opens
    // on "/".
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string("/") : current.string();
}

// Runs in the constructor's initializer list. m_preview and m_browser are built from the location
// it returns.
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
    , m_table(m_dialogs)
    , m_writer(m_table, m_dialogs, m_workingFolder)
    , m_reader(m_table, m_dialogs)
    , m_csvFiles(m_table, m_dialogs, m_workingFolder)
    , m_document(m_dialogs, m_workingFolder)
    , m_preview(m_location.location, m_dialogs)
    , m_browser(m_services.launcher, m_location.location + kOptionsFileName)
    , m_dateTimes(m_services.dateTimeTexts ? *m_services.dateTimeTexts : m_localDateTimes)
    , FileFind1(m_services.pump, m_services.clock, m_drives)
    , m_autoSaver(m_dialogs)
    , AutoSaveTimer(m_services.clock.createTimer())
{
    setObjectName("MainForm");
    setWindowTitle("Cellforge");
    // The default interval. applyOptions replaces it with the stored one once the settings file
    // has been read.
    AutoSaveTimer->setInterval(kDefaultAutoSaveInterval);
    AutoSaveTimer->setOnTimer([this] { AutoSaveTimerOnTimer(); });
    AutoSaveTimer->setEnabled(true);

    // Both are built before the menus and Form1OnCreate, because Form1OnCreate sets ListView1's
    // icon size and refresh uses the tool buttons.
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
    // Creates the splash dialog that FormActivate shows. The window is not shown yet, so the
    // dialog exists before the first Show or activation.
    createStartUpWindows();

    // Needs the Open1, Save1 and Close1 actions that buildMenus made.
    refresh();
    // Through currentChanged this also fills the font, size and alignment controls for the first
    // cell.
    StringGrid1->setCurrentIndex(m_gridModel->index(0, 0));
    chooseFolder(startFolderOf(m_services.startFolder));
    // Runs after chooseFolder, so resizeColumnToContents measures whatever the list holds by then.
    sizeFileListColumns();
}

void TMainForm::sizeFileListColumns()
{
    // Starts with the frame on both sides and the vertical scroll bar, then adds each column's
    // final width.
    int listWidth = 2 * ListView1->frameWidth() + ListView1->verticalScrollBar()->sizeHint().width();
    // The list has the four columns buildFileList gives it, one for each entry of
    // kFileListColumnWidths.
    for (int column = 0; column < ListView1->columnCount(); ++column) {
        ListView1->resizeColumnToContents(column);
        // A size column whose contents need 45 pixels still gets its 60.
        int width = std::max(kFileListColumnWidths[column], ListView1->columnWidth(column));
        if (column == 0)
            width = std::min(width, kMostFileNameWidth);
        ListView1->setColumnWidth(column, width);
        listWidth += width;
    }
    // The panel opens wide enough for the whole list.
    if (listWidth > Panel4->width()) {
        // After the panel widens, realign lays out the work area again, and JPSplitter3OnEndSplit
        // fits the drive box and folder list to the splitter's new place.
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
    // not come up at exit. Nor may the editor refresh a grid that has gone.
    DocPanel1->disconnect(this);
    PageControl2->disconnect(this);
    RichEdit1->disconnect(this);
    // Also runs when the window is destroyed without a close event, so the preview's copy does not
    // outlive the window.
    m_preview.deleteCopy();
    // The grid reads the table while it goes; it has to go before the table does.
    delete StringGrid1;
}

void TMainForm::createStartUpWindows()
{
    // The forms that live as long as the main window, in the order they have always been made;
    // the table finder and the Preferences dialog are made afresh for each use.
    m_searchDlg = new TSearchDlg(this);
    m_splashDlg = new TSplashDlg(m_services.clock, this);
    m_contextHelpBox = new TContextHelpBox(this);
    // A click on the help box's label ends context-help mode.
    m_contextHelpBox->setOnLabelClick([this] { endContextHelpMode(); });
}

void TMainForm::Form1OnCreate()
{
    // Until the settings file is read the file list has no mask.
    m_options = CellforgeOptions{.FileFilter = {}};
    // The program folder was read as the window was made.
    if (m_location.error) {
        // The return skips everything below. No options are read, and the icon size,
        // first-activation flag, help file and grid font size keep their earlier values.
        m_dialogs.error("Cellforge", *m_location.error);
        return;
    }

    m_options = readOptions(m_location.location + kOptionsFileName);
    applyOptions();

    ListView1->setIconSize(QSize(16, 16));
    // FormActivate shows the splash once while this is true.
    m_firstActivation = true;
    m_helpFile = m_location.location + "table.hlp";
    m_table.setGridFontSize(kDefaultSize);
    // Whatever the set-up steps above changed, the table starts as unmodified.
    m_table.attributes().TableModified = false;
}

void TMainForm::applyOptions()
{
    // Called after options are read at start and after each accepted Preferences dialog.
    AutoSaveTimer->setInterval(m_options.AutoSave);
    m_document.setSaveWarning(m_options.SaveWarning);
}

void TMainForm::buildToolPanel()
{
    DocPanel1 = new QDockWidget("Toolbar", this);
    DocPanel1->setObjectName("DocPanel1");
    DocPanel1->setAllowedAreas(Qt::TopDockWidgetArea);
    // Closable, movable and floatable, with the title bar down the panel's side. The panel may
    // dock only at the top.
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
    buildSpeedButtons();
    panel1Layout->addStretch();
    // Only the width is set; the height stays as it is.
    Panel1->resize(kPanel1Width, Panel1->height());
    contentLayout->addWidget(Panel1);
    setAlign(Panel1, TAlign::alLeft);

    JPSplitter1 = addSplitter(content, "JPSplitter1");
    Panel2 = addPanel(content, "Panel2", TAlign::alClient);
    auto* panel2Layout = new QHBoxLayout(Panel2);
    // The page control keeps 10 pixels clear of the panel's right edge.
    panel2Layout->setContentsMargins(0, 0, 10, 0);
    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setObjectName("PageControl1");
    panel2Layout->addWidget(PageControl1);
    // Both panels must exist before the splitter is joined to them.
    joinPanels(JPSplitter1, Panel1, Panel2);
    DocPanel1->setWidget(content);
    addDockWidget(Qt::TopDockWidgetArea, DocPanel1);

    // All three are filtered, so a double click on any of them toggles docking. Only DocPanel1's
    // moves and resizes are recorded.
    for (QWidget* widget : {static_cast<QWidget*>(DocPanel1), Panel1, Panel2})
        widget->installEventFilter(this);
    connect(DocPanel1, &QDockWidget::topLevelChanged, this, &TMainForm::DocPanel1OnDockChanged);
    connect(DocPanel1, &QDockWidget::visibilityChanged, this, &TMainForm::DocPanel1OnVisibleChanged);
    buildSheets();
}

void TMainForm::buildSpeedButtons()
{
    // keep may be null for buttons never touched again. command is null for SpeedButton2, which is
    // wired through toggled instead.
    struct SpeedButton {
        QToolButton** keep;
        const char* name;
        const char* hint;
        QStyle::StandardPixmap icon;
        Command command;
    };
    // A question mark for Help: the style's help button and the desktop's help-contents icon are
    // a life ring, which at this size reads as red dots.
    const SpeedButton buttons[] = {
        {&OpenButton, "OpenButton", "Open", QStyle::SP_DialogOpenButton, &TMainForm::OpenFile},
        {&SaveButton, "SaveButton", "Save", QStyle::SP_DialogSaveButton, &TMainForm::SaveButtonClick},
        {&CloseButton, "CloseButton", "Close", QStyle::SP_DialogCloseButton, &TMainForm::closeDocument},
        {nullptr, "HelpButton", "Help", QStyle::SP_MessageBoxQuestion, &TMainForm::showHelpFile},
        {nullptr, "SpeedButton1", "Preview Table in Browser", QStyle::SP_FileDialogContentsView,
         &TMainForm::SpeedButton1Click},
        {&SpeedButton2, "SpeedButton2", "Context Sensitive Help", QStyle::SP_TitleBarContextHelpButton, nullptr},
    };
    for (const SpeedButton& row : buttons) {
        auto* button = new QToolButton(Panel1);
        button->setObjectName(row.name);
        button->setIcon(style()->standardIcon(row.icon));
        button->setToolTip(row.hint);
        button->setAccessibleName(row.hint);
        button->setAutoRaise(true);
        Panel1->layout()->addWidget(button);
        // Buttons with no command get no clicked connection.
        if (row.command)
            connect(button, &QToolButton::clicked, this, row.command);
        if (row.keep)
            *row.keep = button;
    }
    // Checkable, so its checked state is context-help mode itself. toggled turns the mode on and
    // off.
    SpeedButton2->setCheckable(true);
    connect(SpeedButton2, &QToolButton::toggled, this, &TMainForm::SpeedButton2Click);
}

void TMainForm::buildSheets()
{
    addSheet("Table Conversions",
             {
                 {"ExportHTML", "Export HTML to File", &TMainForm::ExportHTMLClick},
                 {"InsertButton", "Insert HTML Code into Current Document", &TMainForm::InsertHTMLIntoCurrentDocument},
                 {"HTMLButton", "Import HTML from Current Document", &TMainForm::ImportHTMLFromFile},
                 {"ExportButton", "Export Table to CSV File", &TMainForm::ExportToCSVFile},
                 {"ImportButton", "Import CSV File to Table", &TMainForm::ImportButtonOnClick},
             });
    addSheet("Rows\\Columns",
             {
                 {"NewTable", "New Table", &TMainForm::NewTableClick},
                 {"AddCol", "Add Column", &TMainForm::AddColClick},
                 {"RemoveCol", "Remove Column", &TMainForm::RemoveColClick},
                 {"AddRow", "Add Row", &TMainForm::AddRowClick},
                 {"RemoveRowButton", "Remove Row", &TMainForm::RemoveRowButtonClick},
                 {"InsertColButton", "Insert Column", &TMainForm::InsertColButtonClick},
                 {"DeleteColButton", "Delete Column", &TMainForm::DeleteColButtonClick},
                 {"InsertRowButton", "Insert Row", &TMainForm::InsertRowButtonClick},
                 {"DeleteRowButton", "Delete Row", &TMainForm::DeleteRowButtonClick},
             });
    addSheet(
        "Table Options",
        {
            {"ColorButton", "Background Color", &TMainForm::ChangeBackgroundColor},
            {"AlignBox", "Alignment:", &TMainForm::AlignBoxOnChange, &AlignBox, {"LEFT", "CENTER", "RIGHT"}, "CENTER"},
            {"BorderEdit", "Border:", &TMainForm::BorderEditOnChange, &BorderEdit, numberTexts(1, 10, 1, ""), "1"},
            {"WidthBox", "Width of Table:", &TMainForm::WidthBoxOnChange, &WidthBox, numberTexts(10, 100, 10, "%"),
             "100%"},
        });
    addSheet("Text Options",
             {
                 {"FontBox", "Font:", &TMainForm::FontBoxOnChange, &FontBox, screenFontFaces(), kDefaultFace},
                 {"Size", "Font Size:", &TMainForm::SizeOnChange, &Size, numberTexts(2, 26, 2, ""), "12"},
                 {"TextColorButton", "Foreground Color", &TMainForm::TextColor},
                 {"HeaderBox", "Header", &TMainForm::HeaderBoxClick, nullptr, {}, nullptr, &HeaderBox},
                 {"LeftTextButton", "Align Left", &TMainForm::LeftTextButtonClick},
                 {"CenterTextButton", "Align Center", &TMainForm::CenterTextButtonClick},
                 {"RightTextButton", "Align Right", &TMainForm::RightTextButtonClick},
             });
    // Wide enough for sixteen characters of a face name.
    FontBox->setMinimumContentsLength(16);
}

// A row with a box pointer becomes a labelled editable combo box that runs its command on text
// changes. A row with a check pointer becomes a check box run on toggled. Any other row becomes a
// tool button run on click.
void TMainForm::addSheet(const char* title, std::initializer_list<SheetControl> controls)
{
    auto* sheet = new QWidget(PageControl1);
    auto* layout = new QHBoxLayout(sheet);
    for (const SheetControl& control : controls) {
        if (control.box) {
            *control.box = makeBox(sheet, control.name, control.items, control.boxText, control.text);
            layout->addWidget(labelled(sheet, control.text, *control.box));
            // currentTextChanged fires on every typed character as well as on list choices.
            // setBoxText blocks it when the program sets the text.
            connect(*control.box, &QComboBox::currentTextChanged, this, control.command);
        } else if (control.check) {
            *control.check = new QCheckBox(control.text, sheet);
            (*control.check)->setObjectName(control.name);
            layout->addWidget(*control.check);
            // The box's state change runs the handler, also when the program sets it.
            connect(*control.check, &QCheckBox::toggled, this, control.command);
        } else {
            addButton(sheet, control.name, control.text, control.command);
        }
    }
    layout->addStretch();
    PageControl1->addTab(sheet, title);
}

// With a width of 0 or less the panel keeps its current size. A height is used only when a width
// is given.
QWidget* TMainForm::addPanel(QWidget* parent, const char* name, TAlign align, int width, int height)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    if (width > 0)
        panel->resize(width, height > 0 ? height : panel->height());
    alignLayoutOf(parent)->addWidget(panel);
    setAlign(panel, align);
    return panel;
}

// Only horizontal splitters get their orientation set and a height of kThickness across the
// parent's width. Other splitters keep TJPSplitter's defaults.
TJPSplitter* TMainForm::addSplitter(QWidget* parent, const char* name, TOrientation orientation)
{
    auto* splitter = new TJPSplitter(parent);
    splitter->setObjectName(name);
    if (orientation == TOrientation::soHorizontal) {
        splitter->setOrientation(orientation);
        splitter->resize(parent->width(), TJPSplitter::kThickness);
    }
    alignLayoutOf(parent)->addWidget(splitter);
    return splitter;
}

// Loaded() runs after both controls are set.
void TMainForm::joinPanels(TJPSplitter* splitter, QWidget* leftTop, QWidget* rightBottom)
{
    splitter->setLeftTopControl(leftTop);
    splitter->setRightBottomControl(rightBottom);
    splitter->Loaded();
}

void TMainForm::buildWorkArea()
{
    // The work area fills what the tool panel and the status line leave of the window.
    Panel3 = new QWidget(this);
    Panel3->setObjectName("Panel3");
    new AlignLayout(Panel3);
    Panel4 = addPanel(Panel3, "Panel4", TAlign::alLeft, kPanel4Width);
    new AlignLayout(Panel4);

    // The drive box and the folder list keep the places the splitters give them.
    Panel6 = addPanel(Panel4, "Panel6", TAlign::alTop, kPanel4Width, kPanel6Height);
    buildFolderBoxes();
    JPSplitter2 = addSplitter(Panel4, "JPSplitter2", TOrientation::soHorizontal);
    Panel7 = addPanel(Panel4, "Panel7", TAlign::alClient);
    buildFileList(Panel7);
    joinPanels(JPSplitter2, Panel6, Panel7);
    // When a JPSplitter2 drag ends, the folder list is placed under the drive box again.
    JPSplitter2->setOnEndSplit([this](TJPSplitter&) { JPSplitter2EndSplit(); });

    JPSplitter3 = addSplitter(Panel3, "JPSplitter3");
    Panel5 = addPanel(Panel3, "Panel5", TAlign::alClient);
    joinPanels(JPSplitter3, Panel4, Panel5);
    JPSplitter3->setOnEndSplit([this](TJPSplitter&) { JPSplitter3OnEndSplit(); });
    buildPages();

    setCentralWidget(Panel3);
    // Lays out Panel3 and then Panel4, so the sizes read below are final.
    realign(Panel3);
    realign(Panel4);
    // Run once by hand so the folder boxes fit before any splitter is dragged. JPSplitter3 goes
    // first, because it sets the folder list's width, which JPSplitter2EndSplit keeps.
    JPSplitter3OnEndSplit();
    JPSplitter2EndSplit();
}

void TMainForm::buildPages()
{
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

    buildGrid();
    PageControl2->addTab(StringGrid1, "Table Builder");

    HTML1 = new platform::QtHtmlDisplay(PageControl2);
    HTML1->setObjectName("HTML1");
    HTML1->setAccessibleName(kPreviewCaption);
    PageControl2->addTab(HTML1, kPreviewCaption);
    // The grid page is made current before currentChanged is connected, so setting up the pages
    // never runs PageControl2OnChange.
    PageControl2->setCurrentWidget(StringGrid1);
    connect(PageControl2, &QTabWidget::currentChanged, this, &TMainForm::PageControl2OnChange);

    StringGrid1->setAcceptDrops(true);
    // Drag events reach the viewport, which is why the drop filter is installed there rather than
    // on the view.
    StringGrid1->viewport()->setAcceptDrops(true);
    StringGrid1->viewport()->installEventFilter(new GridDropFilter(
        StringGrid1, [this](const QMimeData* data) { return StringGrid1OnDragOver(data); },
        [this](const QMimeData* data) { StringGrid1OnDragDrop(data); }));
}

void TMainForm::buildGrid()
{
    StringGrid1 = new GridView(PageControl2);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setAccessibleName("Table Builder");
    StringGrid1->setFont(QFont(kDefaultFace, kDefaultSize));
    // The model reads m_table. It is a child of the grid, so it goes when the grid is deleted in
    // the destructor.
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
        // Clicking a header selects nothing. Sections are resized only by dragging their edges.
        header->setSectionsClickable(false);
    }
    // Rows and columns can be dragged down to 4 pixels.
    StringGrid1->verticalHeader()->setMinimumSectionSize(4);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setMinimumWidth(kColumnWidth);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(4);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setFixedHeight(kRowHeight);
    // Typing straight into the grid is reported by this filter. Typing in an open cell editor is
    // reported through the delegate's callback. Both call StringGrid1OnKeyPress.
    StringGrid1->installEventFilter(new KeyPressFilter(StringGrid1, [this] { StringGrid1OnKeyPress(); }));
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    StringGrid1OnSelectCell({current.column() + 1, current.row() + 1});
            });
}

void TMainForm::buildFileList(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    ListView1 = new FileListView(panel);
    ListView1->setObjectName("ListView1");
    ListView1->setAccessibleName("Files");
    ListView1->setHeaderLabels({"FileName:", "Size:", "Date:", "Time:"});
    // Starting widths only; sizeFileListColumns widens them later.
    for (int i = 0; i < 4; ++i)
        ListView1->setColumnWidth(i, kFileListColumnWidths[i]);
    ListView1->header()->setSectionsClickable(true);
    // A right click emits customContextMenuRequested, which ListView1MouseDown turns into
    // PopupMenu1 at the mouse.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ListView1);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TMainForm::ListView1OnDblClick);
    // Any click on the list, on a file or beside the files, is one for context help.
    ListView1->viewport()->installEventFilter(this);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &TMainForm::ListView1OnColumnClick);
    connect(ListView1, &QWidget::customContextMenuRequested, this, &TMainForm::ListView1MouseDown);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // View1 has no command, so it becomes a submenu holding the four depth-1 styles. The bare {0}
    // row is a separator.
    addMenuItems(PopupMenu1,
                 {
                     {0, "View1", "&View"},
                     {1, "LargeIcons", "Lar&ge Icons", &TMainForm::LargeIconsClick, &LargeIcons, true},
                     {1, "SmallIcons", "S&mall Icons", &TMainForm::SmallIconsClick, &SmallIcons, true},
                     {1, "List1", "&List", &TMainForm::List1Click, &List1, true},
                     {1, "Details1", "&Details", &TMainForm::Details1Click, &Details1, true},
                     {0},
                     {0, "Arrange1", "&Arrange Icons", &TMainForm::Arrange1Click},
                     {0, "AutoArrange1", "A&uto Arrange", &TMainForm::AutoArrange1Click, &AutoArrange1, true},
                 });
    // Details is the starting style, matching the visible columns and header.
    Details1->setChecked(true);
}

// sheet's layout must already exist; addSheet gives each sheet a QHBoxLayout first.
QToolButton* TMainForm::addButton(QWidget* sheet, const char* name, const QString& text, Command command)
{
    auto* button = new QToolButton(sheet);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setAccessibleName(text);
    sheet->layout()->addWidget(button);
    connect(button, &QToolButton::clicked, this, command);
    return button;
}

void TMainForm::addMenuItems(QWidget* root, std::initializer_list<MenuItem> items)
{
    // Where each depth of the rows goes: the root, then the sub-menu the row above opened.
    std::vector<QWidget*> menus{root};
    for (const MenuItem& item : items) {
        // Cuts the stack back to the row's depth. After File1 (depth 0) and Import1 (depth 1) the
        // stack is bar, File, Import, and a following depth-1 row trims it to bar, File. A row may
        // be at most one level deeper than the last submenu above it.
        menus.resize(static_cast<std::size_t>(item.depth) + 1);
        QWidget* parent = menus.back();
        // Null when the parent is the menu bar. Rows at depth 0 on the bar must therefore be
        // submenus, since separators and actions need a QMenu.
        auto* menu = qobject_cast<QMenu*>(parent);
        if (!item.name) {
            menu->addSeparator();
        } else if (!item.command) {
            QMenu* submenu = menu ? menu->addMenu(item.text) : static_cast<QMenuBar*>(parent)->addMenu(item.text);
            submenu->setObjectName(item.name);
            if (item.menu)
                *item.menu = submenu;
            menus.push_back(submenu);
        } else {
            QAction* action = menu->addAction(item.text);
            action->setObjectName(item.name);
            // Only rows marked checkable show a check mark, which the action toggles itself before
            // triggered fires.
            action->setCheckable(item.checkable);
            connect(action, &QAction::triggered, this, item.command);
            if (item.keep)
                *item.keep = action;
        }
    }
}

void TMainForm::buildMenus()
{
    // The bar's menus come in the order File, Table, Options, Toolbar, Help, as the three calls
    // add them.
    addMenuItems(menuBar(),
                 {
                     {0, "File1", "&File"},
                     {1, "Open1", "&Open", &TMainForm::OpenFile, &Open1},
                     {1, "Save1", "&Save", &TMainForm::SaveButtonClick, &Save1},
                     {1, "SaveAs1", "Save &As", &TMainForm::SaveAs1Click},
                     {1, "Close1", "&Close", &TMainForm::closeDocument, &Close1},
                     {1},
                     {1, "Import1", "&Import"},
                     {2, "ImportCSV1", "&Comma Delimited File", &TMainForm::ImportButtonOnClick},
                     {2, "ImportHTML1", "&HTML", &TMainForm::ImportHTMLFromFile},
                     {2, "ExcelData1", "Microsoft &EXCEL Data", &TMainForm::ExcelData1Click},
                     {1, "Export1", "&Export"},
                     {2, "ExportCSV1", "&Comma Delimited File", &TMainForm::ExportToCSVFile},
                     {2, "InsertHTML1", "&Insert HTML", &TMainForm::InsertHTMLIntoCurrentDocument},
                     {1},
                     {1, "Exit1", "E&xit", &TMainForm::Exit1Click},
                 });
    buildTableMenu();
    addMenuItems(menuBar(),
                 {
                     {0, "Options1", "&Options"},
                     {1, "Browser1", "&Browser", &TMainForm::Browser1Click},
                     {1, "Preferences1", "&Preferences", &TMainForm::Preferences1Click},
                     {0, "Toolbar1", "Tool&bar"},
                     {1, "Hide1", "&Hide", &TMainForm::Hide1Click, &Hide1, true},
                     {0, "Help1", "&Help"},
                     {1, "HelpTopics1", "&Help Topics", &TMainForm::showHelpFile},
                     {1},
                     {1, "About1", "&About", &TMainForm::About1Click},
                 });
}

void TMainForm::buildTableMenu()
{
    addMenuItems(menuBar(),
                 {
                     {0, "Table1", "&Table", nullptr, nullptr, false, &Table1},
                     {1, "New1", "&New", &TMainForm::NewTableClick},
                     {1, "Background1", "&Background", &TMainForm::ChangeBackgroundColor},
                     {1, "Rows1", "&Rows"},
                     {2, "Add1", "&Add", &TMainForm::AddRowClick},
                     {2, "Insert1", "&Insert", &TMainForm::InsertRowButtonClick},
                     {2, "Delete1", "&Delete", &TMainForm::DeleteRowButtonClick},
                     {2, "Remove1", "&Remove", &TMainForm::RemoveRowButtonClick},
                     {1, "Columns1", "&Columns"},
                     {2, "Add2", "&Add", &TMainForm::AddColClick},
                     {2, "Insert2", "&Insert", &TMainForm::InsertColButtonClick},
                     {2, "Delete2", "&Delete", &TMainForm::DeleteColButtonClick},
                     {2, "Remove2", "&Remove", &TMainForm::RemoveColClick},
                     {1},
                     {1, "Cell1", "C&ell", nullptr, nullptr, false, &Cell1},
                     {2, "Alignment1", "&Alignment"},
                     {3, "Left1", "&Left", &TMainForm::Left1Click},
                     {3, "Center1", "&Center", &TMainForm::Center1Click},
                     {3, "Right1", "&Right", &TMainForm::Right1Click},
                     {2, "TextColor1", "&Text Color", &TMainForm::TextColor},
                     {2, "Header1", "&Header", &TMainForm::Header1Click, &Header1, true},
                 });
    // The Cell submenu's enablement is worked out again for the selected cell each time the Table
    // menu opens.
    connect(Table1, &QMenu::aboutToShow, this, &TMainForm::Table1OnClick);
}

bool TMainForm::event(QEvent* event)
{
    // A window manager activates the window as it first shows; without one (or when it keeps
    // the focus elsewhere) the first showing counts as the first activation.
    const bool result = QMainWindow::event(event);
    // FormActivate acts only on its first call, so later activations and showings do nothing.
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
            // Recorded only while docked. Once the panel floats these still hold its docked height
            // and place.
            m_dockedPanelHeight = DocPanel1->height();
            m_dockedPanelPlace = DocPanel1->pos();
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The panel's own double click docks or floats it, in place of its title bar's.
        if (watched == DocPanel1 || watched == Panel1 || watched == Panel2) {
            toggleDocking();
            return true;
        }
    }
    // ListView1 is tested because the tool panel's filter is installed before the file list
    // exists. A release, not a press, counts as the click, and the event is passed on.
    if (ListView1 && watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease)
        ListView1Click();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user declines to close.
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
    // sync brings the model in line with the table's current size and contents.
    m_gridModel->sync();
    StringGrid1->viewport()->update();
    // The table colour shows only outside the cells, which are drawn in the window colour.
    if (const auto tableColor = textToColor(m_table.attributes().TableColor)) {
        QWidget* viewport = StringGrid1->viewport();
        QPalette palette = viewport->palette();
        palette.setColor(QPalette::Base, qColorOf(*tableColor, palette));
        viewport->setPalette(palette);
    }

    const DocumentButtons& buttons = m_document.buttons();
    OpenButton->setEnabled(buttons.open);
    Open1->setEnabled(buttons.open);
    SaveButton->setEnabled(buttons.save);
    Save1->setEnabled(buttons.save);
    CloseButton->setEnabled(buttons.close);
    Close1->setEnabled(buttons.close);
    // The document tab's caption follows the document, for example its name.
    PageControl2->setTabText(PageControl2->indexOf(RichEdit1), platform::toQString(m_document.sheetCaption()));
}

// Returns the one-based top-left corner over all selected ranges, which may lie in no single
// range. Zero-based ranges over columns 2 to 4, rows 5 to 6, and column 1, row 7 give {2, 6}.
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
    // {0, 0} when nothing is selected or current. Table operations get it as it is.
    return {0, 0};
}

void TMainForm::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    m_splashDlg->show();
}

void TMainForm::AutoSaveTimerOnTimer()
{
    // The document's lines are passed as a callback rather than read here.
    m_autoSaver.AutoSaveTimerOnTimer(
        m_location.location, m_document.DocumentName(), [this] { return documentLines(); }, m_document.format());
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
    dialog.load(
        preferencesFormOf(m_options.AutoSave, m_options.AutoSaveOption, m_options.FileFilter, m_options.SaveWarning));
    if (m_services.runModal(dialog) != QDialog::Accepted)
        return;
    CellforgeOptions chosen;
    // Minutes text and the auto-save choice together give the interval in the unit the timer uses.
    chosen.AutoSave = intervalOfMinutes(platform::fromQString(dialog.minutesText()), dialog.autoSave());
    chosen.FileFilter = platform::fromQString(dialog.filterText());
    chosen.AutoSaveOption = dialog.autoSave();
    chosen.SaveWarning = dialog.saveWarning();
    // A fresh CellforgeOptions carries only these four fields; any other field is left at its
    // default. The options apply at once, before the file is written. A failed write is reported,
    // and the new options stay in use for this run.
    m_options = chosen;
    applyOptions();
    const std::string iniFile = m_location.location + kOptionsFileName;
    if (const platform::WriteResult written = writePreferences(iniFile, chosen); !written)
        m_dialogs.error("Cellforge", "Cannot write \"" + iniFile + "\": " + written.error);
}

// There is no separate flag: help mode is whatever cursor shape the cursor service reports.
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
    // Leaving the mode also hides any help box still showing.
    m_contextHelpBox->hide();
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

// While in help mode, shows the help text at the mouse and returns true, so the caller skips its
// action. Outside the mode it returns false. The box is hidden first so it is placed again for
// each text, and CR-LF line ends become plain line breaks.
bool TMainForm::showsHelpInstead(const char* helpText)
{
    if (!isContextHelpMode())
        return false;
    m_contextHelpBox->hide();
    m_helpBoxPos = QCursor::pos();
    m_contextHelpBox->setHelpText(platform::toQString(helpText).replace("\r\n", "\n"));
    m_contextHelpBox->showAt(m_helpBoxPos);
    return true;
}

void TMainForm::showHelpFile()
{
    // The launcher says so when the help cannot be shown.
    m_services.launcher.showHelp(m_helpFile, {});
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

void TMainForm::DocPanel1OnDockChanged()
{
    // Hide1's check mark follows the panel's real hidden state.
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
    // With a docked height of 40, a floating frame of 60 and a 4-pixel separator, the top margin
    // is 64.
    if (DocPanel1->isFloating() && !DocPanel1->isHidden())
        top = std::max(m_dockedPanelHeight, DocPanel1->frameGeometry().height())
            + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    // The margin is set only when it differs, so moving a floating panel does not lay out the work
    // area each time.
    if (Panel3->layout()->contentsMargins().top() != top)
        Panel3->layout()->setContentsMargins(0, top, 0, 0);
}

void TMainForm::JPSplitter3OnEndSplit()
{
    // Both folder controls end 3 pixels left of the splitter. With the splitter at x 200 they are
    // 197 wide, and never less than 0.
    const int width = std::max(0, JPSplitter3->x() - 3);
    DirectoryListBox1->resize(width, DirectoryListBox1->height());
    DriveComboBox1->resize(width, DriveComboBox1->sizeHint().height());
}

void TMainForm::JPSplitter2EndSplit()
{
    const int top = DriveComboBox1->y() + DriveComboBox1->height() + 1;
    // The folder list starts 1 pixel below the drive box and runs to Panel6's bottom. A drive box
    // at y 0, 22 high, in a 200-pixel panel gives top 23 and height 177.
    DirectoryListBox1->setGeometry(DirectoryListBox1->x(), top, DirectoryListBox1->width(),
                                   std::max(0, Panel6->height() - top));
}

// The toolbar and menu pass an empty name; the file list passes the double-clicked file's path.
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

void TMainForm::ImportButtonOnClick()
{
    ImportCSVFile({});
}

void TMainForm::setBoxText(QComboBox* box, const QString& text)
{
    // Stops currentTextChanged, so text set by the program does not run the box's change handler
    // and write into the table.
    const QSignalBlocker blocker(box);
    box->setEditText(text);
}

void TMainForm::NewTableClick()
{
    if (showsHelpInstead(kNewTableHelp))
        return;
    m_table.MakeNewTable();
    refresh();
}

void TMainForm::AddRowClick()
{
    m_table.AddRowToEnd();
    refresh();
}

void TMainForm::RemoveRowButtonClick()
{
    m_table.RemoveRow();
    refresh();
}

void TMainForm::InsertRowButtonClick()
{
    m_table.InsertRow(selectedCell());
    refresh();
}

void TMainForm::DeleteRowButtonClick()
{
    m_table.DeleteRow(selectedCell());
    refresh();
}

void TMainForm::AddColClick()
{
    m_table.AddColumn();
    refresh();
}

void TMainForm::RemoveColClick()
{
    m_table.RemoveColumn();
    refresh();
}

void TMainForm::InsertColButtonClick()
{
    m_table.InsertColumn(selectedCell());
    refresh();
}

void TMainForm::DeleteColButtonClick()
{
    m_table.DeleteColumn(selectedCell());
    refresh();
}

void TMainForm::Align(const char* value)
{
    // The status line's alignment changes only when the table reports a text to show.
    if (const auto shown = m_table.Align(selectedCell(), value))
        m_alignmentValue->setText(platform::toQString(*shown));
    refresh();
}

void TMainForm::LeftTextButtonClick()
{
    // The toolbar buttons answer context help. The Left1, Center1 and Right1 menu items align at
    // once.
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
void TMainForm::Left1Click()
{
    Align("LEFT");
}
void TMainForm::Center1Click()
{
    Align("CENTER");
}
void TMainForm::Right1Click()
{
    Align("RIGHT");
}

void TMainForm::TextColor()
{
    if (showsHelpInstead(kForegroundHelp))
        return;
    m_table.TextColor(selectedCell());
    refresh();
}

void TMainForm::ChangeBackgroundColor()
{
    if (showsHelpInstead(kBackgroundHelp))
        return;
    // Refreshed only when the table reports a change.
    if (m_table.ChangeBackgroundColor())
        refresh();
}

void TMainForm::Header1Click()
{
    // The action has already toggled its own check mark.
    HeaderBox->setChecked(Header1->isChecked());
}

void TMainForm::HeaderBoxClick()
{
    // Runs on toggled, so also when Header1Click or an HTML import sets the box.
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
    // The line count from before the insertion tells applySplice how many lines the editor held.
    const int lineCount = static_cast<int>(lines.size());
    std::string newLines;
    const auto splice = m_writer.InsertHTMLIntoCurrentDocument(
        lines, m_services.chooser, *m_searchDlg, [&newLines](std::string_view piece) { newLines += piece; });
    if (!splice)
        return;
    applySplice(*RichEdit1, lineCount, *splice, newLines);
    // After an insertion, Close is enabled even for a document that was never opened.
    m_document.enableClose();
    refresh();
}

void TMainForm::ImportHTMLFromFile()
{
    if (showsHelpInstead(kImportHtmlHelp))
        return;
    std::vector<std::string> lines = documentLines();
    const int lineCount = static_cast<int>(lines.size());
    const HtmlImport result = m_reader.ImportHTMLFromFile(lines, m_services.chooser, *m_searchDlg);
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
        // Unlike the boxes, checking HeaderBox runs HeaderBoxClick through toggled when its state
        // changes.
        HeaderBox->setChecked(true);
        Header1->setChecked(true);
    }
    refresh();
}

void TMainForm::setDocumentText(const std::string& text)
{
    // Keeps RichEdit1OnChange from treating loaded text as an edit by the user.
    m_settingText = true;
    RichEdit1->setPlainText(platform::toQString(text, platform::TextEncoding::Utf8));
    m_settingText = false;
}

std::vector<std::string> TMainForm::documentLines() const
{
    return editorLines(*RichEdit1);
}

void TMainForm::OpenFile()
{
    // The editor changes only when a file was read. On cancel or failure it keeps its text.
    if (const auto bytes = m_document.OpenFile())
        setDocumentText(*bytes);
    refresh();
}

bool TMainForm::SaveFile(SaveMode mode)
{
    // The editor's lines as they stand at save time.
    const bool saved = m_document.SaveFile(mode, documentLines());
    refresh();
    return saved;
}
void TMainForm::SaveButtonClick()
{
    SaveFile(SaveMode::Save);
}

void TMainForm::SaveAs1Click()
{
    SaveFile(SaveMode::SaveAs);
}

void TMainForm::closeDocument()
{
    // Cleared while m_settingText is set, so clearing is not taken as an edit before the document
    // closes.
    setDocumentText({});
    m_document.closeDocument();
    refresh();
}

void TMainForm::RichEdit1OnChange()
{
    if (m_settingText)
        return;
    m_document.RichEdit1OnChange();
    refresh();
}

void TMainForm::PageControl2OnChange()
{
    const QString caption = PageControl2->tabText(PageControl2->currentIndex());
    // Each change of sheet first tells the preview it left the old one. On the preview sheet it
    // may offer to insert the table's HTML, then writes a copy of the document and shows it.
    m_preview.leaveSheet();
    if (caption == kPreviewCaption) {
        if (m_preview.askExport())
            InsertHTMLIntoCurrentDocument();
        if (const auto copy = m_preview.writeCopy(documentLines()))
            HTML1->Navigate(QUrl::fromLocalFile(QString::fromStdString(copy->string())));
    }
    // Called for every sheet, the preview sheet included, with its caption.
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

// Icons are cached by lower-case extension, so "a.TXT" and "b.txt" share one lookup. Names without
// an extension share the "" entry.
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
    // Paths that lookUpListedFile does not know are skipped.
    if (!file)
        return;
    const QString name = platform::toQString(file->name);
    auto* item = new QTreeWidgetItem({name, platform::toQString(file->sizeText),
                                      platform::toQString(m_dateTimes.shortDate(file->changed)),
                                      platform::toQString(m_dateTimes.longTime(file->changed))});
    // The full path is kept in the item for double clicks and CSV imports.
    item->setData(0, Qt::UserRole, platform::toQString(file->path));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(0, typeIcon(name));
    // Gathered here and added in one go by showFoundFiles.
    m_foundItems.append(item);
}

void TMainForm::showFoundFiles()
{
    // One insertion for the whole folder, however many files it holds.
    ListView1->addTopLevelItems(m_foundItems);
    m_foundItems.clear();
    // With auto arrange on, each batch is sorted after it is added.
    if (AutoArrange1->isChecked())
        Arrange1Click();
}

void TMainForm::ListView1OnDblClick()
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item is used.
    const QString path = selected.front()->data(0, Qt::UserRole).toString();
    const std::string name = platform::fromQString(selected.front()->text(0));
    switch (actionForListedFile(name)) {
    case ListedFileAction::OpenDocument:
        // If the current document may not be closed, the listed file is not opened.
        if (!m_document.mayCloseForListedFile())
            return;
        setDocumentText({});
        setDocumentText(m_document.openListedFile(platform::fromQString(path)));
        refresh();
        return;
    case ListedFileAction::ImportCsv:
        // A CSV file is imported only after the user answers Yes.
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
    // Only a click on the name column sorts.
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
    // The four styles behave as one choice: only the chosen action keeps its check mark.
    for (QAction* style : {LargeIcons, SmallIcons, List1, Details1})
        style->setChecked(style == checked);
    ListView1->setIconSize(QSize(iconSize, iconSize));
    // Every column but the name is hidden outside the Details style, and so is the header.
    for (int column = 1; column < ListView1->columnCount(); ++column)
        ListView1->setColumnHidden(column, !details);
    ListView1->setHeaderHidden(!details);
}

void TMainForm::LargeIconsClick()
{
    setViewStyle(LargeIcons, 32, false);
}

void TMainForm::SmallIconsClick()
{
    setViewStyle(SmallIcons, 16, false);
}

void TMainForm::List1Click()
{
    setViewStyle(List1, 16, false);
}

void TMainForm::Details1Click()
{
    setViewStyle(Details1, 16, true);
}

void TMainForm::Arrange1Click()
{
    // Sorted once; files added later go to the end.
    ListView1->sortItems(0, Qt::AscendingOrder);
}

void TMainForm::AutoArrange1Click()
{
    // Turning auto arrange on sorts at once. Turning it off leaves the order as it is.
    if (AutoArrange1->isChecked())
        Arrange1Click();
}

bool TMainForm::StringGrid1OnDragOver(const QMimeData* data) const
{
    // Only data whose file-list entry equals ListView1's dragMark is accepted, so other drags are
    // refused. Null data is refused as well.
    return data && data->data(kFileListMimeType) == ListView1->dragMark();
}

void TMainForm::StringGrid1OnDragDrop(const QMimeData* data)
{
    // Checked again on drop, since this handler may also be reached directly.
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
    const std::string linkName =
        selected.size() == 1 ? platform::fromQString(selected.front()->text(0)) : std::string();
    const auto choice = m_services.fileSetupChooser.chooseFileSetup(linkName);
    if (!choice)
        return;
    std::vector<DroppedFile> files;
    files.reserve(static_cast<std::size_t>(selected.size()));
    for (const QTreeWidgetItem* item : selected) {
        // Each file's name, size, date and time come from the list's four columns as shown.
        files.push_back({platform::fromQString(item->text(0)), platform::fromQString(item->text(1)),
                         platform::fromQString(item->text(2)), platform::fromQString(item->text(3))});
    }
    // The files go into the table from the selected cell's corner.
    dropFiles(m_table.grid(), selectedCell(), files, *choice);
    ListView1->clearSelection();
    refresh();
}

void TMainForm::FontBoxOnChange()
{
    // A face change also sends the size box's current text.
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
    // The box shows the text the table gives back, with signals blocked so it does not fire again.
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
    // No refresh follows; the grid's look does not change here.
    m_table.AlignBoxOnChange(platform::fromQString(AlignBox->currentText()));
}

void TMainForm::StringGrid1OnSelectCell(CellPos cell)
{
    const CellFormatView view = m_table.StringGrid1OnSelectCell(cell);
    // Signals are blocked, so showing the cell's font does not apply that font to the cell.
    setBoxText(FontBox, platform::toQString(view.face));
    setBoxText(Size, platform::toQString(view.sizeText));
    m_alignmentValue->setText(platform::toQString(view.alignment));
}

void TMainForm::StringGrid1OnKeyPress()
{
    // Reached both from typing in the grid and from the cell editor's delegate.
    m_table.StringGrid1OnKeyPress();
}

void TMainForm::Table1OnClick()
{
    // Worked out again each time the Table menu opens.
    Cell1->setEnabled(TableEditor::isCellMenuEnabled(selectedCell()));
}

} // namespace tablebuilder
