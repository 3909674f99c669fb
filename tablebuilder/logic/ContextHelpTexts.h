/*
 * Holds twelve inline constexpr help texts. Each is split over adjacent string literals, which the
 * compiler joins into one, and its lines are separated by CR LF pairs. Being inline, each constant
 * is a single definition shared by every file that includes this header. No code here reads or
 * changes them.
 */
#pragma once
// The texts that context-help mode shows in place of twelve commands.

namespace tablebuilder {

// The CR LF pairs fall mid-sentence, wrapping each text into short lines, so an edit must keep a
// pair wherever a shown line should end.
inline constexpr const char* kImportCsvHelp =
    "This Button will let you import\r\na CSV(Comma Delimited File) into the\r\nTable Builder.  Great for "
    "using those\r\nspreadsheets you have already created on\r\nthe WWW.";
inline constexpr const char* kExportCsvHelp =
    "This Button will let you export\r\nthe currently open table into a\r\nCSV(Comma Delimited File) so you "
    "can\r\nload your tables into any spreadsheet.\r\napplication.  Warning: Only Text is\r\nSaved.  (Colors, "
    "and other options\r\nwill be lost!)";
inline constexpr const char* kExportHtmlHelp =
    "This Button will let you export\r\nthe currently open table to a file.\r\nHTML Code will be written for you.";
inline constexpr const char* kInsertHtmlHelp =
    "This Button will let you insert\r\nthe currently open table into the\r\ncurrent document.  HTML Code will "
    "be\r\nwritten for you.";
inline constexpr const char* kImportHtmlHelp =
    "This Button will import an HTML\r\nTable into the Table Builder.  You can\r\nselect one table at a time to "
    "import.\r\nGreat for Editing Tables.";
inline constexpr const char* kNewTableHelp =
    "This Button wipes out all data\r\nin the Table Builder and creates a\r\nnew table.  You will be promted "
    "to\r\nsave current data.";
// A single source literal, but it still holds one CR LF, so it shows as two lines.
inline constexpr const char* kBackgroundHelp = "This Button will let you set the\r\nbackground color of the Table.";
inline constexpr const char* kForegroundHelp =
    "This Button will let you set the\r\ntext color of the text in the\r\ncurrently selected cell.";
inline constexpr const char* kAlignLeftHelp =
    "This Button will let you Align\r\nthe text in the currently selected\r\ncell to the Left.";
inline constexpr const char* kAlignCenterHelp =
    "This Button will let you Align\r\nthe text in the currently selected\r\ncell to the Center.";
inline constexpr const char* kAlignRightHelp =
    "This Button will let you Align\r\nthe text in the currently selected\r\ncell to the Right.";
// The longest text at six lines. Like every text here, it ends without a line break.
inline constexpr const char* kFileListHelp =
    "You can Drag 'N' Drop Files from\r\nthe list of files onto the Table Builder.\r\nYou will then be able to "
    "pick and choose\r\nwhich file properties you want to place\r\nin the Table.  Great for creating lists\r\nof "
    "files";

} // namespace tablebuilder
