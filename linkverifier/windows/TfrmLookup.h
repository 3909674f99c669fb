#pragma once
// The lookup window: one question of its mode (host by address, address by host, port by
// service, service by port) answered on its own client component. Shown modally through the
// dialog service; its owner frees it once it has closed.

#include "linkverifier/logic/network/LookupSession.h"
#include "linkverifier/windows/Services.h"
#include "platform/ui/DialogService.h"

#include <QDialog>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linkverifier {

class TfrmLookup : public QDialog, public platform::ModalForm, private LookupView {
    Q_OBJECT

public:
    // What a handler of the window throws goes to `exceptionHandler`.
    TfrmLookup(Services& services, std::function<void(std::exception_ptr)> exceptionHandler, QWidget* parent = nullptr);
    ~TfrmLookup() override;

    void SetMode(std::uint8_t mode);
    // Enter (character 13) starts the lookup; other keys reach the box as usual.
    bool edLookupKeyPress(int key);
    void btnCloseClick();
    void edResultEnter();
    // The window was told to close before it was ever shown.
    bool closeRequested() const { return m_closeRequested; }
    LookupSession& session() { return m_session; }

    std::string caption() const override;
    void showModal() override;
    // Closes the window as its Close button does.
    void close() override;

    QPushButton* btnClose = nullptr;
    QLineEdit* edLookup = nullptr;
    QLineEdit* edResult = nullptr;
    QLabel* lblLookup = nullptr;
    QLabel* lblResult = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void showAnswer(const std::string& text) override;
    void setQuestionEnabled(bool enabled) override;
    void setBusy(bool busy) override;
    void focusQuestion() override;
    void focusClose() override;
    void closeWindow() override;
    void showError(const std::string& text) override;
    void guarded(const std::function<void()>& handler);

    Services& m_services;
    std::function<void(std::exception_ptr)> m_exceptionHandler;
    LookupSession m_session;
    bool m_closeRequested = false;
};

} // namespace linkverifier
