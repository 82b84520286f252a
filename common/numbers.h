// How the programs read numbers and booleans out of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quenlory::common {

// The nearest whole number, halves to the even one (banker's rounding).
double RoundHalfEven(double v);

// The number at the start of a text, as Visual Basic's Val reads it: blanks,
// tabs and line feeds anywhere are skipped; sign, digits, fraction, exponent
// (E or D), "&H" hexadecimal, "&O" octal; it stops at the first character
// that does not fit, and no number gives 0: "3.htm" 3, "x1" 0, "1 2" 12.
// "&H"/"&O" are unsigned ("&HFFFF" is 65535, not -1); beyond a double's range
// gives +/-DBL_MAX.
double NumberValue(std::string_view text);

// "true"/"false" in any case, or a number (0 false, any other, fractions
// included, true); anything else, empty included, fails.
std::optional<bool> ReadBoolean(std::string_view text);

// The whole text (blanks around it allowed) as one number, decimal, "&H" or
// "&O" as CInt takes them, rounded halves to even to 32 bits; anything else,
// empty or out of range included, fails.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

// The whole text, blanks around it allowed, read as one number (decimal,
// "&H" or "&O"); std::nullopt when it is anything else, empty included.
std::optional<double> ReadNumber(std::string_view text);

// NumberValue rounded halves to even, saturated to 32 bits; never fails.
std::int32_t ReadLenientNumber(std::string_view text);

}  // namespace quenlory::common
