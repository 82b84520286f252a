/*
 * Walks a pack archive member by member and compares each with the folder file of the same name.
 * Every finding goes into one list through `problem`, and an empty list means archive and folder
 * agree. A refused header ends the check at once, since the walk needs the header. After the walk,
 * `held` shows which folder files the archive lacks. A PackReadError ends the check early but
 * keeps the problems found so far.
 */
#include "tools/zuq/check_packs.h"

#include <filesystem>
#include <set>

#include "common/text.h"
#include "velmor/content/pack_archive.h"
#include "velmor/formats/pack_archive.h"

namespace quenlory::zuq {

std::vector<formats::FormatFault> PackArchiveProblems(platform::ReadableFile& file, std::uint8_t shift,
                                                      const std::map<std::string, std::string>& members,
                                                      std::uint64_t largest, const ReadCourseBytes& read) {
  std::vector<formats::FormatFault> problems;
  const auto problem = [&](std::string what, std::string why) {
    problems.push_back({"", 0, std::move(what), std::move(why)});
  };
  try {
    const formats::Parsed<formats::PackHeader> header = formats::ReadPackHeader(file);
    if (!header) {
      problem("pack archive", "not a pack archive (result " + std::to_string(velmor::PackRefusalCode(header.fault())) +
                                  ": " + formats::Describe(header.fault()) + ")");
      return problems;
    }
    std::set<std::string> held;
    formats::PackWalker walk(file, *header, shift);
    while (const auto entry = walk.next()) {
      // The keys of `members` are lower-case, so the archive may spell a name in another case.
      const std::string name = common::ToLowerAscii(entry->name);
      const auto member = members.find(name);
      if (member == members.end()) {
        problem("member " + entry->name, "no such file in its folder");
        continue;
      }
      // Marked as held before the size test, so an oversized member isn't also reported as
      // missing.
      held.insert(name);
      if (entry->contentsLength > largest) {
        problem("member " + entry->name, "larger than any course file the check reads");
        continue;
      }
      const std::optional<std::string> own = read(member->second);
      // An unreadable folder file counts as a difference, and the archive's contents aren't read
      // for it.
      if (!own || *own != formats::ReadPackContents(file, *header, *entry, shift))
        problem("member " + entry->name, "differs from " + member->second);
    }
    for (const auto& [name, path] : members)
      if (held.count(name) == 0)
        problem("member " + std::filesystem::path(path).filename().string(), "missing (" + path + " is not in it)");
  } catch (const formats::PackReadError& e) {
    problem("pack archive", e.what());
  }
  return problems;
}

}  // namespace quenlory::zuq
