// Pack archives as bytes: the writer and the whole-archive reader agree, the
// demo's built archives read back to the same bytes, and what the courseware
// refuses the reader refuses.
#include "velmor/formats/pack_archive.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "tests/unit/formats/demo_cd.h"

namespace quenlory::testing {
namespace {

using formats::PackArchive;
using formats::PackLayout;
using formats::PackMember;

// Stores the value low byte first, over four bytes that must already be in the string; it does not
// grow it. The cast to unsigned lets a negative value be shifted as its bit pattern, so -1 becomes
// four bytes of FF.
void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

TEST(PackFormatTest, WrittenArchivesReadBackAsTheirRecord) {
  // One byte apart in length, so the round trip covers contents on both sides of 3000 bytes.
  const std::string below(2999, 'a');
  const std::string at(3000, 'b');
  const PackArchive cases[] = {
      {{.shift = 77, .gap = 1, .plain = false}, {{"cat.jpg", "meow"}, {"DOG.JPG", below}, {"big", at}}},
      {{.shift = 0, .gap = 50000, .plain = false}, {{"a", "x"}, {"b", ""}}},
      {{.shift = 200, .gap = 3, .plain = true}, {{"plain", below}, {"twice", "1"}, {"twice", "2"}}},
      {{.shift = 5, .gap = 1, .plain = false}, {}},
  };
  for (const PackArchive& c : cases) {
    // The cases include an archive without members, a member with empty contents and two members
    // of one name, which must both come back in their order.
    const std::string bytes = formats::WritePack(c.members, c.layout);
    // The reader is given the shift by its caller, whereas the gap and the flag have to come out
    // of the header for the layouts to compare equal.
    const formats::Parsed<PackArchive> read = formats::ReadPack(bytes, c.layout.shift);
    ASSERT_TRUE(read) << formats::Describe(read.fault());
    EXPECT_EQ(*read, c);
  }
}

// The layout by hand: header fields at 24 (gap), 39 (flag) and 49 (count),
// then lengths, the transformed name, the gap, the contents and the gap.
TEST(PackFormatTest, TheBytesOfASmallArchive) {
  // The header is 99 bytes, 0 wherever no field is set.
  std::string expected(99, '\0');
  expected.replace(0, 8, "ZuQ Pack");
  PutInt32(expected, 24, 2);
  // Two bytes of FF are the flag value -1, which goes with `plain` being false; the contents are
  // then transformed like the name.
  expected[39] = '\xFF';
  expected[40] = '\xFF';
  PutInt32(expected, 49, 1);
  // The length 8 is passed because the literal holds NULs and would otherwise end at the first
  // one. It is the name length 1, then the contents length 2. The shift of 1 is subtracted from
  // each byte: "a" (97) is stored as "`" (96), and "hi" as "gh".
  expected += std::string("\x01\0\0\0\x02\0\0\0", 8) + "`" + std::string(2, '\0') + "gh" + std::string(2, '\0');
  EXPECT_EQ(formats::WritePack({{"a", "hi"}}, {.shift = 1, .gap = 2, .plain = false}), expected);
}

TEST(PackFormatTest, TheDemoArchivesReadBackToTheirBytes) {
  const std::optional<std::int32_t> shift = common::ReadWholeNumber(DemoSetting("PackShift"));
  ASSERT_TRUE(shift);
  bool any = false;
  for (const std::filesystem::path& file : DemoFiles("Data")) {
    const std::string bytes = FileBytes(file);
    // The Data folder also holds settings and language files, so archives are picked by their
    // first bytes and not by extension.
    if (!bytes.starts_with(formats::kPackMagic)) continue;
    any = true;
    const formats::Parsed<PackArchive> read = formats::ReadPack(bytes, static_cast<std::uint8_t>(*shift),
                                                                file.string());
    ASSERT_TRUE(read) << formats::Describe(read.fault());
    EXPECT_FALSE(read->members.empty()) << file;
    EXPECT_EQ(formats::WritePack(read->members, read->layout), bytes) << file;
  }
  EXPECT_TRUE(any);
}

TEST(PackFormatTest, TheReaderRefusesWhatTheCourseWareRefusesAndWhatTheWriterNeverMakes) {
  const std::string good = formats::WritePack({{"a", "first"}, {"b", "second"}}, {.shift = 9, .gap = 1});
  // Where the second entry starts: the header of 99, two lengths of 4, the name "a", a gap byte,
  // the 5 bytes of "first" and a gap byte, which makes 115. Its contents length is 4 bytes further
  // on, at `second + 4`.
  const std::size_t second = 99 + 8 + 1 + 1 + 5 + 1;
  auto with = [&](std::size_t at, std::int32_t value) {
    std::string bytes = good;
    PutInt32(bytes, at, value);
    return bytes;
  };
  std::string flag = good;
  flag[39] = 5;
  std::string padding = good;
  // Byte 60 lies behind the member count at 49 to 52, in the part of the header that has to be 0.
  padding[60] = 1;
  std::string gapByte = good;
  // Offset 108, the gap byte between the first member's name and its contents.
  gapByte[99 + 8 + 1] = 1;
  const struct {
    const char* what;
    std::string bytes;
    const char* field;
  } cases[] = {
      {"another magic", "ZuQ pack" + good.substr(8), "magic"},
      {"a file shorter than the magic", "ZuQ", "magic"},
      {"gap 0", with(24, 0), "gap"},
      {"gap 50001", with(24, 50001), "gap"},
      {"a negative gap", with(24, -1), "gap"},
      {"20001 members", with(49, 20001), "member count"},
      {"a negative member count", with(49, -1), "member count"},
      {"more members counted than there are", with(49, 3), "member 3"},
      {"an entry past the end", with(second + 4, 1000), "member 2"},
      {"the last gap cut", good.substr(0, good.size() - 1), "member 2"},
      {"bytes after the last member", good + "x", ""},
      {"a contents flag neither 0 nor -1", flag, "contents flag"},
      {"a header byte that is not 0", padding, "header"},
      {"a gap byte that is not 0", gapByte, "member 1"},
  };
  for (const auto& c : cases) {
    const formats::Parsed<PackArchive> read = formats::ReadPack(c.bytes, 9, "Data/E");
    ASSERT_FALSE(read) << c.what;
    // The field shows which check refused the bytes, so a case cannot pass by failing for another
    // reason. Members are numbered from 1: with a count of 3 over two entries, it is member 3 that
    // cannot be read. Bytes left over at the end belong to no field, so theirs is empty.
    EXPECT_EQ(read.fault().field, c.field) << c.what << ": " << formats::Describe(read.fault());
    EXPECT_EQ(read.fault().file, "Data/E") << c.what;
  }
}

// Both limits are tried from each side: the largest gap and the largest member count are written,
// and one more of either throws. A gap of 0 throws as well. The members have empty contents to
// keep the large archive small.
TEST(PackFormatTest, TheWriterRefusesWhatTheCoursewareWouldRefuse) {
  const std::vector<PackMember> one = {{"a", "x"}};
  EXPECT_THROW(formats::WritePack(one, {.gap = 0}), std::invalid_argument);
  EXPECT_THROW(formats::WritePack(one, {.gap = formats::kPackMaxGap + 1}), std::invalid_argument);
  EXPECT_NO_THROW(formats::WritePack(one, {.gap = formats::kPackMaxGap}));
  const std::vector<PackMember> most(static_cast<std::size_t>(formats::kPackMaxMembers), {"m", ""});
  EXPECT_NO_THROW(formats::WritePack(most, {}));
  std::vector<PackMember> tooMany = most;
  tooMany.push_back({"m", ""});
  EXPECT_THROW(formats::WritePack(tooMany, {}), std::invalid_argument);
}

}  // namespace
}  // namespace quenlory::testing
