#pragma once
// The link verifier's own failures, each named once with its code and text: every place that
// raises or reports one uses its name, and a failure is told apart from another by its code.

namespace linkverifier {

// A failure's code and the text of its message ("ERROR " + code + text); the text begins with a
// blank, or is empty.
struct Failure {
    int code;
    const char* text;
};

namespace failures {

// A location that names no known kind and no file; a web, mail or news location without a
// server, or with pieces no request may carry.
inline constexpr Failure kNoLocation{30001, " Could Not Resolve Location."};
inline constexpr Failure kNoServer{30001, " Could Not Resolve Server."};
inline constexpr Failure kNoNewsServer{30001, " Could Not Resolve News Server."};
// The server has no such file, or the file is not there on the disk.
inline constexpr Failure kNoFile{30002, " Could Not Find File."};
// Nothing came back: a link's or page's reply, and a page of the page list.
inline constexpr Failure kNoData{30010, " No Data."};
inline constexpr Failure kNoDataReceived{30010, " No Data Received."};
// A local file's base link that names nothing usable.
inline constexpr Failure kNoBase{30020, " Could Not Find Base."};
// A reply past the read bound.
inline constexpr Failure kFileTooLarge{30021, " File Too Large."};
// A failure nothing else names: in a fetch or a link's check, in a page's status, and a page
// of the page list whose check ended on one.
inline constexpr Failure kUnknownError{30021, " Unknown Error"};
inline constexpr Failure kUnknown{30021, " Unknown."};
inline constexpr Failure kUnnamed{30021, ""};
// A secure link whose connection could not be set up.
inline constexpr Failure kNoSecureConnection{30026, " Secure Connection Failed."};
// The socket component's time-out, in the form the link verifier raises it itself.
inline constexpr Failure kTimedOut{10060, " Timed Out."};

} // namespace failures

} // namespace linkverifier
