#pragma once
// The main window: the table grid, its tool panel sheets and the menus that edit and write it.

#include "tablebuilder/logic/BrowserStarter.h"
#include "tablebuilder/logic/Document.h"
#include "tablebuilder/logic/FileDrop.h"
#include "tablebuilder/logic/HtmlTableReader.h"
#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/PreviewCopies.h"
#include "tablebuilder/logic/TableEditor.h"

#include "platform/runtime/TextCodec.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPoint>

#include <filesystem>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMimeData;
class QTreeWidgetItem;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;

namespace platform {
class DialogService;
class Launcher;
class QtHtmlDisplay;
}

namespace tablebuilder {

class CellDelegate;
class FileListView;
class TableChooser;
class TableGridModel;
class TSearchDlg;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // `location` is the program folder, where the preview copies and the settings file live.
    TMainForm(platform::DialogService& dialogs, TableChooser& chooser, platform::Launcher& launcher,
              BrowserChooser& browserChooser, FileSetupChooser& fileSetupChooser,
              std::filesystem::path location, QWidget* parent = nullptr);
    ~TMainForm() override;

    TableEditor& table() { return m_table; }
    const Document& document() const { return m_document; }
    const PreviewCopies& previewCopies() const { return m_preview; }
    // Copies the table's state to the grid and the status line.
    void refresh();

    // The top-left cell of the grid's selection.
    CellPos selectedCell() const;

    // Toolbar buttons and menu items.
    void NewTableClick();
    void New1Click();
    void AddRowClick();
    void Add1Click();
    void RemoveRowButtonClick();
    void Remove1Click();
    void InsertRowButtonClick();
    void Insert1Click();
    void DeleteRowButtonClick();
    void Delete1Click();
    void AddColClick();
    void Add2Click();
    void RemoveColClick();
    void Remove2Click();
    void InsertColButtonClick();
    void Insert2Click();
    void DeleteColButtonClick();
    void Delete2Click();
    void LeftTextButtonClick();
    void CenterTextButtonClick();
    void RightTextButtonClick();
    void Left1Click();
    void Center1Click();
    void Right1Click();
    void TextColorButtonClick();
    void TextColor1Click();
    void ColorButtonClick();
    void Background1Click();
    void Header1Click();
    void ExportHTMLClick();
    void InsertButtonClick();
    void InsertHTML1Click();
    void HTMLButtonClick();
    void ImportHTML1Click();

    // The document and its preview.
    void OpenButtonClick();
    void Open1Click();
    void SaveButtonClick();
    void Save1Click();
    void SaveAs1Click();
    void CloseButtonClick();
    void Close1Click();
    void RichEdit1OnChange();
    void PageControl2OnChange();
    void SpeedButton1Click();
    void Browser1Click();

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

private:
    void buildToolPanel(QWidget* panel);
    void buildWorkArea(QWidget* area);
    void buildMenus();
    void buildFileList(QWidget* panel);
    void setViewStyle(QAction* checked, int iconSize, bool details);
    QIcon typeIcon(const QString& name);
    QToolButton* addButton(QWidget* sheet, const char* name, const QString& text,
                           void (TMainForm::*handler)());
    QAction* addAction(QMenu* menu, const char* name, const QString& text,
                       void (TMainForm::*handler)());

    // In context-help mode, shows the command's help text and gives true: the command then
    // does nothing else.
    bool showsHelpInstead(const char* helpText);

    void CreateNewTable();
    void TextColor();
    void ChangeBackgroundColor();
    void Align(const char* value);
    void InsertHTMLIntoCurrentDocument();
    void ImportHTMLFromFile();
    void OpenFile();
    void SaveFile(SaveMode mode);
    void closeDocument();
    // Shows a file's bytes in the editor as the program, which the change handler does not see.
    void setDocumentText(const std::string& bytes);
    // The editor's lines in the encoding the document was read in.
    std::vector<std::string> documentLines() const;
    // Copies the document's state to its buttons, menu items and sheet caption.
    void refreshDocument();
    // Sets a box's text as the program, which the box's change handler does not see.
    static void setBoxText(QComboBox* box, const QString& text);
    void applyTableColor();

    platform::DialogService& m_dialogs;
    TableChooser& m_chooser;
    BrowserChooser& m_browserChooser;
    FileSetupChooser& m_fileSetupChooser;
    TableEditor m_table;
    HtmlTableWriter m_writer;
    HtmlTableReader m_reader;
    Document m_document;
    PreviewCopies m_preview;
    BrowserStarter m_browser;
    platform::TextEncoding m_documentEncoding = platform::TextEncoding::Utf8;
    bool m_settingText = false;

    QTableView* StringGrid1 = nullptr;
    TableGridModel* m_gridModel = nullptr;
    CellDelegate* m_cellDelegate = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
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
    platform::QtHtmlDisplay* HTML1 = nullptr;
    FileListView* ListView1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QList<QAction*> m_viewStyles;
    QAction* AutoArrange1 = nullptr;
    // Found files not shown yet, and each file type's icon, looked up once per extension.
    QList<QTreeWidgetItem*> m_foundItems;
    QHash<QString, QIcon> m_typeIcons;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* m_alignmentValue = nullptr;
    QLabel* m_contextHelpBox = nullptr;
    // Where the context-help box opened last.
    QPoint HelpBoxPos;
    QMenu* Table1 = nullptr;
    QMenu* Cell1 = nullptr;
    QAction* Header1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Close1 = nullptr;
    TSearchDlg* SearchDlg = nullptr;
};

} // namespace tablebuilder
