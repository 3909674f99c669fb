/*
 * Runs a headless office as a direct child in a process group of its own, with a temporary profile
 * folder and a pipe name unique to this instance, and drives it over a remote connection. Office
 * holds the process, the arguments it was launched with and the remote desktop. A process that
 * exits asking to finish setting up its profile is relaunched both from the queued finished signal
 * and from connect()'s polling loop. start() or startProgram() must come before connect(), and
 * connect() must come before the document methods, which need the desktop. end() asks the office
 * to quit and then kills the group, while kill() drops the connection and kills at once.
 */
#include "platform/spreadsheet/testing/HeadlessCalc.h"

#include "platform/spreadsheet/UnoBridge.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The wait for a normal quit before the group is killed.
constexpr int kQuitTimeoutMs = 20000;
// Bounds both the wait for the process to start and the wait for a killed group to finish.
constexpr int kKillTimeoutMs = 10000;

// The office's own program beside the start script, so that it is the test's child and not a
// grandchild: only a child can be told to die with the test (a start script's helper would
// leave it running).
QString officeProgram()
{
    // Follows links of the start script so that the real program folder is found. The result is
    // empty when the script is missing or the program beside it is not executable, and
    // isInstalled() and launch() rely on that.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (script.isEmpty())
        return {};
    const QString program =
        QFileInfo(QFileInfo(script).canonicalFilePath()).dir().filePath(QStringLiteral("soffice.bin"));
    return QFileInfo(program).isExecutable() ? program : QString();
}

// The exit code of an office that has set up a new profile and asks to be started again.
constexpr int kRestartExitCode = 81;
// Bounds the relaunches, so an office that keeps asking to be restarted ends connect()'s wait
// instead of looping.
constexpr int kMostRestarts = 2;

// The process id keeps parallel test processes apart, and the counter keeps instances within one
// process apart; for pid 1234, the second instance gets webpagekit_test_1234_1.
std::string uniquePipeName()
{
    static std::atomic<int> counter{0};
    return "webpagekit_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

} // namespace

// Everything one office needs; the temporary folder holds the profile, the opened sheet and the
// error log.
struct HeadlessCalc::Office {
    QTemporaryDir folder;
    // Fixed when the instance is made, so a relaunch listens on the same pipe.
    std::string pipeName = uniquePipeName();
    QProcess process;
    QStringList arguments;
    // Counts relaunches over the whole life of this instance, not per start.
    int restarts = 0;
    Reference<css::uno::XComponentContext> context;
    Reference<css::frame::XDesktop2> desktop;

    // Can be called again after the process ended, because every setting is applied anew before
    // each start.
    bool launch()
    {
        // A group of its own, so that anything the office starts ends with it, and the office
        // dies with the test even when the test itself is killed.
        process.setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        // Not the test's own error output: an office that outlived the test would hold it open.
        process.setStandardErrorFile(folder.filePath(QStringLiteral("office.log")));
        // An empty program from officeProgram() makes the start fail, and then waitForStarted()
        // reports false.
        process.start(officeProgram(), arguments);
        return process.waitForStarted(kKillTimeoutMs);
    }
    // Starts the office again when it ended to finish setting up its new profile.
    bool relaunchAfterSetUp()
    {
        // A running process needs nothing, which counts as success for connect()'s loop.
        if (process.state() != QProcess::NotRunning)
            return true;
        // Only a normal exit with the restart code, under the limit, is relaunched; a crash or any
        // other code is final.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != kRestartExitCode
            || restarts >= kMostRestarts)
            return false;
        ++restarts;
        return launch();
    }

    // Throws when the current component is not a model, for example when nothing is open; the
    // callers catch it and report failure.
    Reference<css::frame::XModel> currentModel() const
    {
        return Reference<css::frame::XModel>(desktop->getCurrentComponent(), UNO_QUERY_THROW);
    }
    Reference<css::sheet::XSpreadsheet> activeSheet() const
    {
        Reference<css::sheet::XSpreadsheetView> view(currentModel()->getCurrentController(), UNO_QUERY_THROW);
        return view->getActiveSheet();
    }
    // The negative id signals the whole group that launch() set up with setpgid.
    void killGroup()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(kKillTimeoutMs);
    }
};

// The queued connection runs the relaunch later from the event loop, not inside the signal's
// emission, and it still fires while the adapter under test waits in the loop.
HeadlessCalc::HeadlessCalc()
    : m_office(std::make_unique<Office>())
{
    // Also while the adapter waits for the office in the event loop.
    QObject::connect(
        &m_office->process, &QProcess::finished, &m_office->process,
        [office = m_office.get()] { office->relaunchAfterSetUp(); }, Qt::QueuedConnection);
}

HeadlessCalc::~HeadlessCalc()
{
    end();
}

bool HeadlessCalc::isInstalled()
{
    return !officeProgram().isEmpty();
}

const std::string& HeadlessCalc::pipeName() const
{
    return m_office->pipeName;
}

bool HeadlessCalc::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                std::string* /*whyNot*/)
{
    // Refuses any other program, a second start while one runs, and a temporary folder that could
    // not be made.
    if (program != "soffice" || m_office->process.state() != QProcess::NotRunning || !m_office->folder.isValid())
        return false;
    // The profile lives in the temporary folder, given as a file URL, so the user's own profile is
    // never touched.
    QStringList list{QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
                     QStringLiteral("-env:UserInstallation=")
                         + QUrl::fromLocalFile(m_office->folder.filePath(QStringLiteral("profile"))).toString()};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    // Kept so that a relaunch after profile setup uses exactly the same arguments.
    m_office->arguments = list;
    return m_office->launch();
}

bool HeadlessCalc::start()
{
    // The pipe in --accept is the one connect() later reaches through connectOverPipe().
    return startProgram("soffice", {"--norestore", "--accept=pipe,name=" + m_office->pipeName + ";urp;"});
}

bool HeadlessCalc::connect(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // A failure to create the desktop once the pipe answers ends the wait with false; it is
        // not retried.
        if (const auto remote = uno::connectOverPipe(m_office->pipeName); remote.is()) {
            try {
                m_office->context = remote;
                m_office->desktop = css::frame::Desktop::create(remote);
                return true;
            } catch (...) {
                return false;
            }
        }
        // Checked after a try, so even a timeout of 0 makes one attempt.
        if (clock.elapsed() >= timeoutMs)
            return false;
        // An office that ended and is not due for a restart can never answer, so waiting longer is
        // pointless.
        if (m_office->process.state() == QProcess::NotRunning && !m_office->relaunchAfterSetUp())
            return false;
        // The office says nothing while it starts; its process ending is the one event to wake
        // for, so the wait between tries is bounded by a short time instead.
        m_office->process.waitForFinished(200);
    }
}

bool HeadlessCalc::openCsvSheet(const std::string& csv)
{
    // The same file is overwritten on each call.
    const QString path = m_office->folder.filePath(QStringLiteral("sheet.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()))
        return false;
    file.close();
    try {
        css::uno::Sequence<css::beans::PropertyValue> properties(2);
        properties.getArray()[0].Name = "FilterName";
        properties.getArray()[0].Value <<= rtl::OUString("Text - txt - csv (StarCalc)");
        properties.getArray()[1].Name = "FilterOptions";
        properties.getArray()[1].Value <<= rtl::OUString("44,34,76,1");
        Reference<css::frame::XComponentLoader> loader(m_office->desktop, UNO_QUERY_THROW);
        Reference<css::frame::XModel> model(
            loader->loadComponentFromURL(uno::toOUString(QUrl::fromLocalFile(path).toString().toStdString()), "_blank",
                                         0, properties),
            UNO_QUERY_THROW);
        // Activating the frame makes the loaded sheet the desktop's current component, which
        // select() and enter() then act on.
        model->getCurrentController()->getFrame()->activate();
        return true;
    } catch (...) {
        return false;
    }
}

bool HeadlessCalc::enter(const std::string& topLeft, const std::vector<std::vector<std::string>>& rows)
{
    // Empty rows enter nothing and count as success.
    if (rows.empty())
        return true;
    try {
        Reference<css::table::XCellRange> sheet(m_office->activeSheet(), UNO_QUERY_THROW);
        Reference<css::sheet::XCellRangeAddressable> corner(sheet->getCellRangeByName(uno::toOUString(topLeft)),
                                                            UNO_QUERY_THROW);
        // Only the start corner of the named range is used.
        const auto start = corner->getRangeAddress();
        // The width comes from the first row. Longer rows are cut and shorter ones padded with
        // empty texts; for example, {{"a","b"},{"c"}} fills a 2 by 2 block whose second row is "c"
        // and "".
        const auto width = static_cast<sal_Int32>(rows.front().size());
        css::uno::Sequence<css::uno::Sequence<rtl::OUString>> formulas(static_cast<sal_Int32>(rows.size()));
        for (sal_Int32 r = 0; r < formulas.getLength(); ++r) {
            css::uno::Sequence<rtl::OUString> cells(width);
            for (sal_Int32 c = 0; c < width && c < static_cast<sal_Int32>(rows[r].size()); ++c)
                cells.getArray()[c] = uno::toOUString(rows[r][c]);
            formulas.getArray()[r] = cells;
        }
        Reference<css::sheet::XCellRangeFormula> target(
            sheet->getCellRangeByPosition(start.StartColumn, start.StartRow, start.StartColumn + width - 1,
                                          start.StartRow + formulas.getLength() - 1),
            UNO_QUERY_THROW);
        // Sets the whole block in one call, as formulas or typed input rather than fixed values.
        target->setFormulaArray(formulas);
        return true;
    } catch (...) {
        return false;
    }
}

bool HeadlessCalc::select(const std::string& rangeName)
{
    try {
        Reference<css::frame::XModel> model = m_office->currentModel();
        Reference<css::view::XSelectionSupplier> supplier(model->getCurrentController(), UNO_QUERY_THROW);
        Reference<css::table::XCellRange> sheet(m_office->activeSheet(), UNO_QUERY_THROW);
        // Without a comma the name is one range and is selected directly.
        if (rangeName.find(',') == std::string::npos)
            return supplier->select(css::uno::Any(sheet->getCellRangeByName(uno::toOUString(rangeName))));
        Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
        Reference<css::sheet::XSheetCellRangeContainer> ranges(
            factory->createInstance("com.sun.star.sheet.SheetCellRanges"), UNO_QUERY_THROW);
        std::size_t from = 0;
        // The test is <= so that the part after the last comma is read too. For "B2:B3,D5", the
        // first part ends at the comma at 5; then from is 6, the missing comma becomes 8 and gives
        // "D5", and from becomes 9, which ends the loop.
        while (from <= rangeName.size()) {
            const std::size_t comma = std::min(rangeName.find(',', from), rangeName.size());
            Reference<css::sheet::XCellRangeAddressable> part(
                sheet->getCellRangeByName(uno::toOUString(rangeName.substr(from, comma - from))), UNO_QUERY_THROW);
            // false keeps each named range as its own entry rather than merging it with others.
            ranges->addRangeAddress(part->getRangeAddress(), false);
            from = comma + 1;
        }
        return supplier->select(css::uno::Any(Reference<css::sheet::XSheetCellRanges>(ranges, UNO_QUERY_THROW)));
    } catch (...) {
        return false;
    }
}

int HeadlessCalc::documentCount()
{
    try {
        Reference<css::container::XEnumeration> documents = m_office->desktop->getComponents()->createEnumeration();
        int count = 0;
        // Only counts; the documents themselves are discarded.
        for (; documents->hasMoreElements(); documents->nextElement())
            ++count;
        return count;
    } catch (...) {
        // -1 on any failure, for example when connect() never succeeded and there is no desktop.
        return -1;
    }
}

std::optional<long long> HeadlessCalc::numberSetting(const std::string& nodePath, const std::string& name)
{
    try {
        Reference<css::container::XNameAccess> node(uno::settingsNode(m_office->context, nodePath, false),
                                                    UNO_QUERY_THROW);
        const css::uno::Any value = node->getByName(uno::toOUString(name));
        sal_Int64 number = 0;
        bool flag = false;
        // A whole number is tried first, then a boolean, which reads as 1 or 0; any other type
        // gives nothing.
        if (value >>= number)
            return number;
        if (value >>= flag)
            return flag ? 1 : 0;
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

void HeadlessCalc::end()
{
    // Asks the office to quit over the connection before the references are dropped.
    if (m_office->desktop.is()) {
        try {
            m_office->desktop->terminate();
        } catch (...) {
            // An office that went away while quitting is what was wanted.
        }
        m_office->desktop.clear();
    }
    m_office->context.clear();
    // Waits up to kQuitTimeoutMs for the quit, and kills the group only when the office is still
    // there.
    if (m_office->process.state() != QProcess::NotRunning && !m_office->process.waitForFinished(kQuitTimeoutMs))
        m_office->killGroup();
    // Helpers of the office that outlived it go with their group.
    if (m_office->process.processId() > 0)
        ::kill(-static_cast<pid_t>(m_office->process.processId()), SIGKILL);
}

// Drops the references without asking the office anything, so nothing more goes over the pipe
// before the kill.
void HeadlessCalc::kill()
{
    m_office->desktop.clear();
    m_office->context.clear();
    m_office->killGroup();
}

} // namespace platform
