#pragma once
// The main window: tool panel, file list, document, grid and preview, with the menus and start-up.

#include "tablebuilder/components/Alignment.h"
#include "tablebuilder/components/SplitterGeometry.h"
#include "tablebuilder/components/TFileFind.h"
#include "tablebuilder/components/TRegFile.h"
#include "tablebuilder/logic/AutoSaver.h"
#include "tablebuilder/logic/BrowserStarter.h"
#include "tablebuilder/logic/CellforgeOptions.h"
#include "tablebuilder/logic/CommaDelimitedFiles.h"
#include "tablebuilder/logic/Document.h"
#include "tablebuilder/logic/ExitQuestions.h"
#include "tablebuilder/logic/FileDrop.h"
#include "tablebuilder/logic/HtmlTableReader.h"
#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/PreviewCopies.h"
#include "tablebuilder/logic/ProgramLocation.h"
#include "tablebuilder/logic/SpreadsheetImport.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"
#include "tablebuilder/windows/Services.h"

#include "platform/ui/QtDateTimeTexts.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <initializer_list>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class QtHtmlDisplay;
class Timer;
} // namespace platform

namespace tablebuilder {

class CellDelegate;
class FileListView;
class TableGridModel;
class TContextHelpBox;
class TJPSplitter;
class TSearchDlg;
class TSplashDlg;

class TMainForm : public QMainWindow, private DocumentSaver {
    Q_OBJECT
public:
    explicit TMainForm(Services services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // False when start-up could not read the program folder; the program then ends.
    bool startedUp() const { return !m_location.error; }
    // The program folder, with its trailing "/".
    const std::string& location() const { return m_location.location; }

    TableEditor& table() { return m_table; }
    const Document& document() const { return m_document; }
    const PreviewCopies& previewCopies() const { return m_preview; }
    // Copies the table's state to the grid and its colour, and the document's to its buttons,
    // menu items and the editor sheet's caption.
    void refresh();

    // The top-left cell of the grid's selection.
    CellPos selectedCell() const;

    // Another save in place of Save for the exit question's Yes, for tests.
    void setDocumentSaver(DocumentSaver& saver) { m_documentSaver = &saver; }

    // Fills the grid from a comma-delimited file; an empty name lets the user choose one.
    void ImportCSVFile(const std::string& fileName);
    void ExportToCSVFile();

    // Start-up and the window's own events.
    void Form1OnCreate();
    void FormActivate();
    void AutoSaveTimerOnTimer();
    bool MainFormOnCloseQuery();
    void MainFormOnclose();

    // Toolbar buttons and menu items; a button and the menu item of the same command run one
    // handler.
    void NewTableClick();
    void AddRowClick();
    void RemoveRowButtonClick();
    void InsertRowButtonClick();
    void DeleteRowButtonClick();
    void AddColClick();
    void RemoveColClick();
    void InsertColButtonClick();
    void DeleteColButtonClick();
    // The alignment buttons show their context help; the menu items do not.
    void LeftTextButtonClick();
    void CenterTextButtonClick();
    void RightTextButtonClick();
    void Left1Click();
    void Center1Click();
    void Right1Click();
    void Header1Click();
    void ExportHTMLClick();
    void ImportButtonOnClick();
    void Exit1Click();
    void Preferences1Click();
    // The mode follows the button's checked state, however it changes: a click, the keyboard
    // or a screen reader's toggle.
    void SpeedButton2Click(bool checked);
    void Hide1Click();

    // The document and its preview.
    void SaveButtonClick();
    void SaveAs1Click();
    void RichEdit1OnChange();
    void PageControl2OnChange();
    void SpeedButton1Click();
    void Browser1Click();

    // The drive box and the folder list: the chosen folder refills the file list.
    void DriveComboBox1OnChange();
    void DirectoryListBox1Change();
    // Opens `folder` in the folder list and lists its files, as a user's choice does.
    void chooseFolder(const std::string& folder);
    const std::string& listedFolder() const { return m_folder; }

    // The file list and files dropped on the grid.
    // A file the search found; the found files are shown together by showFoundFiles().
    void FileFind1OnMatch(const std::string& path);
    void showFoundFiles();
    void ListView1OnDblClick();
    void ListView1Click();
    void ListView1OnColumnClick(int column);
    void ListView1MouseDown(const QPoint& position);
    void LargeIconsClick();
    void SmallIconsClick();
    void List1Click();
    void Details1Click();
    void Arrange1Click();
    void AutoArrange1Click();
    // True when the drag comes from this window's file list.
    bool StringGrid1OnDragOver(const QMimeData* data) const;
    void StringGrid1OnDragDrop(const QMimeData* data);

    // The tool panel and the work area.
    void DocPanel1OnDockChanged();
    void DocPanel1OnVisibleChanged();
    void JPSplitter3OnEndSplit();
    void JPSplitter2EndSplit();

    // The boxes of the tool panel and the grid's events.
    void FontBoxOnChange();
    void SizeOnChange();
    void HeaderBoxClick();
    void WidthBoxOnChange();
    void BorderEditOnChange();
    void AlignBoxOnChange();
    void StringGrid1OnSelectCell(CellPos cell);
    void StringGrid1OnKeyPress();
    void Table1OnClick();

    // The cell text editor, the spreadsheet import and the about box (TMainFormDialogs.cpp).
    void StringGrid1OnDblClick();
    void ExcelData1Click();
    void About1Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = void (TMainForm::*)();
    // A control of a tool panel sheet: a button (caption and hint `text`), an editable box
    // labelled `text` or a check box.
    struct SheetControl {
        const char* name;
        const char* text;
        Command command;
        QComboBox** box = nullptr;
        QStringList items = {};
        const char* boxText = nullptr;
        QCheckBox** check = nullptr;
    };
    // A row of a menu: an item with its command, a separator (no name) or a sub-menu (no
    // command), whose items follow one depth further in.
    struct MenuItem {
        int depth;
        const char* name = nullptr;
        const char* text = nullptr;
        Command command = nullptr;
        QAction** keep = nullptr;
        bool checkable = false;
        QMenu** menu = nullptr;
    };

    void applyOptions();
    void buildToolPanel();
    void buildSpeedButtons();
    void buildSheets();
    void addSheet(const char* title, std::initializer_list<SheetControl> controls);
    QWidget* addPanel(QWidget* parent, const char* name, TAlign align, int width = 0, int height = 0);
    TJPSplitter* addSplitter(QWidget* parent, const char* name, TOrientation orientation = TOrientation::soVertical);
    static void joinPanels(TJPSplitter* splitter, QWidget* leftTop, QWidget* rightBottom);
    void buildWorkArea();
    void buildPages();
    void buildFileList(QWidget* panel);
    void buildFolderBoxes();
    // Sizes the file list's columns to what it lists, and its panel to the columns.
    void sizeFileListColumns();
    void layOutWorkArea();
    // Shows the folder's lines in the folder list and its volume in the drive box.
    void showFolder();
    void buildGrid();
    void buildMenus();
    void buildTableMenu();
    // Adds the rows to the menu bar or menu `root`; depth 0 goes into the root.
    void addMenuItems(QWidget* root, std::initializer_list<MenuItem> items);
    void createStartUpWindows();
    void setViewStyle(QAction* checked, int iconSize, bool details);
    QIcon typeIcon(const QString& name);
    QToolButton* addButton(QWidget* sheet, const char* name, const QString& text, Command command);

    bool isContextHelpMode() const;
    // In context-help mode, shows the command's help text at the mouse and gives true: the
    // command then does nothing else.
    bool showsHelpInstead(const char* helpText);
    void endContextHelpMode();
    void toggleDocking();

    void TextColor();
    void ChangeBackgroundColor();
    void Align(const char* value);
    void InsertHTMLIntoCurrentDocument();
    void ImportHTMLFromFile();
    void OpenFile();
    // True when the document was written.
    bool SaveFile(SaveMode mode);
    bool saveDocument() override;
    void closeDocument();
    void showHelpFile();
    // Shows a document's text (UTF-8) in the editor as the program, which the change handler
    // does not see.
    void setDocumentText(const std::string& text);
    // The editor's lines, UTF-8 like every text the program holds.
    std::vector<std::string> documentLines() const;
    // Sets a box's text as the program, which the box's change handler does not see.
    static void setBoxText(QComboBox* box, const QString& text);

    Services m_services;
    platform::DialogService& m_dialogs;
    TRegFile RegFile1;
    // The program folder is read first: the preview copies and the settings file live in it.
    LocationResult m_location;
    // Where the file dialogs of the document, the comma-delimited files and the export open.
    WorkingFolder m_workingFolder;
    TableEditor m_table;
    HtmlTableWriter m_writer;
    HtmlTableReader m_reader;
    CommaDelimitedFiles m_csvFiles;
    Document m_document;
    PreviewCopies m_preview;
    BrowserStarter m_browser;
    MountedDrives m_drives;
    platform::QtDateTimeTexts m_localDateTimes;
    const platform::DateTimeTexts& m_dateTimes;
    // The folder the file list shows; a choice made while it is still being listed ends that
    // search and is listed next.
    std::string m_folder;
    bool m_listing = false;
    bool m_folderChanged = false;
    TFileFind FileFind1;
    AutoSaver m_autoSaver;
    std::unique_ptr<platform::Timer> AutoSaveTimer;
    // Made with the first import, once the progress window it reports to exists.
    std::unique_ptr<SpreadsheetImport> m_spreadsheetImport;
    DocumentSaver* m_documentSaver = this;
    bool m_settingText = false;

    std::string m_helpFile;
    // What the settings file says, as Preferences last changed it.
    CellforgeOptions m_options;
    bool m_firstActivation = true;
    // Where the context-help box opened last.
    QPoint m_helpBoxPos;

    QDockWidget* DocPanel1 = nullptr;
    // The docked panel's height and its place in the window.
    int m_dockedPanelHeight = 0;
    QPoint m_dockedPanelPlace;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    TJPSplitter* JPSplitter1 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel6 = nullptr;
    QWidget* Panel7 = nullptr;
    TJPSplitter* JPSplitter2 = nullptr;
    TJPSplitter* JPSplitter3 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QTreeWidget* DirectoryListBox1 = nullptr;
    FileListView* ListView1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* LargeIcons = nullptr;
    QAction* SmallIcons = nullptr;
    QAction* List1 = nullptr;
    QAction* Details1 = nullptr;
    QAction* AutoArrange1 = nullptr;
    // Found files not shown yet, and each file type's icon, looked up once per extension.
    QList<QTreeWidgetItem*> m_foundItems;
    QHash<QString, QIcon> m_typeIcons;
    QTableView* StringGrid1 = nullptr;
    TableGridModel* m_gridModel = nullptr;
    CellDelegate* m_cellDelegate = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    platform::QtHtmlDisplay* HTML1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QComboBox* FontBox = nullptr;
    QComboBox* Size = nullptr;
    QCheckBox* HeaderBox = nullptr;
    QComboBox* WidthBox = nullptr;
    QComboBox* AlignBox = nullptr;
    QComboBox* BorderEdit = nullptr;
    QToolButton* OpenButton = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* CloseButton = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* m_alignmentValue = nullptr;
    QMenu* Table1 = nullptr;
    QMenu* Cell1 = nullptr;
    QAction* Header1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Hide1 = nullptr;
    TSearchDlg* m_searchDlg = nullptr;
    TSplashDlg* m_splashDlg = nullptr;
    TContextHelpBox* m_contextHelpBox = nullptr;
};

} // namespace tablebuilder
