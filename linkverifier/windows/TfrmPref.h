#pragma once
// The preferences window: which links to verify, what to include, which panels to show, the
// default news server, the time-out, the page list at start-up and the skip list. It keeps the
// shared preferences and writes them to the settings file on OK and at the program's end.

#include "linkverifier/logic/settings/KeptLinkChoice.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/windows/Services.h"

#include <QDialog>

#include <cstdint>
#include <span>
#include <string>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace linkverifier {

class TfrmSitepatrol;

class TfrmPref : public QDialog {
    Q_OBJECT

public:
    // Reads the settings at once and applies them to the main window.
    TfrmPref(TfrmSitepatrol& main, QWidget* parent = nullptr);
    ~TfrmPref() override;

    void FormCreate();
    void LoadSettings();
    void SaveSettings();
    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void btnDefaultClick();
    void edTimeOutExit();
    void btnAddClick();
    void btnRemoveClick();
    // The program's end: the settings are saved once more.
    void FormDestroy();

    // Copies the shared preferences to the controls.
    void refresh();

    // The link choice the settings file gave, numbered as the file keeps it (0 all, 1 remote
    // only, 2 local only).
    std::uint8_t SavedLinkChoice() const { return static_cast<std::uint8_t>(m_savedLinkChoice.choice()); }
    const std::string& SavedNewsServer() const { return m_savedNewsServer; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radLocal = nullptr;
    QRadioButton* radRemote = nullptr;
    QCheckBox* chkMoved = nullptr;
    QCheckBox* chkEMail = nullptr;
    QCheckBox* chkImages = nullptr;
    QCheckBox* chkTool = nullptr;
    QCheckBox* chkLinkInfo = nullptr;
    QCheckBox* chkStatus = nullptr;
    QCheckBox* chkPageList = nullptr;
    QCheckBox* chkFullScreen = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edTimeOut = nullptr;
    QLineEdit* edNewsServer = nullptr;
    QListWidget* lstSkip = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnDefault = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ButtonRow;
    enum class Stretch { Before, After };

    void build();
    // The left column: the three groups and the start-up ticks.
    QBoxLayout* buildChoices();
    // The right column: the time-out, the news server and the skip list.
    QBoxLayout* buildEntries();
    QBoxLayout* buttonRow(std::span<const ButtonRow> rows, Stretch stretch);
    void connectChoices();
    void controlsChanged();
    // LoadSettings' fourth step and OK's first: the ticks and panels of the main window.
    void applyToMainWindow();
    void applyBrowserLayout();

    TfrmSitepatrol& m_main;
    SettingsFile m_IniFile;
    KeptLinkChoice m_savedLinkChoice;
    std::string m_savedNewsServer;
    bool m_refreshing = false;
    bool m_destroyed = false;
};

} // namespace linkverifier
