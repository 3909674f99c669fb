/*
 * Sets up QPrinter objects from the platform's PrintSetup and prints plain text lines through a
 * QPainter. printerFor decides where output goes, and configurePrinter and pdfFileFor both rest on
 * that choice, while printSetupOf reads a configured printer back into a setup. QtTextPrinter
 * needs begin, then printLine any number of times, then end; begin and the destructor also end any
 * job left open.
 */
#include "platform/ui/QtPrinter.h"

#include "platform/ui/QtText.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace platform {

namespace {

void printToFile(QPrinter& printer, const std::string& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(toQString(file));
}

// The printer's name, or "" when printing goes into the PDF file it names in `file`.
QString printerFor(const PrintSetup& setup, std::string& file)
{
    file.clear();
    // An explicit output file wins over any printer name.
    if (!setup.outputFile.empty()) {
        file = setup.outputFile;
        return {};
    }
    const QString named = toQString(setup.printerName);
    // A named printer that is no longer installed falls through to the system's default printer.
    if (!named.isEmpty() && QPrinterInfo::availablePrinterNames().contains(named))
        return named;
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull())
        return system.printerName();
    // With no printer installed at all, output goes to the fallback PDF file.
    file = setup.fallbackFile;
    return {};
}

} // namespace

void configurePrinter(QPrinter& printer, const PrintSetup& setup)
{
    std::string file;
    const QString name = printerFor(setup, file);
    if (name.isEmpty()) {
        printToFile(printer, file);
        return;
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
}

std::string pdfFileFor(const PrintSetup& setup)
{
    std::string file;
    printerFor(setup, file);
    return file;
}

PrintSetup printSetupOf(const QPrinter& printer, const PrintSetup& previous)
{
    PrintSetup setup;
    // The result holds either outputFile or printerName, never both, and the fallback file is
    // carried over from the previous setup.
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

QtTextPrinter::QtTextPrinter() = default;

QtTextPrinter::~QtTextPrinter()
{
    end();
}

bool QtTextPrinter::begin(const PrintSetup& setup, const TextFont& font)
{
    // Any job already open is ended first, so begin can be called again.
    end();
    m_printer = std::make_unique<QPrinter>();
    configurePrinter(*m_printer, setup);
    m_painter = std::make_unique<QPainter>();
    // If the painter cannot start on the printer, both are dropped, and printLine then does
    // nothing until a later begin succeeds.
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        m_printer.reset();
        return false;
    }
    // Example: a font 16 pixels high prints at 16 × 72 / 96 = 12 points.
    QFont printed(toQString(font.family));
    // A screen pixel is 1/96 inch; the printer draws the font as large on paper.
    printed.setPointSizeF(font.pixelHeight * 72.0 / 96.0);
    m_painter->setFont(printed);
    m_top = 0;
    return true;
}

void QtTextPrinter::printLine(const std::string& line)
{
    if (!m_painter)
        return;
    // The printable area, in device pixels at the printer's resolution, gives both the wrap width
    // and the page height.
    const QRectF page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    const double width = page.width();
    const double height = page.height();
    QTextLayout layout(toQString(line), m_painter->font(), m_printer.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double lineTop = 0;
    // Wrapped lines are stacked from 0 inside the layout; drawing later moves them to m_top.
    for (QTextLine text = layout.createLine(); text.isValid(); text = layout.createLine()) {
        text.setLineWidth(width);
        text.setPosition(QPointF(0, lineTop));
        lineTop += text.height();
    }
    layout.endLayout();
    if (layout.lineCount() == 0) {
        // An empty line still takes its height.
        lineTop = QFontMetricsF(m_painter->font(), m_printer.get()).lineSpacing();
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine text = layout.lineAt(i);
        // A page break comes before a line that would run past the bottom, but never at the top of
        // a page, so a line taller than the page still prints.
        if (m_top + text.height() > height && m_top > 0) {
            m_printer->newPage();
            m_top = 0;
        }
        // Subtracting the line's position in the layout puts its top at m_top on the page.
        text.draw(m_painter.get(), QPointF(0, m_top - text.position().y()));
        m_top += text.height();
    }
    if (layout.lineCount() == 0) {
        if (m_top + lineTop > height && m_top > 0) {
            m_printer->newPage();
            m_top = 0;
        }
        m_top += lineTop;
    }
}

bool QtTextPrinter::end()
{
    if (!m_painter)
        return true;
    // The job succeeds only when the painter ends and the printer is not in its error state; with
    // no job open, end gives true.
    const bool finished = m_painter->end() && !printFailed(*m_printer);
    m_painter.reset();
    m_printer.reset();
    return finished;
}

} // namespace platform
