// A subcommand's words split into positional words and its options.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/zuq/command.h"

namespace quenlory::zuq {

// A command line split into positional words, valued options ("--shift 5") and flags ("--plain").
struct Options {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  bool has(const std::string& name) const { return values.count(name) != 0 || flags.count(name) != 0; }
};

// nullopt, with the reason on `c.err`, for an unknown option or one missing its value.
std::optional<Options> ParseOptions(const CommandContext& c, const std::set<std::string>& valued,
                                    const std::set<std::string>& flagged);

}  // namespace quenlory::zuq
