#pragma once
// The notice about links shown before Compile (frmMessage) and before Preview (frmMessage2).

#include "statusbarbuilder/logic/OutputCommands.h"

#include <QDialog>

#include <functional>

class QRadioButton;

namespace statusbarbuilder {

class TickerlyIni;

// Modeless. Whichever way it is left, the choice of its two options is stored; OK then carries
// the command on.
class frmMessage : public QDialog {
public:
    frmMessage(TickerlyIni& ini, std::function<void()> onOk, QWidget* parent = nullptr);
    ~frmMessage() override;

    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildButtons();
    void Form_Unload();

    LinksNotice m_notice;
    std::function<void()> m_onOk;
    bool m_unloaded = false;
    QRadioButton* OptRemind = nullptr;
    QRadioButton* OptForget = nullptr;
};

// The same notice before Preview.
class frmMessage2 : public frmMessage {
public:
    frmMessage2(TickerlyIni& ini, std::function<void()> onOk, QWidget* parent = nullptr);
};

} // namespace statusbarbuilder
