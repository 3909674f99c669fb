/*
 * Rewrites one page into a work folder line by line, dropping or keeping lines by the dated
 * markers at their starts and writing what changed to an optional log. ProcessFile opens the page
 * and the copy, rewrite runs a small state machine over the reader's pieces, applyMarker moves
 * that state on each line's first piece, and readDate parses dates and reports bad ones to the
 * handler. ProcessFile then picks the outcome, deleting the copy on each outcome reached after
 * opening it except the last.
 */
#include "expiryupdater/logic/MarkerEngine.h"

#include "expiryupdater/logic/TextPieceReader.h"
#include "expiryupdater/logic/TextSink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace expiryupdater {

namespace {

constexpr std::string_view kRemoveStart = "<!--ZEMBA";
constexpr std::string_view kRemoveEnd = "<!--ENDZ";
constexpr std::string_view kRevealStart = "<!--ZON";
constexpr std::string_view kRevealEnd = "ZON-->";
constexpr std::string_view kNewMark = "<!--ZNEW";

constexpr std::size_t kWriteBufferSize = 64 * 1024;

std::string systemReason(int error)
{
    return std::strerror(error);
}

// Closes the file when the scope ends, whichever way it ends.
struct FileCloser {
    std::FILE* file;
    ~FileCloser()
    {
        if (file)
            std::fclose(file);
    }
};

} // namespace

MarkerEngine::MarkerEngine(MarkerOptions options, InvalidDateHandler onInvalidDate)
    : m_options(options)
    , m_onInvalidDate(std::move(onInvalidDate))
{
}

MarkerKind MarkerEngine::markerAt(std::string_view line)
{
    if (line.starts_with(kRemoveStart))
        return MarkerKind::RemoveStart;
    if (line.starts_with(kRemoveEnd))
        return MarkerKind::RemoveEnd;
    if (line.starts_with(kRevealStart))
        return MarkerKind::RevealStart;
    if (line.starts_with(kRevealEnd))
        return MarkerKind::RevealEnd;
    if (line.starts_with(kNewMark))
        return MarkerKind::NewMark;
    return MarkerKind::None;
}

bool MarkerEngine::readDate(const TextPiece& piece, std::size_t position, std::string_view name, TimeValue& date) const
{
    if (ParseMarkerDate(piece.text, date, position))
        return true;
    if (m_onInvalidDate) {
        // The message names the file, then the line as read, which for a long line is only its
        // first piece.
        std::string text = "Invalid date in ";
        text.append(name).append(":\n\n").append(piece.text);
        if (piece.endsLine)
            text += '\n';
        m_onInvalidDate(text);
    }
    return false;
}

bool MarkerEngine::applyMarker(const TextPiece& piece, MarkerScanState& state, std::string_view name,
                               TimeValue now) const
{
    TimeValue date = 0;
    // A true return means a marker fired, and rewrite then opens a log entry with the page path;
    // removal and reveal ends never fire.
    switch (markerAt(piece.text)) {
    case MarkerKind::RemoveStart:
        if (!readDate(piece, kRemoveStart.size(), name, date) || !isDue(date, now))
            return false;
        // keep 0 sends each following line, this one included, to the log only, until an end
        // marker.
        state.keep = 0;
        return true;
    case MarkerKind::RemoveEnd:
        // The end line is dropped too: with count 0 it takes the dropping branch once, which
        // brings count to 1.
        if (state.keep == 0) {
            state.keep = 1;
            state.count = 0;
        }
        return false;
    case MarkerKind::RevealStart:
        if (!readDate(piece, kRevealStart.size(), name, date) || !isDue(date, now))
            return false;
        // Mode 10 drops and logs the start line; rewrite then turns it into 2, which keeps and
        // logs the revealed lines, and 30 drops and logs the end line before mode returns to 0.
        state.mode = 10;
        return true;
    case MarkerKind::RevealEnd:
        if (state.mode == 2)
            state.mode = 30;
        return false;
    case MarkerKind::NewMark:
        if (!readDate(piece, kNewMark.size(), name, date) || !isAged(date, now, m_options.NewDays))
            return false;
        // With NewLines 2, count runs -2, -1, 0 over the mark and the next two lines, all dropped,
        // and reaches 1 for the line after.
        state.count = -m_options.NewLines;
        return true;
    case MarkerKind::None:
        return false;
    }
    return false;
}

ScanResult MarkerEngine::rewrite(TextPieceReader& input, TextSink& target, TextSink* log, std::string_view name,
                                 std::string_view path, TimeValue now) const
{
    MarkerScanState state;
    ScanResult result;
    int lineNumber = 0;
    bool toTarget = true;
    bool toLog = false;
    TextPiece piece;
    while (input.next(piece)) {
        // A long line arrives in pieces; the later pieces follow the first one's way, so text
        // in the middle of a line is never taken for a marker.
        if (!piece.continuesLine) {
            ++lineNumber;
            // Noting keep before the marker gives the line where the latest removal began.
            const bool wasKept = state.keep == 1;
            if (applyMarker(piece, state, name, now) && log) {
                log->write("\r\n");
                log->writeLine(path);
            }
            if (wasKept && state.keep == 0)
                result.removalLine = lineNumber;
            // A line reaches the target only outside a removal and a new-mark run; mode then
            // decides: 0 kept unlogged, 2 kept and logged, 10 and 30 dropped and logged.
            if (state.keep == 1 && state.count > 0) {
                toTarget = state.mode < 5;
                toLog = state.mode > 0;
            } else {
                ++state.count;
                toTarget = false;
                toLog = true;
            }
            // The mode steps run after the routing, so the start and end lines of a reveal are
            // routed as dropped.
            if (state.mode == 10)
                state.mode = 2;
            else if (state.mode == 30)
                state.mode = 0;
        }
        // The copy keeps each line's own line end, so only the lines the markers drop differ;
        // the log is a file of our own and has CR LF throughout.
        if (toTarget) {
            target.write(piece.text);
            target.write(piece.lineEnd);
        } else {
            result.changed = true;
        }
        if (toLog && log) {
            log->write(piece.text);
            log->write(piece.endsLine ? "\r\n" : "");
        }
    }
    // keep still 0 at the end means a removal had no end marker.
    result.unclosedRemoval = state.keep == 0;
    return result;
}

FileOutcome MarkerEngine::ProcessFile(const std::string& currentDir, const std::string& workDir,
                                      const std::string& name, TextSink* log, TimeValue now) const
{
    const std::string sourcePath = currentDir + name;
    const std::string targetPath = workDir + name;

    // FileCloser closes the page on every return; the copy is closed by hand, since its close
    // result is checked.
    FileCloser source{std::fopen(sourcePath.c_str(), "rb")};
    if (!source.file)
        return {FileStatus::Unreadable, systemReason(errno)};
    TextPieceReader reader(source.file);
    if (reader.startsLikeBinary())
        return {FileStatus::NotText, "it holds NUL bytes, so it is not a text file"};
    if (reader.failed())
        return {FileStatus::Unreadable, systemReason(EIO)};

    std::FILE* targetFile = std::fopen(targetPath.c_str(), "wb");
    if (!targetFile)
        return {FileStatus::TargetFailed, systemReason(errno)};
    std::setvbuf(targetFile, nullptr, _IOFBF, kWriteBufferSize);
    TextSink target(targetFile);
    // The log position before this page lets an unbalanced page take back its entries; -1 means
    // there is no log.
    const long logStart = log ? log->position() : -1;
    const ScanResult scan = rewrite(reader, target, log, name, sourcePath, now);
    // fclose flushes the last buffered bytes, so a write failure may show only here; errno is
    // taken before any later call can change it.
    const int closeError = std::fclose(targetFile) == 0 ? 0 : errno;

    // A removal that never ends would take the rest of the page with it: an end marker is
    // missing, so the file is left for its author to mend, and the log forgets it.
    if (scan.unclosedRemoval) {
        // Unbalanced is checked before read and write failures, so an unclosed removal is reported
        // even when reading also failed.
        std::remove(targetPath.c_str());
        if (log)
            log->rollBack(logStart);
        return {FileStatus::Unbalanced,
                "the section removed from line " + std::to_string(scan.removalLine) + " on has no <!--ENDZ line"};
    }

    if (reader.failed()) {
        std::remove(targetPath.c_str());
        return {FileStatus::Unreadable, systemReason(EIO)};
    }
    if (target.failed() || closeError != 0) {
        std::remove(targetPath.c_str());
        return {FileStatus::TargetFailed, systemReason(target.failed() ? target.error() : closeError)};
    }
    // The copy would be the page byte for byte: the page is left as it is, time and all.
    if (!scan.changed) {
        std::remove(targetPath.c_str());
        return {FileStatus::Unchanged, {}};
    }
    // Only on this path does the rewritten copy stay in workDir.
    return {};
}

} // namespace expiryupdater
