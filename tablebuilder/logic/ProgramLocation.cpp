/*
 * Finds the program folder from the registry value Location, falls back to the folder the caller
 * gives, and makes sure the result ends in a slash.
 */
#include "tablebuilder/logic/ProgramLocation.h"

#include "tablebuilder/components/TRegFile.h"

#include "platform/runtime/Numbers.h"

namespace tablebuilder {

namespace {

constexpr const char* kLocationValue = "Location";

// The text a variant converts to; nothing for the null variant.
std::optional<std::string> textOf(const Variant& value)
{
    // Numbers and dates are turned into text; any other variant type, the null one included,
    // counts as no value, so the caller's folder is used.
    switch (value.type) {
    case VarType::varString:
        return value.text;
    case VarType::varSmallint:
    case VarType::varInteger:
    case VarType::varBoolean:
        return platform::intToStr(value.integer);
    case VarType::varSingle:
    case VarType::varDouble:
    case VarType::varDate:
        return platform::floatToStr(value.real);
    case VarType::varCurrency:
        // Currency holds a count of ten-thousandths in integer, so 25000 becomes 2.5.
        return platform::floatToStr(static_cast<double>(value.integer) / 10000.0);
    default:
        return std::nullopt;
    }
}

} // namespace

void useLocationKey(TRegFile& regFile)
{
    regFile.RootKey = TRootKey::hkLocalMachine;
    regFile.Key = "SOFTWARE\\Cellforge\\Options";
}

LocationResult readLocation(TRegFile& regFile, const std::string& programFolder)
{
    const RegReadResult read = regFile.ReadValue(kLocationValue);
    if (read.error)
        return {{}, read.error->message};
    std::string location = textOf(read.value).value_or(programFolder);
    // An empty text also gets the slash and becomes "/"; a folder that already ends in "/" is
    // neither changed nor written back.
    if (location.empty() || location.back() != '/') {
        location += '/';
        regFile.WriteValue(kLocationValue, Variant::ofString(location));
    }
    return {location, {}};
}

} // namespace tablebuilder
