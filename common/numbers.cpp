#include "common/numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/text.h"

namespace quenlory::common {

namespace {

// Reads a text one character at a time; for NumberValue it skips blanks,
// tabs and line breaks wherever they stand.
class Cursor {
 public:
  Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) { Skip(); }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The current character, NUL at the end.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void Advance() {
    ++pos_;
    Skip();
  }

 private:
  void Skip() {
    while (skipBlanks_ && pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool skipBlanks_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c, int radix) {
  int d = -1;
  if (IsDigit(c))
    d = c - '0';
  else if (c >= 'a' && c <= 'f')
    d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    d = c - 'A' + 10;
  return d < radix ? d : -1;
}

double ClampFinite(double v) { return std::isinf(v) ? std::copysign(DBL_MAX, v) : v; }

// After the "&": "H" hexadecimal, "O" or an octal digit octal. Unsigned of
// any size: no course text means Visual Basic's 16-bit wrap to -1.
std::optional<double> ScanRadix(Cursor& c) {
  int radix = 8;
  if (c.Peek() == 'H' || c.Peek() == 'h') {
    radix = 16;
    c.Advance();
  } else if (c.Peek() == 'O' || c.Peek() == 'o') {
    c.Advance();
  }
  double value = 0;
  bool any = false;
  for (int d; !c.AtEnd() && (d = DigitValue(c.Peek(), radix)) >= 0; c.Advance()) {
    value = std::min(value * radix + d, DBL_MAX);
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

// Enough for a correctly rounded double, and a bound on what a long text costs.
constexpr std::size_t kMaxSignificant = 800;
// Past this any mantissa the text can hold is far outside a double's range.
constexpr std::int64_t kExponentCap = 1'000'000'000;
// Powers of ten past which 0.<digits> overflows a double or vanishes to zero.
constexpr std::int64_t kBeyondLargest = 309;
constexpr std::int64_t kBelowSmallest = -330;

// Sign, digits, "." and digits, exponent (E or D, sign, at least one digit:
// "3E" is 3, the cursor stopping at the E).
std::optional<double> ScanDecimal(Cursor& c) {
  bool negative = false;
  if (c.Peek() == '+' || c.Peek() == '-') {
    negative = c.Peek() == '-';
    c.Advance();
  }
  std::string significant;
  std::int64_t integerDigits = 0;  // significant digits before the point
  std::int64_t leadingZeros = 0;   // zeros after the point before the first significant digit
  std::int64_t exponent = 0;
  bool any = false;
  for (; IsDigit(c.Peek()); c.Advance()) {
    any = true;
    if (significant.empty() && c.Peek() == '0') continue;
    if (significant.size() < kMaxSignificant) significant += c.Peek();
    ++integerDigits;
  }
  if (c.Peek() == '.') {
    c.Advance();
    for (; IsDigit(c.Peek()); c.Advance()) {
      any = true;
      if (significant.empty() && c.Peek() == '0') {
        ++leadingZeros;
      } else if (significant.size() < kMaxSignificant) {
        significant += c.Peek();
      }
    }
  }
  if (!any) return std::nullopt;

  const char marker = c.Peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    Cursor afterMarker = c;
    afterMarker.Advance();
    bool exponentNegative = false;
    if (afterMarker.Peek() == '+' || afterMarker.Peek() == '-') {
      exponentNegative = afterMarker.Peek() == '-';
      afterMarker.Advance();
    }
    if (IsDigit(afterMarker.Peek())) {
      for (; IsDigit(afterMarker.Peek()); afterMarker.Advance()) {
        exponent = std::min(exponent * 10 + (afterMarker.Peek() - '0'), kExponentCap);
      }
      c = afterMarker;
      if (exponentNegative) exponent = -exponent;
    }
  }
  if (significant.empty()) return 0.0;

  // The value is 0.<significant> times ten to this power. The digit counts
  // are bounded by the text's length, so the sum cannot overflow.
  const std::int64_t magnitude = integerDigits - leadingZeros + exponent;
  double value;
  if (magnitude > kBeyondLargest) {
    value = DBL_MAX;
  } else if (magnitude < kBelowSmallest) {
    value = 0.0;
  } else {
    const std::string normal = "0." + significant + "e" + std::to_string(magnitude);
    const std::from_chars_result read = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (read.ec == std::errc::result_out_of_range) value = magnitude > 0 ? DBL_MAX : 0.0;
    value = ClampFinite(value);
  }
  return negative ? -value : value;
}

std::optional<double> ScanNumber(Cursor& c) {
  if (c.Peek() == '&') {
    c.Advance();
    return ScanRadix(c);
  }
  return ScanDecimal(c);
}

// The whole text, blanks around it aside, as one number.
std::optional<double> WholeTextNumber(std::string_view text) {
  Cursor c(TrimBlanks(text), false);
  const std::optional<double> value = ScanNumber(c);
  if (!value || !c.AtEnd()) return std::nullopt;
  return value;
}

}  // namespace

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double below = std::floor(v);
  const double fraction = v - below;  // exact for every double
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

double NumberValue(std::string_view text) {
  Cursor c(text, true);
  return ScanNumber(c).value_or(0.0);
}

std::optional<bool> ReadBoolean(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (EqualsNoCase(trimmed, "true")) return true;
  if (EqualsNoCase(trimmed, "false")) return false;
  const std::optional<double> value = WholeTextNumber(trimmed);
  if (!value) return std::nullopt;
  return *value != 0;
}

std::optional<double> ReadNumber(std::string_view text) { return WholeTextNumber(text); }

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
  const std::optional<double> value = WholeTextNumber(text);
  if (!value) return std::nullopt;
  const double rounded = RoundHalfEven(*value);
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t ReadLenientNumber(std::string_view text) {
  const double rounded = RoundHalfEven(NumberValue(text));
  if (rounded <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace quenlory::common
