// Repeated reads of an unchanged file come from memory; any other version,
// a file that changed just now, or a large one is read from the disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix/read_cache.h"
#include "tests/integration/posix/temp_drive.h"

namespace quenlory::testing {
namespace {

using platform::FileStamp;
using platform::posix::ReadCache;

// The time is handed to keep() as an argument, so these cases depend on no clock.
constexpr std::int64_t kNow = 1'000'000'000'000;
// Ten settling periods back, so a stamp with this time counts as settled.
constexpr std::int64_t kLongAgo = kNow - 10 * ReadCache::kSettledNs;

FileStamp Stamp(std::uint64_t size, std::int64_t changed = kLongAgo) {
  return {.device = 1, .inode = 7, .size = size, .modifiedNs = changed, .changedNs = changed};
}

TEST(ReadCacheTest, KeepsSmallSettledFilesForTheirVersionOnly) {
  struct Case {
    const char* what;
    std::string bytes;
    FileStamp kept;
    FileStamp asked;
    bool found;
  };
  const std::string big(ReadCache::kMaxFileBytes + 1, 'x');
  FileStamp rewritten = Stamp(5);
  // A single nanosecond makes it another version, even with size and inode unchanged.
  rewritten.modifiedNs += 1;
  FileStamp replaced = Stamp(5);
  replaced.inode = 8;
  // In "changed just now" the same stamp is asked for and still not found: a second write so soon
  // could leave the same time, so such a file is not kept. In "grew while read" the stamp says 9
  // bytes but 5 were read, so the bytes do not belong to that version.
  const std::vector<Case> cases = {
      {"the same version", "abcde", Stamp(5), Stamp(5), true},
      {"rewritten in place", "abcde", Stamp(5), rewritten, false},
      {"another file renamed into place", "abcde", Stamp(5), replaced, false},
      {"changed just now", "abcde", Stamp(5, kNow - 1), Stamp(5, kNow - 1), false},
      {"too large", big, Stamp(big.size()), Stamp(big.size()), false},
      {"grew while read", "abcde", Stamp(9), Stamp(9), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new cache for each case, as all of them use the same path.
    ReadCache cache;
    cache.keep("/d/lang.inf", c.kept, c.bytes, kNow);
    EXPECT_EQ(cache.find("/d/lang.inf", c.asked).has_value(), c.found);
    EXPECT_FALSE(cache.find("/d/other.inf", c.asked).has_value());
  }
}

TEST(ReadCacheTest, HoldsABoundedNumberOfFiles) {
  ReadCache cache;
  // The loop runs up to and including kMaxFiles, which keeps one file more than the limit and so
  // pushes out exactly one, the first.
  for (std::size_t i = 0; i <= ReadCache::kMaxFiles; ++i) cache.keep("/d/" + std::to_string(i), Stamp(1), "x", kNow);
  EXPECT_FALSE(cache.find("/d/0", Stamp(1)).has_value());  // the least recently used went
  EXPECT_TRUE(cache.find("/d/1", Stamp(1)).has_value());
  EXPECT_TRUE(cache.find("/d/" + std::to_string(ReadCache::kMaxFiles), Stamp(1)).has_value());
}

TEST(ReadCacheTest, AFileChangedOnDiskIsReadAgain) {
  TempDrive drive;
  drive.folder.write("Quenlory/lang.inf", "[A]\nk=1\n");
  ASSERT_EQ(drive.files.readFile("C:\\Quenlory\\lang.inf", 1000), "[A]\nk=1\n");
  // The new text has the same 8 bytes in length as the old one, so the size alone cannot show the
  // change.
  drive.folder.write("Quenlory/lang.inf", "[A]\nk=2\n");
  EXPECT_EQ(drive.files.readFile("C:\\Quenlory\\lang.inf", 1000), "[A]\nk=2\n");
  // A file longer than the given limit, here 8 bytes against 4, gives no text at all instead of
  // its beginning.
  EXPECT_EQ(drive.files.readFile("C:\\Quenlory\\lang.inf", 4), std::nullopt);
}

}  // namespace
}  // namespace quenlory::testing
