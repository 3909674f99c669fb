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
#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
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

    void ShowBrowserIcon(const std::string& path);
    void Picture5_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // Copies the editor's state into the controls.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildEntryControls();
    void buildStyleFrame();
    void buildOrderFrame();
    void buildLinksFrame();
    void connectControls();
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

    QToolButton* m_butPreview = nullptr;
    QToolButton* m_butNew = nullptr;
    QToolButton* m_ButOpen = nullptr;
    QToolButton* m_butSave = nullptr;
    QToolButton* m_ButCompile = nullptr;
    QToolButton* m_butOptions = nullptr;
    QToolButton* m_ButQuit = nullptr;
    QToolButton* m_ButHelp = nullptr;

    QLineEdit* m_txtMainText = nullptr;
    QPushButton* m_ButAdd = nullptr;
    QPushButton* m_butRemoveItem = nullptr;
    QPushButton* m_butUpdate = nullptr;
    QPushButton* m_ButClearAll = nullptr;
    QPushButton* m_Command1 = nullptr;
    QListWidget* m_List1 = nullptr;
    QListWidget* m_List2 = nullptr;
    QListWidget* m_List3 = nullptr;
    QListWidget* m_List4 = nullptr;

    QButtonGroup* m_styleGroup = nullptr;
    QRadioButton* m_SSOption4 = nullptr;
    QRadioButton* m_SSOption6 = nullptr;
    QRadioButton* m_SSOption7 = nullptr;
    QSlider* m_Slider1 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QSlider* m_Slider2 = nullptr;
    QLineEdit* m_txtBreak = nullptr;

    QButtonGroup* m_orderGroup = nullptr;
    QRadioButton* m_SSOption1 = nullptr;
    QRadioButton* m_SSOption3 = nullptr;
    QRadioButton* m_SSOption2 = nullptr;

    QLineEdit* m_txtDestination = nullptr;
    QComboBox* m_cmbList = nullptr;
    QToolButton* m_vaBtn1 = nullptr;
    QToolButton* m_vaBtn2 = nullptr;
    QToolButton* m_Picture11 = nullptr;

    QLabel* m_Picture5 = nullptr;
};

} // namespace statusbarbuilder
