/*
 * Walks the arguments once from left to right and sorts each into values, flags or positional
 * words; the first fault ends the walk.
 */
#include "tools/zuq/options.h"

#include <ostream>

namespace quenlory::zuq {

std::optional<Options> ParseOptions(const CommandContext& c, const std::set<std::string>& valued,
                                    const std::set<std::string>& flagged) {
  Options o;
  for (std::size_t i = 0; i < c.args.size(); ++i) {
    const std::string& a = c.args[i];
    if (valued.count(a) != 0) {
      if (i + 1 == c.args.size()) {
        c.err << "zuq: " << a << " needs a value\n";
        return std::nullopt;
      }
      // The next word is the value whatever it looks like, even with a leading "--". A repeated
      // option keeps its last value.
      o.values[a] = c.args[++i];
    } else if (flagged.count(a) != 0) {
      o.flags.insert(a);
    } else if (a.starts_with("--")) {
      c.err << "zuq: unknown option " << a << "\n";
      return std::nullopt;
    } else {
      // Words with a single dash, such as "-5", also land here.
      o.positional.push_back(a);
    }
  }
  return o;
}

}  // namespace quenlory::zuq
