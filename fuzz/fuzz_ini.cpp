// Profile text from outside: ProfileLookup and ProfileUpdate on any bytes.
// The input is "text \x1f section \x1f key \x1f value", split at the last
// three separators so that the text itself may hold any byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/private_profile.h"
#include "common/text.h"

namespace {

constexpr char kSeparator = '\x1f';

// The part after the last separator; `rest` keeps what is before it.
std::string_view TakeLast(std::string_view& rest) {
  const std::size_t at = rest.rfind(kSeparator);
  if (at == std::string_view::npos) return {};
  const std::string_view last = rest.substr(at + 1);
  rest = rest.substr(0, at);
  return last;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

// A value as the reader gives it back: blanks trimmed, then one pair of
// double quotes around it dropped.
std::string ReadBack(std::string_view value) {
  value = quenlory::common::TrimBlanks(value);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenlory::common;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view value = TakeLast(text);
  const std::string_view key = TakeLast(text);
  const std::string_view section = TakeLast(text);

  const std::optional<std::string> before = ProfileLookup(text, section, key);
  if (before) Check(before->size() <= text.size());

  const std::optional<std::string> updated = ProfileUpdate(text, section, key, value);
  if (!updated) return 0;
  // What was written reads back, and writing it again changes nothing.
  Check(ProfileLookup(*updated, section, key) == ReadBack(value));
  Check(ProfileUpdate(*updated, section, key, value) == updated);
  // At most a new section line, a key line and two line ends are added.
  Check(updated->size() <= text.size() + section.size() + key.size() + value.size() + 9);
  return 0;
}
