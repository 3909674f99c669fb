#pragma once
// The scheme editor's main window: the preview, the colour selector, the swatches, the BODY tag and the menus.

#include "colourpickers/pigmentry/logic/SchemeEditor.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>

#include <array>
#include <initializer_list>
#include <memory>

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
    void filemenu_Click(int index);
    void copymenu_Click(int index);
    void tags_Click(int index);
    void schememenu_Click(int index);
    void editmenu_Click(int index);
    void bgmenu_Click(int index);
    void prevmenu_Click(int index);
    void linemenu_Click(int index);
    void helpmenu_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPreview(QWidget* parent);
    void buildSelector(QWidget* parent);
    void buildSchemeControls(QWidget* frame);
    void buildBars(QWidget* frame);
    void buildElementOptions(QWidget* frame);
    void buildColourBlocks(QWidget* frame);
    void buildTagBox(QWidget* parent);
    void buildSwatches(QWidget* parent);
    void buildStatusLine(QWidget* parent);
    void buildMenus();
    // One menu item: a caption, a submenu, or a separator when it has neither.
    struct MenuEntry {
        const char* caption = nullptr;
        QMenu* submenu = nullptr;
    };
    // Adds the entries to `menu`; item n is named `name` + n and calls `handler` with n.
    QMenu* fillMenu(QMenu* menu, const char* name, std::initializer_list<MenuEntry> entries,
                    void (Colors::*handler)(int));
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
    void chooseBackgroundImage();
    void exitProgram();

    SchemeEditor m_editor;
    platform::TimeSource& m_time;
    std::unique_ptr<platform::Timer> m_timer1;
    std::unique_ptr<platform::Timer> m_timer3;
    bool m_quitting = false;

    QLabel* m_picture1 = nullptr;
    QWidget* m_backGround = nullptr;
    QLabel* m_label1 = nullptr;
    std::array<QLabel*, 4> m_prevText{};
    std::array<QLabel*, 3> m_prevlab{};
    QPlainTextEdit* m_htmlText = nullptr;
    QComboBox* m_list1 = nullptr;
    QListWidget* m_files = nullptr;
    std::array<QScrollBar*, 3> m_clr{};
    std::array<QRadioButton*, 5> m_option1{};
    QRadioButton* m_cancelOption = nullptr;
    std::array<QLabel*, 4> m_box{};
    std::array<QLabel*, 3> m_box1{};
    std::array<QPushButton*, 4> m_moveButtons{};
    std::array<QLabel*, kSwatchCount> m_setColors{};
    QFrame* m_picture2 = nullptr;
    QLabel* m_statusLabel = nullptr;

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
