#include "platform/ui/QtPrinter.h"

#include "platform/ui/QtText.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

void printToFile(QPrinter& printer, const std::string& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(toQString(file));
}

} // namespace

void configurePrinter(QPrinter& printer, const PrintSetup& setup)
{
    if (!setup.outputFile.empty()) {
        printToFile(printer, setup.outputFile);
        return;
    }
    const QString named = toQString(setup.printerName);
    if (!named.isEmpty() && QPrinterInfo::availablePrinterNames().contains(named)) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(named);
        return;
    }
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(system.printerName());
        return;
    }
    printToFile(printer, setup.fallbackFile);
}

PrintSetup printSetupOf(const QPrinter& printer, const PrintSetup& previous)
{
    PrintSetup setup;
    setup.fallbackFile = previous.fallbackFile;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        setup.outputFile = fromQString(printer.outputFileName());
    else
        setup.printerName = fromQString(printer.printerName());
    return setup;
}

bool printFailed(const QPrinter& printer)
{
    return printer.printerState() == QPrinter::Error;
}

} // namespace platform
