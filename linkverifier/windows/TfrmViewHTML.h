#pragma once
// The source window: the numbered lines of the shown page, coloured by kind, with their count
// and a button that prints them. It frees itself when it closes.

#include "linkverifier/logic/commands/SourceListing.h"
#include "linkverifier/windows/Services.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QPushButton;

namespace platform {
class TextPrinter;
struct PrintSetup;
} // namespace platform

namespace linkverifier {

class SourceLinesModel;

class TfrmViewHTML : public QWidget {
    Q_OBJECT

public:
    // `printer` and `currentPrinter` outlive the window.
    TfrmViewHTML(Services& services, platform::TextPrinter& printer,
                 std::function<platform::PrintSetup()> currentPrinter, QWidget* parent = nullptr);
    ~TfrmViewHTML() override;

    // Puts the listing into lstResult, as the view command fills it.
    void setListing(SourceListing listing);
    const SourceListing& listing() const;

    void FormCreate();
    void FormResize();
    void btnPrintClick();
    void btnCloseClick();

    QListView* lstResult = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* lblPrinting = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildList();
    QWidget* buildPanel();

    Services& m_services;
    platform::TextPrinter& m_printer;
    std::function<platform::PrintSetup()> m_currentPrinter;
    SourceLinesModel* m_model = nullptr;
    // The least width of the list's rows, however short its lines.
    int m_leastWidth = 0;
    bool m_printing = false;
    bool m_closeAfterPrinting = false;
};

} // namespace linkverifier
