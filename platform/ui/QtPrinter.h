#pragma once
// Stands in for the platform's printer: a Qt printer aimed as the print set-up says, or at a PDF
// file when the system has no printer.

#include "platform/ui/DialogService.h"
#include "platform/ui/TextPrinter.h"

#include <QFont>

#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace platform {

// Aims the printer at the set-up's PDF file when it names one, else at its printer when that
// exists, else at the system's default printer, else at the fallback PDF file.
void configurePrinter(QPrinter& printer, const PrintSetup& setup);

// What a printer dialog left in the printer, as a set-up (the fallback file kept from `previous`).
PrintSetup printSetupOf(const QPrinter& printer, const PrintSetup& previous);

// True when printing into the printer could not even begin (an unwritable PDF file, a printer
// that went away).
bool printFailed(const QPrinter& printer);

// The PDF file that printing as `setup` says goes into; "" when it goes to a printer.
std::string pdfFileFor(const PrintSetup& setup);

// The text device on a Qt printer: the lines top to bottom inside the page's margins, a line
// wider than the page wrapped, a new page when one is full.
class QtTextPrinter : public TextPrinter {
public:
    QtTextPrinter();
    ~QtTextPrinter() override;
    bool begin(const PrintSetup& setup, const TextFont& font) override;
    void printLine(const std::string& line) override;
    bool end() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    double m_top = 0;
};

} // namespace platform
