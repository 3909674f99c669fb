/*
 * Defines the viewer's exception and builds the size refusal message from the two byte counts.
 */
#include "platform/htmlview/EHTMLError.h"

namespace platform {

EHTMLError::EHTMLError(const std::string& message)
    : std::runtime_error(message)
{
}

std::string documentTooLargeMessage(std::size_t size, std::size_t limit)
{
    return "Document too large to display (" + std::to_string(size) + " bytes, at most " + std::to_string(limit) + ").";
}

} // namespace platform
