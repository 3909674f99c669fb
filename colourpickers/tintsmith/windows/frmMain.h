#pragma once
// The main window: the five colour targets with their bars, boxes, names and colour dialogs,
// the hex captions, the example area and the commands.

#include "colourpickers/tintsmith/logic/ColourTargets.h"
#include "colourpickers/tintsmith/logic/MainCommands.h"
#include "colourpickers/tintsmith/logic/TargetControls.h"
#include "colourpickers/tintsmith/windows/Services.h"

#include <QDialog>

#include <array>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace tintsmith {

// A fixed-size dialog-style window, so Enter presses Copy Code. Each control array of the
// form keeps its name as the objectName of all its elements, with the element number in
// the property "Index".
class frmMain : public QDialog, private TargetControls {
    Q_OBJECT

public:
    explicit frmMain(Services services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load steps: centre, defaults, combo lists, flag cleared, then a scheme named on the
    // command line.
    void Form_Load(const std::string& commandLine);
    // What the window menu's Restore did for a second start: the window comes forward.
    void bringForward();

    const ColourTargets& targets() const { return m_targets; }
    const MainCommands& commands() const { return m_commands; }

public slots:
    void cmdCopy_Click();
    void cmdDefault_Click();
    // Quit and the File menu's Exit.
    void cmdQuit_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuAbout_Click();
    void cmdBGCHOICE_Click();
    void cmdTEXTCHOICE_Click();
    void cmdLINKCHOICE_Click();
    void cmdALINKCHOICE_Click();
    void cmdVLINKCHOICE_Click();
    // Escape closes nothing here; the window has no cancel button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TargetControls
    void setBoxText(ColourTarget target, Channel channel, const std::string& text) override;
    void setHexCaption(ColourTarget target, const std::string& caption) override;
    void setExampleColour(ColourTarget target, std::uint32_t colourNumber) override;
    void setBarValue(ColourTarget target, Channel channel, int value) override;
    void showComboEntry(ColourTarget target, int index) override;

    void HScroll_Change(ColourTarget target, Channel channel, int value);
    void HScroll_LostFocus(ColourTarget target);
    void channelBox_LostFocus(ColourTarget target, Channel channel);
    void colourCombo_LostFocus(ColourTarget target);
    void lblExample_Click(ColourTarget link);

    void FillColourCombo();
    void FillBgCombo();
    void FillTextCombo();
    void FillLinkCombo();
    void FillAlinkCombo();
    void FillVlinkCombo();

    void buildWindow();
    QWidget* buildAttributesFrame(QWidget* parent);
    QWidget* buildExampleArea(QWidget* parent);
    void makeExampleLabels(QWidget* area);
    void buildTabs(QWidget* content);
    void buildCopyOptions(QWidget* content);
    void buildCommandButtons(QWidget* content);
    QWidget* buildSliderPage();
    QWidget* buildValuesPage();
    QWidget* buildPalettePage();
    void buildMenus(QMenuBar* menuBar);
    void centreOnScreen();
    void leave();
    bool reactsToLostFocus(const QEvent* event) const;

    Services m_services;
    ColourTargets m_targets;
    MainCommands m_commands;
    // Set once leaving has been agreed, so the close that follows asks nothing more.
    bool m_leaving = false;

    std::array<QLabel*, kTargetCount> m_hexLabels{};
    std::array<std::array<QScrollBar*, kTargetCount>, 3> m_bars{};
    std::array<std::array<QLineEdit*, 3>, kTargetCount> m_boxes{};
    std::array<QComboBox*, kTargetCount> m_combos{};
    QComboBox* CurrentCombo = nullptr;
    std::array<QLabel*, 7> lblExampleText{};
    QLabel* lblExampleLink = nullptr;
    QLabel* lblExampleAlink = nullptr;
    QLabel* lblExampleVlink = nullptr;
    std::array<QRadioButton*, 2> btnOption{};
    QTabWidget* tabChoice = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdQuit = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;
};

} // namespace tintsmith
