// How the programs read numbers and booleans out of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quenlory::common {

// The nearest whole number, halves to the even one (banker's rounding).
double RoundHalfEven(double v);

// The numeric value read from the start of a text: blanks, tabs and line
// feeds anywhere are ignored; an optional sign, digits, a decimal point with
// digits and an exponent (E or D) are read; "&H" and "&O" read hexadecimal
// and octal; reading stops at the first character that does not fit; no
// number gives 0. "5" 5, "3.htm" 3, "12abc" 12, "x1" 0, "1 2" 12, "&HFF" 255.
// Hexadecimal and octal digits are read as an unsigned value ("&HFFFF" is
// 65535, not Visual Basic's 16-bit -1). The result is always finite: values
// beyond the range of a double give +/-DBL_MAX.
double NumberValue(std::string_view text);

// Rule B: "true"/"false" in any case, or a number as rule N reads it (0
// false, any other value, fractions included, true). Anything else, empty
// included, is a conversion failure.
std::optional<bool> ReadBoolean(std::string_view text);

// Rule N: a decimal number (sign, digits, fraction, exponent) with
// surrounding blanks allowed, rounded halves to even to a 32-bit whole
// number. "&H" and "&O" numbers are accepted too, as Visual Basic's CInt
// does. Anything else, empty or out of range included, is a conversion
// failure.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

// The whole text, blanks around it allowed, read as one number (decimal,
// "&H" or "&O"); std::nullopt when it is anything else, empty included.
std::optional<double> ReadNumber(std::string_view text);

// Rule V: NumberValue rounded halves to even; never a failure. Values beyond
// the 32-bit range saturate.
std::int32_t ReadLenientNumber(std::string_view text);

}  // namespace quenlory::common
