#pragma once
// Rewrites one HTML file by its dated comment markers and logs what it dropped or revealed.

#include "expiryupdater/logic/MarkerDate.h"
#include "expiryupdater/logic/UpdaterSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace expiryupdater {

class TextPieceReader;
struct TextPiece;
class TextSink;

// The markers, recognised only at the very start of a line and case-sensitively.
enum class MarkerKind { None, RemoveStart, RemoveEnd, RevealStart, RevealEnd, NewMark };

// The per-file scan state. Example: inside a due "<!--ZEMBA" section keep is 0; after an aged
// "<!--ZNEW" with two lines to drop, count runs -2, -1, 0 and then back to 1.
struct MarkerScanState {
    std::int32_t keep = 1;  // 0 while a due section is being removed
    std::int32_t count = 1; // 0 or below while lines after an aged new-mark are dropped
    std::int32_t mode = 0;  // 10 on a due reveal line, 2 inside the section, 30 on its end line
};

// The settings that steer the engine.
struct MarkerOptions {
    int NewDays = kDefaultNewDays;
    int NewLines = kDefaultNewLines;
};

// What became of one file.
enum class FileStatus {
    Rewritten,    // the copy is in the work folder
    Unchanged,    // no marker changed anything; no copy was kept
    Unreadable,   // the source could not be read; no copy was made
    NotText,      // the source holds NUL bytes; no copy was made
    Unbalanced,   // a due section has no end marker; no copy was made and nothing was logged
    TargetFailed, // the copy could not be written; a partial copy was removed
};

struct FileOutcome {
    FileStatus status = FileStatus::Rewritten;
    std::string reason; // the system's reason for a failure
};

// How a scan ended.
struct ScanResult {
    // Set when a line was left out of the copy; a copy without it equals its source.
    bool changed = false;
    // Set when a due "<!--ZEMBA" section reached the end of the file without its "<!--ENDZ".
    bool unclosedRemoval = false;
    int removalLine = 0; // the 1-based line where that section began
};

// The engine reads the source and writes the copy; it does not walk folders, make the work
// folder or put copies in place.
class MarkerEngine {
public:
    // Shown for a marker whose date cannot be read; the scan goes on.
    using InvalidDateHandler = std::function<void(const std::string& text)>;

    MarkerEngine(MarkerOptions options, InvalidDateHandler onInvalidDate);

    // Rewrites `currentDir` + `name` into `workDir` + `name` (both folders end with a
    // separator), logging into `log` when it is not null. `now` is the time of this file.
    FileOutcome ProcessFile(const std::string& currentDir, const std::string& workDir, const std::string& name,
                            TextSink* log, TimeValue now) const;

    // The scan itself, over any input and output. `path` heads the file's log entries.
    ScanResult rewrite(TextPieceReader& input, TextSink& target, TextSink* log, std::string_view name,
                       std::string_view path, TimeValue now) const;

    // The marker a line starts with, whatever the state.
    static MarkerKind markerAt(std::string_view line);

private:
    // Applies the marker tests to the first piece of a line; returns true when one fired.
    bool applyMarker(const TextPiece& piece, MarkerScanState& state, std::string_view name, TimeValue now) const;
    bool readDate(const TextPiece& piece, std::size_t position, std::string_view name, TimeValue& date) const;

    MarkerOptions m_options;
    InvalidDateHandler m_onInvalidDate;
};

} // namespace expiryupdater
