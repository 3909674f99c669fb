#include "linkverifier/logic/failures/EInvalidLocation.h"

namespace linkverifier {

std::string errorMessage(int code, const std::string& text)
{
    return "ERROR " + std::to_string(code) + text;
}

void raiseError(int code, const std::string& text)
{
    throw EInvalidLocation(errorMessage(code, text));
}

} // namespace linkverifier
