#pragma once
// The HTML viewer's exception: it refuses a document it cannot show, one above its size limit.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

class EHTMLError : public std::runtime_error {
public:
    explicit EHTMLError(const std::string& message);
};

// The message of a refused document: "Document too large to display (5000000 bytes, at most 4194304)."
std::string documentTooLargeMessage(std::size_t size, std::size_t limit);

} // namespace platform
