#pragma once
// The settings window: start-up animation, working directory and browser program.

#include "statusbarbuilder/logic/OptionsSettings.h"

#include <QDialog>
#include <QStyle>

#include <functional>

class QComboBox;
class QLineEdit;

namespace statusbarbuilder {

struct ProgramContext;
class TickerlyIni;
struct Services;

class Options : public QDialog {
public:
    Options(ProgramContext& context, TickerlyIni& ini, Services& services, QWidget* parent = nullptr);

    // Called after OK with the browser path, so the main window can show its icon.
    void setOnApplied(std::function<void(const std::string&)> handler) { m_onApplied = std::move(handler); }
    // Opens the working-directory picker; tests put in their own instead of a modal window.
    void setPickerOpener(std::function<void(Options&)> opener) { m_openPicker = std::move(opener); }

    void butOk_Click();
    void butCancel_Click();
    void Picture6_Click();
    void Image1_Click();
    // The working-directory picker's Open.
    void workingDirectoryChosen(const std::string& folder);

    std::string browserFileText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A path box with its label and the button that picks the path.
    struct PathRow {
        const char* label;
        QLineEdit** box;
        const char* boxName;
        int y;
        const char* buttonName;
        QStyle::StandardPixmap icon;
        const char* buttonDescription;
        void (Options::*command)();
    };
    void addPathRow(const PathRow& row);
    void buildButtons();
    void Form_Load();
    void refresh();
    void readBoxes();

    ProgramContext& m_context;
    TickerlyIni& m_ini;
    Services& m_services;
    OptionsSettings m_settings;
    OptionsState m_state;
    std::function<void(const std::string&)> m_onApplied;
    std::function<void(Options&)> m_openPicker;

    QComboBox* CombSplash = nullptr;
    QLineEdit* txtWorking = nullptr;
    QLineEdit* txtBrowserFile = nullptr;
};

} // namespace statusbarbuilder
