#pragma once
// Turns the message list, the line order and the links into the HTML block for the applet.

#include "statusbarbuilder/logic/Message.h"

#include <functional>
#include <string>
#include <vector>

namespace statusbarbuilder {

// What the block is built from. It only reads this; the block is the only output.
struct CodeInput {
    std::vector<Message> messages;
    LineOrder order = LineOrder::Forward;
    std::vector<std::string> links;
    // True for the preview page: local links then point into the working directory.
    bool previewMode = false;
    // Asked afresh for every link that needs the working directory.
    std::function<std::string()> workingDirectory;
};

// The whole block: the script, the applet tag with one group of parameters per message, the
// signature, the links and a final empty line, every line ending in CR LF. Message texts and
// link targets go in exactly as they are.
std::string CompileCode(const CodeInput& input);

// Seconds text as the applet's milliseconds: "0.025" gives "25", "2.5" gives "2500". A text that
// is not a number counts as 0.
std::string millisecondsText(const std::string& seconds);

} // namespace statusbarbuilder
