/*
 * Builds the rejection exception either from a failure, taking its code directly, or from a
 * message, reading the code back out of it. errorMessage puts the failure's text straight after
 * the code, so the text must bring its own leading blank.
 */
#include "linkverifier/logic/failures/EInvalidLocation.h"

#include "linkverifier/logic/failures/FailureRecords.h"

namespace linkverifier {

EInvalidLocation::EInvalidLocation(const Failure& failure)
    : std::runtime_error(errorMessage(failure))
    , m_code(failure.code)
{
}

EInvalidLocation::EInvalidLocation(const std::string& message)
    : std::runtime_error(message)
    , m_code(ErrorCodeFromMessage(message))
{
}

std::string errorMessage(const Failure& failure)
{
    return "ERROR " + std::to_string(failure.code) + failure.text;
}

void raiseError(const Failure& failure)
{
    throw EInvalidLocation(failure);
}

} // namespace linkverifier
