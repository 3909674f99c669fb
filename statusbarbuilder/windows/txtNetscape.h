#pragma once
// The main window: the message list editor with its toolbar.

#include "statusbarbuilder/logic/CodeGenerator.h"
#include "statusbarbuilder/logic/MessageDocuments.h"
#include "statusbarbuilder/logic/MessageEditor.h"
#include "statusbarbuilder/logic/OutputCommands.h"
#include "statusbarbuilder/windows/Author.h"
#include "statusbarbuilder/windows/Options.h"
#include "statusbarbuilder/windows/frmMessage.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QToolButton;
class QPushButton;

namespace statusbarbuilder {

struct ProgramContext;
class TickerlyIni;
struct Services;

class txtNetscape : public QWidget, public DocumentActions {
public:
    txtNetscape(ProgramContext& context, TickerlyIni& ini, Services& services, std::string helpFile,
                QWidget* parent = nullptr);
    ~txtNetscape() override;

    MessageEditor& editor() { return m_editor; }

    // The HTML block of what the window holds now, for the context's PreviewMode.
    std::string CompileCode() const;

    // Ends the program: closes the main window and every window that belongs to it.
    void Exit_Program();
    bool hasExited() const { return m_exited; }

    SaveOutcome SaveFile() override;
    bool OpenFile() override;

    // Shows the settings window without making it modal (the toolbar's Options).
    void butOptions_Click();
    // Shows the settings window modally; tests put in their own opener instead.
    void showOptionsModally();
    void setModalOptionsOpener(std::function<void()> opener) { m_modalOptions = std::move(opener); }
    Options* optionsWindow() const { return m_options; }
    Author* authorWindow() const { return m_author; }
    frmMessage* compileNotice() const { return m_frmMessage; }
    frmMessage2* previewNotice() const { return m_frmMessage2; }

    // The toolbar's Compile and Preview, each behind the links notice.
    void ButCompile_Click();
    void butPreview_Click();
    // The toolbar's Help and F1.
    void ButHelp_Click();

    void ShowBrowserIcon(const std::string& path);
    void Picture5_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // Copies the editor's state into the controls.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    // One option button of a frame, made in the order the rows come.
    struct OptionButton {
        QRadioButton** button;
        const char* name;
        const char* caption;
        QRect geometry;
    };
    // A slider with its seconds box, the label before them and the scale under the slider.
    struct SliderRow {
        QSlider** slider;
        QLineEdit** box;
        const char* sliderName;
        const char* boxName;
        const char* label;
        int y;
    };
    void buildEntryControls();
    void buildMessageList();
    void addOptions(QGroupBox* frame, QButtonGroup* group, std::initializer_list<OptionButton> options);
    void buildStyleFrame();
    void addSliderRow(QGroupBox* frame, const SliderRow& row);
    void buildOrderFrame();
    void buildLinksFrame();
    void connectControls();
    void connectStyleControls();
    void connectLinkControls();
    void connectToolbar();
    void refreshLinks(const EditorState& state);
    void refreshButtons(const EditorState& state);
    // Runs a logic step and shows its result.
    void run(const std::function<void()>& step);
    void linkOutcome(LinkOutcome outcome);
    Options& openOptions();
    void setStyleOption(ScrollStyle style);
    void setOrderOption(LineOrder order);
    void closeOwnedWindows();
    void preview(const char* title);
    std::string browserBoxText();

    ProgramContext& m_context;
    TickerlyIni& m_ini;
    Services& m_services;
    std::string m_helpFile;
    MessageEditor m_editor;
    MessageDocuments m_documents;
    OutputCommands m_output;
    LinksNotice m_notice;
    std::function<void()> m_modalOptions;
    QPointer<Options> m_options;
    QPointer<Author> m_author;
    QPointer<frmMessage> m_frmMessage;
    QPointer<frmMessage2> m_frmMessage2;
    bool m_refreshing = false;
    bool m_exited = false;
    // What the lists show now, so a refresh refills them only after a change.
    std::vector<Message> m_shownMessages;
    std::vector<std::string> m_shownLinks;

    QToolButton* butPreview = nullptr;
    QToolButton* butNew = nullptr;
    QToolButton* ButOpen = nullptr;
    QToolButton* butSave = nullptr;
    QToolButton* ButCompile = nullptr;
    QToolButton* butOptions = nullptr;
    QToolButton* ButQuit = nullptr;
    QToolButton* ButHelp = nullptr;

    QLineEdit* txtMainText = nullptr;
    QPushButton* ButAdd = nullptr;
    QPushButton* butRemoveItem = nullptr;
    QPushButton* butUpdate = nullptr;
    QPushButton* ButClearAll = nullptr;
    QPushButton* Command1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List4 = nullptr;

    QButtonGroup* m_styleGroup = nullptr;
    QRadioButton* SSOption4 = nullptr;
    QRadioButton* SSOption6 = nullptr;
    QRadioButton* SSOption7 = nullptr;
    QSlider* Slider1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QSlider* Slider2 = nullptr;
    QLineEdit* txtBreak = nullptr;

    QButtonGroup* m_orderGroup = nullptr;
    QRadioButton* SSOption1 = nullptr;
    QRadioButton* SSOption3 = nullptr;
    QRadioButton* SSOption2 = nullptr;

    QLineEdit* txtDestination = nullptr;
    QComboBox* cmbList = nullptr;
    QToolButton* vaBtn1 = nullptr;
    QToolButton* vaBtn2 = nullptr;
    QToolButton* Picture11 = nullptr;

    QLabel* Picture5 = nullptr;
};

} // namespace statusbarbuilder
