// Text the posix layer takes from outside: Windows paths (from settings
// files, manifests and pages), DOS attribute values found on files, and the
// desktop's user-dirs file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/codepage.h"
#include "platform/posix/dos_attribute_bits.h"
#include "platform/posix/windows_path.h"
#include "platform/posix/xdg_user_dirs.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  using namespace quenlory;

  if (const auto path = platform::posix::ParseWindowsPath(input)) {
    Check(path->drive >= 'A' && path->drive <= 'Z');
    for (const std::string& c : path->components) {
      // No component may step outside the drive or name its folder again.
      Check(!c.empty() && c != "." && c != "..");
      Check(c.find('\\') == std::string::npos && c.find('/') == std::string::npos);
    }
  }
  platform::posix::ParseDosAttributes(input);
  platform::posix::ParseUserDir(input, "XDG_DESKTOP_DIR", "/home/learner");

  // Every Windows-1256 byte has a character, so the round trip is exact.
  Check(common::Utf8ToCp1256(common::Cp1256ToUtf8(input)) == input);
  common::Utf8ToCp1256(input);
  return 0;
}
