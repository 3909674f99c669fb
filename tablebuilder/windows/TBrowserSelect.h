#pragma once
// The Browser Select dialog: the path of the browser that shows the document.

#include "tablebuilder/logic/BrowserStarter.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform {
class DialogService;
}

namespace tablebuilder {

class TBrowserSelect : public QDialog {
    Q_OBJECT
public:
    TBrowserSelect(platform::DialogService& dialogs, QWidget* parent = nullptr);

    QString browserName() const;
    // "...": an open dialog whose chosen file goes into the box.
    void Button1Click();

private:
    platform::DialogService& m_dialogs;
    QLineEdit* BrowserBox = nullptr;
    QPushButton* Button1 = nullptr;
};

// Asks through a fresh TBrowserSelect, shown modally, with its box empty.
class QtBrowserChooser : public BrowserChooser {
public:
    explicit QtBrowserChooser(platform::DialogService& dialogs, QWidget* parent = nullptr)
        : m_dialogs(dialogs)
        , m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<std::string> chooseBrowser() override;

private:
    platform::DialogService& m_dialogs;
    QWidget* m_parent;
};

} // namespace tablebuilder
