#include "platform/posix/dos_sidecar.h"

#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>

#include "platform/posix/dos_attribute_bits.h"
#include "platform/posix/host_files.h"
#include "platform/posix/host_names.h"

namespace quenlory::platform::posix {

namespace {

static_assert(kSidecarName.substr(0, kReservedNamePrefix.size()) == kReservedNamePrefix,
              "the sidecar must carry a reserved name, so that no listing shows it");

// A sidecar this large is not ours; it is treated as unreadable.
constexpr std::uint64_t kMaxSidecarBytes = 16u * 1024u * 1024u;

using Entries = std::map<std::string, std::uint32_t, std::less<>>;

bool IsStorableName(std::string_view name) {
  // The explicit length 5 keeps the NUL in the set. Tab and line ends would break the line format.
  return !name.empty() && name.find_first_of(std::string_view("\t\n\r/\0", 5)) == std::string_view::npos;
}

std::string SidecarPath(const std::string& folder) { return JoinHostPath(folder, kSidecarName); }

// std::nullopt when the sidecar exists but cannot be read.
std::optional<Entries> Load(const std::string& folder) {
  // A sidecar that is a link came with a course from elsewhere: not read.
  const HostFileRead file = ReadHostFile(SidecarPath(folder), kMaxSidecarBytes, Links::Refused);
  if (file.status == HostFileRead::Missing) return Entries{};
  if (file.status != HostFileRead::Ok) return std::nullopt;
  Entries entries;
  std::string_view text = file.bytes;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, tab);
    const auto bits = ParseDosAttributes(line.substr(tab + 1));
    if (IsStorableName(name) && bits && *bits != 0) entries.insert_or_assign(std::string(name), *bits);
  }
  return entries;
}

bool Save(const std::string& folder, const Entries& entries) {
  const std::string path = SidecarPath(folder);
  // A file that is already gone is the wanted state, so ENOENT counts as success.
  if (entries.empty()) return unlink(path.c_str()) == 0 || errno == ENOENT;
  std::string text;
  for (const auto& [name, bits] : entries) text += name + "\t" + FormatDosAttributes(bits) + "\n";
  return WriteFileAtomically(path, text);
}

// Sets or removes one entry in memory; true when that changed anything.
bool Assign(Entries& entries, std::string_view name, std::uint32_t bits) {
  const auto it = entries.find(name);
  if (bits == 0) {
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
  }
  if (it != entries.end()) {
    if (it->second == bits) return false;
    it->second = bits;
    return true;
  }
  entries.emplace(std::string(name), bits);
  return true;
}

}  // namespace

std::uint32_t SidecarRead(const std::string& folder, std::string_view name) {
  if (!IsStorableName(name)) return 0;
  const auto entries = Load(folder);
  if (!entries) return 0;
  const auto it = entries->find(name);
  return it == entries->end() ? 0 : it->second;
}

bool SidecarWrite(const std::string& folder, std::string_view name, std::uint32_t bits) {
  if (!IsStorableName(name)) return bits == 0;
  auto entries = Load(folder);
  if (!entries) return false;
  // Saves only after a real change, so clearing a name that has no entry creates or rewrites
  // nothing.
  return !Assign(*entries, name, bits) || Save(folder, *entries);
}

bool SidecarMove(const std::string& fromFolder, std::string_view fromName, const std::string& toFolder,
                 std::string_view toName) {
  const std::uint32_t bits = SidecarRead(fromFolder, fromName);
  if (fromFolder == toFolder) {
    auto entries = Load(fromFolder);
    if (!entries) return false;
    // Removal comes before insertion so that a move onto the same name keeps its bits. One Save
    // then covers both changes.
    bool changed = Assign(*entries, fromName, 0);
    // Assign stands left of the || so that it always runs. Zero bits also clear a stale entry
    // under the new name.
    changed = Assign(*entries, toName, IsStorableName(toName) ? bits : 0) || changed;
    return !changed || Save(fromFolder, *entries);
  }
  const bool wrote = SidecarWrite(toFolder, toName, bits);
  // The old entry is cleared even if the new one could not be written, since the write stands
  // before the &&.
  return SidecarWrite(fromFolder, fromName, 0) && wrote;
}

}  // namespace quenlory::platform::posix
