#pragma once
// The scheme editor's main window: the preview, the colour selector, the swatches, the BODY tag and the menus.

#include "colourpickers/pigmentry/logic/SchemeEditor.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace pigmentry {

struct ColorsServices {
    platform::DialogService& dialogs;
    platform::Clipboard& clipboard;
    platform::Launcher& launcher;
    FormService& forms;
    platform::TimeSource& time;
};

class Colors : public QMainWindow {
    Q_OBJECT

public:
    Colors(ColorsServices services, const std::filesystem::path& schemeFolder, const std::filesystem::path& workFolder,
           QWidget* parent = nullptr);
    ~Colors() override;

    SchemeEditor& editor() { return m_editor; }
    // Copies the editor's state to the controls.
    void refresh();

public slots:
    void Clr_Change(int index, int value);
    void Clr_GotFocus(int index);
    void Option1_Click(int index);
    void prevlab_Click(int index);
    void PrevText_Click();
    void Label1_Click();
    void Label1_DblClick();
    void Box_Click(int index);
    void Command2_Click();
    void MoveButtons_Click(int index);
    void SetColors_MouseDown(int index);
    void SetColors_DragOver(int index);
    void prevlab_DragDrop(int index);
    void PrevText_DragDrop();
    void Label1_DragDrop();
    void Timer1_Timer();
    void Timer3_Timer();
    void List1_Click(int index);
    void Add_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPreview(QWidget* parent);
    void buildPreviewTexts(QWidget* panel);
    void buildSelector(QWidget* parent);
    void buildSchemeControls(QWidget* frame);
    void buildBars(QWidget* frame);
    void buildElementOptions(QWidget* frame);
    void buildColourBlocks(QWidget* frame);
    void buildTagBox(QWidget* parent);
    void buildSwatches(QWidget* parent);
    void buildStatusLine(QWidget* parent);
    // One item of a menu: its caption, its object name and the command it runs, or the submenu it
    // opens; a row with neither is a separator. `item` is where refresh() finds the action.
    struct MenuEntry {
        const char* caption = nullptr;
        const char* name = nullptr;
        void (*command)(Colors&) = nullptr;
        const char* submenu = nullptr; // the object name of a menu listed before this one
        QAction* Colors::*item = nullptr;
        bool checkable = false;
    };
    // A menu of the menu bar, or a submenu that a later menu opens.
    struct MenuTable {
        const char* caption;
        const char* name;
        bool onMenuBar;
        std::vector<MenuEntry> entries;
    };
    static const MenuTable kMenus[];
    void buildMenus();
    void addMenuEntry(QMenu* menu, const MenuEntry& entry, const QHash<QString, QMenu*>& submenus);
    void editPreviewText(PreviewText text);
    // The Image menu item and a double click on the preview.
    void chooseBackgroundImage();
    void exitProgram();
    void watch(QWidget* widget, HelpTarget target);
    bool handleDrag(QObject* watched, QEvent* event);
    bool handleMouse(QObject* watched, QEvent* event);
    void showHelp(HelpTarget target);
    void startSwatchDrag(int swatch);
    void clickControl(QObject* watched);
    bool coveredByWatchedChild(QWidget* widget, const QPoint& position) const;
    void refreshPreview();
    void refreshSelector();
    void refreshMenus();
    void refreshSchemeList();

    SchemeEditor m_editor;
    platform::TimeSource& m_time;
    std::unique_ptr<platform::Timer> m_timer1;
    std::unique_ptr<platform::Timer> m_timer3;
    bool m_quitting = false;

    QLabel* Picture1 = nullptr;
    QWidget* BackGround = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 4> PrevText{};
    std::array<QLabel*, 3> prevlab{};
    QPlainTextEdit* HTMLText = nullptr;
    QComboBox* List1 = nullptr;
    QListWidget* Files = nullptr;
    std::array<QScrollBar*, 3> Clr{};
    std::array<QRadioButton*, 5> Option1{};
    QRadioButton* CancelOption = nullptr;
    std::array<QLabel*, 4> Box{};
    std::array<QLabel*, 3> Box1{};
    std::array<QPushButton*, 4> MoveButtons{};
    std::array<QLabel*, kSwatchCount> SetColors{};
    QFrame* Picture2 = nullptr;
    QLabel* StatusLabel = nullptr;

    QAction* m_undoItem = nullptr;
    QAction* m_pasteItem = nullptr;
    QAction* m_removeItem = nullptr;
    QAction* m_includeTitleItem = nullptr;
    QAction* m_displayItem = nullptr;
    QAction* m_toolTipsItem = nullptr;

    QHash<QObject*, HelpTarget> m_helpTargets;
    QPoint m_dragStart;
    int m_pressedSwatch = -1;
};

} // namespace pigmentry
