#pragma once
// The class library's variant, as far as registry values need it: a type and a value.

#include <cstdint>
#include <string>

namespace tablebuilder {

// The type codes are the class library's own, so that a value's 16-byte record reads back.
enum class VarType : std::uint16_t {
    varEmpty = 0,
    varNull = 1,
    varSmallint = 2,
    varInteger = 3,
    varSingle = 4,
    varDouble = 5,
    varCurrency = 6,
    varDate = 7,
    varBoolean = 11,
    varString = 256,
};

// Integers and booleans keep `integer`, floating-point and date values `real` (a date counts
// days from 30 December 1899), currency the amount in ten-thousandths in `integer`, strings
// `text`.
struct Variant {
    VarType type = VarType::varEmpty;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;

    static Variant null() { return make(VarType::varNull); }
    static Variant ofInteger(std::int32_t value) { return make(VarType::varInteger, value); }
    static Variant ofSmallint(std::int16_t value) { return make(VarType::varSmallint, value); }
    static Variant ofBoolean(bool value) { return make(VarType::varBoolean, value ? 1 : 0); }
    static Variant ofSingle(float value) { return make(VarType::varSingle, 0, value); }
    static Variant ofDouble(double value) { return make(VarType::varDouble, 0, value); }
    static Variant ofDate(double days) { return make(VarType::varDate, 0, days); }
    static Variant ofCurrency(std::int64_t tenThousandths) { return make(VarType::varCurrency, tenThousandths); }
    static Variant ofString(std::string value) { return make(VarType::varString, 0, 0, std::move(value)); }

    bool isNull() const { return type == VarType::varNull; }
    friend bool operator==(const Variant&, const Variant&) = default;

private:
    static Variant make(VarType type, std::int64_t integer = 0, double real = 0, std::string text = {})
    {
        Variant value;
        value.type = type;
        value.integer = integer;
        value.real = real;
        value.text = std::move(text);
        return value;
    }
};

} // namespace tablebuilder
