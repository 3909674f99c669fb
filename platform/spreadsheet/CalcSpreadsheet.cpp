// The office adapter over the office's C++ remote API.

#include "platform/spreadsheet/CalcSpreadsheet.h"

#include "platform/spreadsheet/CellAddress.h"
#include "platform/spreadsheet/SheetText.h"
#include "platform/spreadsheet/UnoBridge.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameReplace.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/io/XOutputStream.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ustring.hxx>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// Reading a cell costs a round trip to the office of about a millisecond, so a selection of
// thousands of cells is read from one export of its sheet instead. The export costs microseconds
// per cell of the sheet's used area; past this many used cells per selected cell, reading the
// selection's cells one by one is the quicker way.
constexpr long long kExportCellsPerSelectedCell = 256;

// The sheet as text: tab-separated, double quotes around text cells, UTF-8, the cells as shown.
constexpr const char* kExportFilter = "Text - txt - csv (StarCalc)";
constexpr const char* kExportOptions = "9,34,76,1,,0,true,false,true,false,false";

// Collects what the office writes to it.
class ByteSink : public cppu::WeakImplHelper1<css::io::XOutputStream> {
public:
    void SAL_CALL writeBytes(const css::uno::Sequence<sal_Int8>& data) override
    {
        m_bytes.append(reinterpret_cast<const char*>(data.getConstArray()), static_cast<std::size_t>(data.getLength()));
    }
    void SAL_CALL flush() override { }
    void SAL_CALL closeOutput() override { }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

css::beans::PropertyValue property(const char* name, const css::uno::Any& value)
{
    css::beans::PropertyValue result;
    result.Name = rtl::OUString::createFromAscii(name);
    result.Value = value;
    return result;
}

// A range in the sheet, columns and rows counted from 1.
struct Block {
    int firstColumn = 1;
    int firstRow = 1;
    int lastColumn = 0;
    int lastRow = 0;

    long long cellCount() const
    {
        if (lastColumn < firstColumn || lastRow < firstRow)
            return 0;
        return static_cast<long long>(lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);
    }
};

Block blockOf(const css::table::CellRangeAddress& address)
{
    return {address.StartColumn + 1, address.StartRow + 1, address.EndColumn + 1, address.EndRow + 1};
}

class CalcConnection : public SpreadsheetConnection {
public:
    CalcConnection(Reference<css::uno::XComponentContext> context, Reference<css::frame::XDesktop2> desktop)
        : m_context(std::move(context))
        , m_desktop(std::move(desktop))
    {
    }

    std::optional<std::string> selectionAddress() override
    {
        try {
            m_model = currentSpreadsheet();
            m_selection.clear();
            m_sheet.clear();
            m_exported.reset();
            m_readsCells = false;
            if (!m_model.is())
                return std::nullopt;
            Reference<css::view::XSelectionSupplier> supplier(m_model->getCurrentController(), UNO_QUERY);
            if (!supplier.is())
                return std::nullopt;
            const css::uno::Any selection = supplier->getSelection();
            // Several ranges or a drawing object have no single range address.
            Reference<css::sheet::XCellRangeAddressable> addressable(selection, UNO_QUERY);
            Reference<css::sheet::XSheetCellRange> range(selection, UNO_QUERY);
            if (!addressable.is() || !range.is())
                return std::nullopt;
            m_block = blockOf(addressable->getRangeAddress());
            m_sheet = range->getSpreadsheet();
            m_selection.set(range, UNO_QUERY_THROW);
            return absoluteRangeAddress(m_block.firstColumn, m_block.firstRow, m_block.lastColumn, m_block.lastRow);
        } catch (...) {
            m_selection.clear();
            return std::nullopt;
        }
    }

    std::optional<std::string> usedAreaAddress() override
    {
        if (!m_sheet.is() && !selectionAddress())
            return std::nullopt;
        try {
            const std::optional<Block> used = usedArea();
            if (!used)
                return std::string();
            return absoluteRangeAddress(used->firstColumn, used->firstRow, used->lastColumn, used->lastRow);
        } catch (...) {
            return std::nullopt;
        }
    }

    std::optional<SheetSize> sheetSize() override
    {
        if (!m_sheet.is() && !selectionAddress())
            return std::nullopt;
        try {
            Reference<css::sheet::XCellRangeAddressable> whole(m_sheet, UNO_QUERY_THROW);
            const Block sheet = blockOf(whole->getRangeAddress());
            return SheetSize{sheet.lastColumn, sheet.lastRow};
        } catch (...) {
            return std::nullopt;
        }
    }

    std::optional<std::string> cellText(int row, int column) override
    {
        if (!m_selection.is() && !selectionAddress())
            return std::nullopt;
        if (row < 1 || column < 1 || row > m_block.lastRow - m_block.firstRow + 1
            || column > m_block.lastColumn - m_block.firstColumn + 1)
            return std::nullopt;
        try {
            if (!m_readsCells && !m_exported)
                chooseReading();
            if (m_exported)
                return m_exported->cell(row, column);
            Reference<css::text::XText> text(m_selection->getCellByPosition(column - 1, row - 1), UNO_QUERY_THROW);
            return uno::toUtf8(text->getString());
        } catch (...) {
            return std::nullopt;
        }
    }

    // The office shows its tip of the day with the first document of a day; the day it showed
    // one last is in its settings.
    void markTipOfTheDayShown(int today)
    {
        try {
            Reference<css::container::XNameReplace> misc(
                uno::settingsNode(m_context, "/org.openoffice.Office.Common/Misc", true), UNO_QUERY_THROW);
            misc->replaceByName("LastTipOfTheDayShown", css::uno::Any(static_cast<sal_Int32>(today)));
            Reference<css::util::XChangesBatch>(misc, UNO_QUERY_THROW)->commitChanges();
        } catch (...) {
            // An office without tips, or one that will not say: the sheet opens all the same.
        }
    }

    bool openNewSheet()
    {
        try {
            Reference<css::frame::XComponentLoader> loader(m_desktop, UNO_QUERY_THROW);
            return loader->loadComponentFromURL("private:factory/scalc", "_blank", 0, {}).is();
        } catch (...) {
            return false;
        }
    }

private:
    // The spreadsheet the user works in: the office's current document when it is one, else the
    // first spreadsheet open in it.
    Reference<css::frame::XModel> currentSpreadsheet()
    {
        Reference<css::frame::XModel> current(m_desktop->getCurrentComponent(), UNO_QUERY);
        if (Reference<css::sheet::XSpreadsheetDocument>(current, UNO_QUERY).is())
            return current;
        Reference<css::container::XEnumeration> documents = m_desktop->getComponents()->createEnumeration();
        while (documents.is() && documents->hasMoreElements()) {
            Reference<css::frame::XModel> model(documents->nextElement(), UNO_QUERY);
            if (Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY).is())
                return model;
        }
        return {};
    }

    // The used area of the selection's sheet, or nothing when the sheet holds nothing.
    std::optional<Block> usedArea()
    {
        Reference<css::sheet::XSheetCellCursor> cursor = m_sheet->createCursor();
        Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
        used->gotoStartOfUsedArea(false);
        used->gotoEndOfUsedArea(true);
        Reference<css::sheet::XCellRangeAddressable> addressable(cursor, UNO_QUERY_THROW);
        const Block area = blockOf(addressable->getRangeAddress());
        if (area.cellCount() == 1) {
            Reference<css::table::XCellRange> range(cursor, UNO_QUERY_THROW);
            if (range->getCellByPosition(0, 0)->getType() == css::table::CellContentType_EMPTY)
                return std::nullopt;
        }
        return area;
    }

    // Decides once per selection between one export of the sheet and a round trip per cell.
    void chooseReading()
    {
        m_readsCells = true;
        const std::optional<Block> used = usedArea();
        // The export runs from the sheet's first cell to the end of its used area.
        const Block exported{1, 1, used ? used->lastColumn : 0, used ? used->lastRow : 0};
        const Block wanted{m_block.firstColumn, m_block.firstRow, std::min(m_block.lastColumn, exported.lastColumn),
                           std::min(m_block.lastRow, exported.lastRow)};
        if (exported.cellCount() > kExportCellsPerSelectedCell * std::max(1LL, wanted.cellCount()))
            return;
        Reference<css::frame::XStorable> storable(m_model, UNO_QUERY);
        if (!storable.is())
            return;
        auto* sink = new ByteSink;
        Reference<css::io::XOutputStream> stream(sink);
        try {
            const css::beans::PropertyValue properties[] = {
                property("FilterName", css::uno::Any(rtl::OUString::createFromAscii(kExportFilter))),
                property("FilterOptions", css::uno::Any(rtl::OUString::createFromAscii(kExportOptions))),
                property("OutputStream", css::uno::Any(stream)),
            };
            storable->storeToURL("private:stream", css::uno::Sequence<css::beans::PropertyValue>(properties, 3));
        } catch (...) {
            // A sheet that cannot be exported is read cell by cell.
            return;
        }
        m_exported.emplace(sink->bytes(), m_block.firstColumn, m_block.firstRow, m_block.lastColumn, m_block.lastRow);
        m_readsCells = false;
    }

    Reference<css::uno::XComponentContext> m_context;
    Reference<css::frame::XDesktop2> m_desktop;
    Reference<css::frame::XModel> m_model;
    Reference<css::sheet::XSpreadsheet> m_sheet;
    Reference<css::table::XCellRange> m_selection;
    Block m_block;
    std::optional<SheetText> m_exported;
    bool m_readsCells = false;
};

} // namespace

bool CalcSpreadsheet::isAvailable()
{
    return true;
}

std::unique_ptr<SpreadsheetConnection> CalcSpreadsheet::connectOnce()
{
    const Reference<css::uno::XComponentContext> remote = uno::connectOverPipe(m_pipeName);
    if (!remote.is())
        return nullptr;
    try {
        return std::make_unique<CalcConnection>(remote, css::frame::Desktop::create(remote));
    } catch (...) {
        return nullptr;
    }
}

bool CalcSpreadsheet::openNewSheet(SpreadsheetConnection& connection)
{
    return static_cast<CalcConnection&>(connection).openNewSheet();
}

void CalcSpreadsheet::skipTipOfTheDay(SpreadsheetConnection& connection, int today)
{
    static_cast<CalcConnection&>(connection).markTipOfTheDayShown(today);
}

} // namespace platform
