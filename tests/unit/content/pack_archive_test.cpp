// ExtractFromPack: its result codes, what it writes, archives that are not
// whole, and its index against the plain walk.
#include <filesystem>
#include <memory>

#include "platform/api/file_system.h"
#include "tests/unit/content/content_fixture.h"
#include "velmor/content/pack_archive.h"
#include "velmor/formats/pack_archive.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

using formats::PackMember;

void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

class PackTest : public ContentTest {
 protected:
  // The shift is read from the program at this moment, so an archive agrees with the reader until
  // a test changes PackShift.
  std::string pack(const std::vector<PackMember>& members, std::int32_t gap = 1, bool plain = false) const {
    return formats::WritePack(members, {.shift = program.state.PackShift, .gap = gap, .plain = plain});
  }
  void putArchive(const std::string& bytes) { writeProgramFile("Data/I", bytes); }
  std::int32_t extract(const std::string& member) {
    return velmor::ExtractFromPack(program, AppPath("Data\\I"), member, AppPath("out.bin"));
  }
  // Check the code of extract first: out.bin is shared by the extractions of a test, so it may
  // hold an earlier member.
  std::string extracted() const { return readProgramFile("out.bin"); }

  // The plain walk's answer, without the program's index.
  std::optional<formats::PackEntry> walk(const std::string& lowerName) {
    // The file and its header are dereferenced unchecked, so the archive must exist and begin with
    // a valid header.
    const auto file = files.openForReading(AppPath("Data\\I"));
    const formats::PackHeader header = *formats::ReadPackHeader(*file);
    return formats::FindPackMember(*file, header, program.state.PackShift, lowerName);
  }
};

// 1 means extracted and 0 not found; -1 is no archive, -2 a wrong magic, -3 a gap of 0 or above
// 50000, -4 more than 20000 members. The gap is stored at byte 24 and the member count at byte 49.
// The count is only an upper limit: with 20000 claimed and one there, that one is still found.
TEST_F(PackTest, ResultCodesOfTheHeader) {
  const std::string good = pack({{"cat.jpg", "meow"}});
  auto with = [&](std::size_t at, std::int32_t value) {
    std::string bytes = good;
    PutInt32(bytes, at, value);
    return bytes;
  };
  // The magic is compared with its letter case, unlike the member names.
  std::string lowerMagic = good;
  lowerMagic[4] = 'p';
  struct Case {
    const char* what;
    std::string archive;
    std::int32_t code;
  } cases[] = {
      {"a valid archive", good, 1},
      {"magic differing in letter case", lowerMagic, -2},
      {"a file shorter than the magic", "ZuQ", -2},
      {"gap 0", with(24, 0), -3},
      {"gap 50001", with(24, 50001), -3},
      {"20001 members", with(49, 20001), -4},
      {"20000 members, one there", with(49, 20000), 1},
      {"no members", with(49, 0), 0},
      {"a negative member count", with(49, -5), 0},
      {"only a header", good.substr(0, 99), 0},
  };
  for (const Case& c : cases) {
    putArchive(c.archive);
    EXPECT_EQ(extract("cat.jpg"), c.code) << c.what;
  }
  EXPECT_EQ(velmor::ExtractFromPack(program, AppPath("Data\\none"), "cat.jpg", AppPath("out.bin")), -1);
  files.setAttributes(AppPath("Data\\I"), {.hidden = true});
  EXPECT_EQ(extract("cat.jpg"), -1) << "a hidden archive counts as missing";
}

// The gap follows both the name and the contents, so entry "b" starts at 99 + 8 + 1 + 50000 + 1 +
// 50000 = 100109.
TEST_F(PackTest, AGapOf50000IsAccepted) {
  putArchive(pack({{"a", "x"}, {"b", "yz"}}, 50000));
  EXPECT_EQ(extract("b"), 1);
  EXPECT_EQ(extracted(), "yz");
}

TEST_F(PackTest, NamesAreComparedWithoutLetterCase) {
  putArchive(pack({{"cat.jpg", "small"}, {"DOG.JPG", "CAPITALS"}}));
  EXPECT_EQ(extract("CAT.JPG"), 1);
  EXPECT_EQ(extracted(), "small");
  EXPECT_EQ(extract("dog.jpg"), 1);
  EXPECT_EQ(extracted(), "CAPITALS");
  EXPECT_EQ(extract("cow.jpg"), 0);
}

TEST_F(PackTest, ContentsBelow3000BytesAreRestoredWhenTheFlagSaysSo) {
  const std::string below(2999, 'a');
  const std::string at(3000, 'b');
  // Does by hand what the writer does to short contents: "a" is 97 and is stored as 20, and the
  // reader adds the 77 again.
  const std::string stored = [&] {
    std::string s = below;
    for (char& c : s) c = static_cast<char>(c - 77);
    return s;
  }();
  // Transformed archive: the writer stored `below` shifted, `at` as it is.
  putArchive(pack({{"below", below}, {"at", at}}));
  EXPECT_EQ(extract("below"), 1);
  EXPECT_EQ(extracted(), below);
  EXPECT_EQ(extract("at"), 1);
  EXPECT_EQ(extracted(), at);
  // A plain archive stores `stored` and gives it back as it is; its names
  // are still restored.
  putArchive(pack({{"below", stored}}, 1, true));
  EXPECT_EQ(extract("below"), 1);
  EXPECT_EQ(extracted(), stored);
}

TEST_F(PackTest, TheDestinationIsReplacedAndMayBeEmpty) {
  putArchive(pack({{"empty", ""}, {"full", "new"}}));
  writeProgramFile("out.bin", "an older and longer file");
  EXPECT_EQ(extract("full"), 1);
  EXPECT_EQ(extracted(), "new");
  EXPECT_EQ(extract("empty"), 1);
  // A member without contents still gives code 1 and a file, so existence is checked apart from
  // the empty text.
  EXPECT_TRUE(drive.exists("Quenlory/out.bin"));
  EXPECT_EQ(extracted(), "");
}

TEST_F(PackTest, TheFirstOfTwoEqualNamesWins) {
  putArchive(pack({{"twice", "first"}, {"TWICE", "second"}}));
  EXPECT_EQ(extract("twice"), 1);
  EXPECT_EQ(extracted(), "first");
}

// A failed write throws instead of giving a code, and a read-only file keeps its contents.
TEST_F(PackTest, ADestinationThatCannotBeWrittenIsAFailure) {
  putArchive(pack({{"a", "x"}}));
  EXPECT_THROW(velmor::ExtractFromPack(program, AppPath("Data\\I"), "a", AppPath("nofolder\\out.bin")),
               velmor::PackArchiveError);
  writeProgramFile("out.bin", "kept");
  files.setAttributes(AppPath("out.bin"), {.readOnly = true});
  EXPECT_THROW(extract("a"), velmor::PackArchiveError);
  EXPECT_EQ(extracted(), "kept");
}

// Entries that are not whole end the search: what comes before them is
// found, nothing at or after them is, and nothing outside the file is read.
// A member past the media bound (in a sparse archive, nothing on disk) is
// refused before its bytes are read, and nothing is written.
TEST_F(PackTest, AMemberLargerThanTheMediaBoundIsRefused) {
  std::string archive = pack({{"big.wav", "x"}});
  // The length must fit a positive 32-bit number, or the entry would count as not whole instead of
  // too large.
  const std::uint64_t length = velmor::kMaxMediaFileBytes + 1;
  PutInt32(archive, 99 + 4, static_cast<std::int32_t>(length));  // the first entry's contents length
  putArchive(archive);
  // The file is grown so that the claimed contents lie inside it; otherwise the search would end
  // at this entry and give 0 without throwing.
  std::filesystem::resize_file(drive / "Quenlory/Data/I", archive.size() + length);
  EXPECT_THROW(extract("big.wav"), velmor::PackArchiveError);
  EXPECT_FALSE(drive.exists("Quenlory/out.bin"));
}

TEST_F(PackTest, AnEntryThatIsNotWholeEndsTheSearch) {
  const std::string good = pack({{"a", "first"}, {"b", "second"}, {"c", "third"}});
  // After the 99 bytes of the header come two lengths of 4 bytes each, the name, a gap, the
  // contents "first" and a gap, so "b" starts at 115.
  const std::size_t second = 99 + 8 + 1 + 1 + 5 + 1;  // where entry "b" starts
  auto with = [&](std::size_t at, std::int32_t value) {
    std::string bytes = good;
    PutInt32(bytes, at, value);
    return bytes;
  };
  // A wrong gap also moves the first entry's contents, so not even "a" is found. A negative gap
  // gives 0 here, while a gap of 0 gives -3 in ResultCodesOfTheHeader.
  struct Case {
    const char* what;
    std::string archive;
    bool aFound;
  } cases[] = {
      {"negative name length", with(second, -1), true},
      {"name length past the end", with(second, 0x7FFFFFFF), true},
      {"negative contents length", with(second + 4, -3), true},
      {"contents past the end", with(second + 4, 1000), true},
      {"cut inside the second entry", good.substr(0, second + 10), true},
      {"cut inside the second header", good.substr(0, second + 5), true},
      {"negative gap", with(24, -2), false},
      {"gap larger than the file", with(24, 40000), false},
  };
  for (const Case& c : cases) {
    putArchive(c.archive);
    // Emptying the index makes each damaged archive be read afresh, whatever an earlier case left
    // there.
    program.PackIndexes = {};
    EXPECT_EQ(extract("a"), c.aFound ? 1 : 0) << c.what;
    EXPECT_EQ(extract("b"), 0) << c.what;
    EXPECT_EQ(extract("c"), 0) << c.what;
  }
}

// The 10 bytes cut off are the gap after the last contents; no entry follows it, so "b" still
// counts as whole.
TEST_F(PackTest, TheLastTrailingGapMayBeCut) {
  const std::string good = pack({{"a", "x"}, {"b", "last"}}, 10);
  putArchive(good.substr(0, good.size() - 10));
  EXPECT_EQ(extract("b"), 1);
  EXPECT_EQ(extracted(), "last");
}

// Equal names must resolve alike both ways: "two" gives "2", the first entry, not "dup". The cut
// archive ends at byte 117, after 4 of the 8 length bytes of its second entry, so only "one" is
// left to find.
TEST_F(PackTest, TheIndexAnswersAsThePlainWalk) {
  const std::string archives[] = {
      pack({{"one", "1"}, {"Two", "2"}, {"two", "dup"}, {"three", "3"}}),
      pack({{"one", "1"}, {"two", "2"}}).substr(0, 99 + 8 + 3 + 1 + 1 + 1 + 4),  // cut inside "two"
      pack({}),
  };
  for (const std::string& archive : archives) {
    putArchive(archive);
    for (const char* name : {"one", "two", "three", "four", ""}) {
      const auto plain = walk(name);
      const std::int32_t code = extract(name);
      EXPECT_EQ(code, plain ? 1 : 0) << name;
      if (plain) {
        const auto file = files.openForReading(AppPath("Data\\I"));
        const formats::PackHeader header = *formats::ReadPackHeader(*file);
        EXPECT_EQ(extracted(), formats::ReadPackContents(*file, header, *plain, program.state.PackShift)) << name;
      }
    }
  }
}

TEST_F(PackTest, TheIndexIsDroppedWhenTheArchiveOrTheShiftChanges) {
  putArchive(pack({{"a", "old"}}));
  EXPECT_EQ(extract("a"), 1);
  EXPECT_EQ(program.PackIndexes.indexedArchives(), 1u);
  // The new archive is 134 bytes long instead of 113, and "a" now comes second, its contents at
  // byte 121 and not 109. An index kept from the old file would read the wrong bytes.
  putArchive(pack({{"b", "x"}, {"a", "new contents"}}));
  EXPECT_EQ(extract("a"), 1);
  EXPECT_EQ(extracted(), "new contents");
  EXPECT_EQ(extract("b"), 1);

  program.state.PackShift = 5;  // the names no longer restore to "a" and "b"
  EXPECT_EQ(extract("a"), 0);
  program.state.PackShift = 77;
  EXPECT_EQ(extract("a"), 1);
}

}  // namespace
}  // namespace quenlory::testing
