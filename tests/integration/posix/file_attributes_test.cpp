// Read-only, hidden and system on real files, with each place the hidden and
// system bits can be kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "tests/integration/posix/temp_drive.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

using platform::FileAttributes;
using platform::posix::AttributeStorage;

// Name of the file that keeps the bits beside the entries they belong to, one such file per
// folder.
constexpr char kSidecar[] = ".quenlory-dosattrib";

// Tries to set an attribute and takes ENOTSUP alone as a no. After another error, such as a
// missing permission, the tests run and fail visibly where they would otherwise be skipped. The
// probe attribute stays on the folder.
bool SupportsUserXattrs(const std::string& folder) {
  return setxattr(folder.c_str(), "user.quenlory-probe", "1", 1, 0) == 0 || errno != ENOTSUP;
}

// The mask drops the file type and keeps the permission, set-id and sticky bits, so results
// compare directly with octal modes. If stat fails, the failure is recorded and 0 is returned.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Lists what the host really holds, including names that begin with a dot, so a sidecar or a
// leftover temporary file shows up here though drive.files hides it. The iterator gives no fixed
// order, hence the sort.
std::vector<std::string> HostEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class FileAttributesTest : public ::testing::TestWithParam<AttributeStorage> {
 protected:
  // GTEST_SKIP returns from SetUp and keeps the test body from running. The check can use the
  // drive's folder because drive is a member and exists by then.
  void SetUp() override {
    if (GetParam() == AttributeStorage::ExtendedAttributes && !SupportsUserXattrs(drive.folder.path()))
      GTEST_SKIP() << "the temporary folder keeps no user extended attributes";
    drive.folder.write("Data/file.txt", "content");
  }
  // GetParam() may be called in a member initializer, as the parameter is set before the fixture
  // is constructed.
  TempDrive drive{GetParam()};
};

// The cases run on one file, so each starts from the bits the former left. That tests clearing as
// well as setting: going from hidden alone to system alone must drop hidden, and the last case
// must undo the two before it. A file made read-only must still accept new attributes.
TEST_P(FileAttributesTest, AttributesRoundTripAndDecideWhetherAFileExists) {
  struct Case {
    bool readOnly, hidden, system;
  };
  const std::vector<Case> cases = {
      {false, false, false}, {true, false, false}, {false, true, false},  {false, false, true},
      {true, true, true},    {false, true, true},  {false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "readOnly " << c.readOnly << " hidden " << c.hidden << " system " << c.system);
    // Set under one spelling and read under another: the bits belong to the file found, not to the
    // name as it was typed.
    ASSERT_TRUE(drive.files.setAttributes("C:\\data\\FILE.txt", {c.readOnly, c.hidden, c.system, false}));
    const auto attrs = drive.files.attributes("C:\\Data\\file.txt");
    ASSERT_TRUE(attrs);
    EXPECT_EQ(attrs->readOnly, c.readOnly);
    EXPECT_EQ(attrs->hidden, c.hidden);
    EXPECT_EQ(attrs->system, c.system);
    EXPECT_FALSE(attrs->directory);
    // Hidden or system makes a file count as missing, read-only alone does not. So {true, false,
    // false} still exists and {false, true, true} does not.
    EXPECT_EQ(drive.files.fileExists("C:\\Data\\file.txt"), !c.hidden && !c.system);
    // Listings show hidden and system files, never the sidecar.
    EXPECT_EQ(drive.files.listFiles("C:\\Data"), std::vector<std::string>{"file.txt"});
  }
}

// Read-only is not stored beside hidden and system but read from and written to the file's mode,
// whichever storage is in use.
TEST_P(FileAttributesTest, ReadOnlyIsTheWritePermission) {
  const std::string host = drive.folder / "Data/file.txt";
  ASSERT_EQ(chmod(host.c_str(), 0666), 0);
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {true, false, false, false}));
  // Setting it takes the write bit from owner, group and others: 0666 becomes 0444.
  EXPECT_EQ(ModeOf(host), 0444u);
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {}));
  // Clearing it gives the write bit back to the owner alone, so 0444 becomes 0644 and not the
  // former 0666.
  EXPECT_EQ(ModeOf(host), 0644u);

  // A mode without write bits reads as read-only even if it was set from outside. Setting
  // read-only again then changes nothing in the mode, and the execute bits stay: 0555 remains 0555
  // while hidden is added.
  ASSERT_EQ(chmod(host.c_str(), 0555), 0);
  EXPECT_TRUE(drive.files.attributes("C:\\Data\\file.txt")->readOnly);
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {true, true, false, false}));
  EXPECT_EQ(ModeOf(host), 0555u);
  EXPECT_TRUE(drive.files.attributes("C:\\Data\\file.txt")->hidden);
}

// Files and folders answer to separate questions: fileExists is false for a folder, and
// folderExists is false for a file. For a missing entry, reading attributes gives no value and
// setting them fails without creating anything.
TEST_P(FileAttributesTest, FoldersAndMissingEntries) {
  EXPECT_FALSE(drive.files.fileExists("C:\\Data"));
  EXPECT_FALSE(drive.files.fileExists("C:\\Data\\none.txt"));
  EXPECT_TRUE(drive.files.folderExists("C:\\DATA"));
  EXPECT_FALSE(drive.files.folderExists("C:\\Data\\file.txt"));
  EXPECT_EQ(drive.files.attributes("C:\\Data\\none.txt"), std::nullopt);
  EXPECT_FALSE(drive.files.setAttributes("C:\\Data\\none.txt", {}));

  // Folders keep the bits too, but unlike a file, a hidden folder still exists and is still
  // listed.
  ASSERT_TRUE(drive.files.setAttributes("C:\\data", {false, true, false, false}));
  const auto attrs = drive.files.attributes("C:\\Data");
  ASSERT_TRUE(attrs);
  EXPECT_TRUE(attrs->directory);
  EXPECT_TRUE(attrs->hidden);
  EXPECT_TRUE(drive.files.folderExists("C:\\Data"));
  EXPECT_EQ(drive.files.listFolders("C:\\"), std::vector<std::string>{"Data"});
}

// Read-only alone blocks deletion. Hidden stays set on purpose for the second try, so that there
// is a bit left to forget. Once the file is gone a further delete fails, and a folder is never
// deleted this way.
TEST_P(FileAttributesTest, DeletingRefusesReadOnlyAndForgetsTheBits) {
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {true, true, false, false}));
  EXPECT_FALSE(drive.files.deleteFile("C:\\Data\\file.txt"));
  EXPECT_TRUE(drive.folder.exists("Data/file.txt"));
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {false, true, false, false}));
  EXPECT_TRUE(drive.files.deleteFile("C:\\Data\\file.txt"));
  EXPECT_FALSE(drive.folder.exists("Data/file.txt"));
  EXPECT_FALSE(drive.files.deleteFile("C:\\Data\\file.txt"));
  EXPECT_FALSE(drive.files.deleteFile("C:\\Data"));

  // A new file of the same name starts without the old one's bits.
  ASSERT_TRUE(drive.files.writeFile("C:\\Data\\file.txt", "new"));
  // In a sidecar the bits are kept by name, so a line left behind would hide the new file at once.
  EXPECT_TRUE(drive.files.fileExists("C:\\Data\\file.txt"));
  // With a sidecar this also shows that the file goes away together with its last line.
  EXPECT_EQ(HostEntries(drive.folder / "Data"), std::vector<std::string>{"file.txt"});
}

// Covers a new name, a change of case alone, and a move to another folder. Extended attributes
// travel with the file by themselves; sidecar bits have to be moved from line to line, and in the
// last step from one folder's sidecar to the other's.
TEST_P(FileAttributesTest, RenamingCarriesTheBits) {
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {false, true, true, false}));
  ASSERT_TRUE(drive.files.rename("C:\\Data\\file.txt", "C:\\Data\\moved.txt"));
  ASSERT_TRUE(drive.files.rename("C:\\Data\\moved.txt", "C:\\Data\\MOVED.txt"));
  ASSERT_TRUE(drive.files.createFolder("C:\\Other"));
  // Still found as moved.txt, though the step before renamed it to MOVED.txt.
  ASSERT_TRUE(drive.files.rename("C:\\Data\\moved.txt", "C:\\Other\\there.txt"));
  const auto attrs = drive.files.attributes("C:\\Other\\there.txt");
  ASSERT_TRUE(attrs);
  EXPECT_TRUE(attrs->hidden);
  EXPECT_TRUE(attrs->system);

  // The old name keeps nothing behind.
  ASSERT_TRUE(drive.files.writeFile("C:\\Data\\file.txt", "again"));
  EXPECT_TRUE(drive.files.fileExists("C:\\Data\\file.txt"));
  EXPECT_EQ(HostEntries(drive.folder / "Data"), std::vector<std::string>{"file.txt"});
}

// The copy takes read-only and hidden from its source and gains no bit the source lacks. As the
// copy ends up read-only, its content has to be in place all the same.
TEST_P(FileAttributesTest, CopiesTakeTheSourceAttributes) {
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {true, true, false, false}));
  ASSERT_TRUE(drive.files.copyFile("C:\\Data\\file.txt", "C:\\Data\\copy.txt"));
  const auto attrs = drive.files.attributes("C:\\Data\\copy.txt");
  ASSERT_TRUE(attrs);
  EXPECT_TRUE(attrs->readOnly);
  EXPECT_TRUE(attrs->hidden);
  EXPECT_FALSE(attrs->system);
  EXPECT_EQ(drive.folder.read("Data/copy.txt"), "content");

  // A plain source gives a plain copy, over a hidden old one.
  drive.folder.write("Data/plain.txt", "plain");
  ASSERT_TRUE(drive.files.writeFile("C:\\Data\\target.txt", "old"));
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\target.txt", {false, true, true, false}));
  // The bits of the destination are replaced, not merged. fileExists is true afterwards only if
  // both hidden and system are gone.
  ASSERT_TRUE(drive.files.copyFile("C:\\Data\\plain.txt", "C:\\Data\\target.txt"));
  EXPECT_TRUE(drive.files.fileExists("C:\\Data\\target.txt"));
}

// The opposite of a copy: replaceFile brings new content alone, so the mode and the bits of the
// old file carry over to the new content. The mode 0751 is an unusual one, so that a default mode
// cannot pass for it.
TEST_P(FileAttributesTest, ReplacingKeepsTheOldFilesModeAndBits) {
  const std::string host = drive.folder / "Data/file.txt";
  ASSERT_EQ(chmod(host.c_str(), 0751), 0);
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\file.txt", {false, true, true, false}));
  // The other spelling finds the old file and does not rename it; the checks below still use
  // file.txt on the host.
  ASSERT_TRUE(drive.files.replaceFile("C:\\Data\\FILE.TXT", "replaced"));
  EXPECT_EQ(drive.folder.read("Data/file.txt"), "replaced");
  EXPECT_EQ(ModeOf(host), 0751u);
  const auto attrs = drive.files.attributes("C:\\Data\\file.txt");
  ASSERT_TRUE(attrs);
  EXPECT_TRUE(attrs->hidden);
  EXPECT_TRUE(attrs->system);
  // The sidecar adds one entry: file.txt and the sidecar make two. A temporary file left by the
  // replacement would raise the count.
  EXPECT_EQ(HostEntries(drive.folder / "Data").size(), GetParam() == AttributeStorage::SidecarFile ? 2u : 1u);
}

// A folder whose one remaining entry is the sidecar counts as empty, but a real file, even a
// hidden one, still blocks removal.
TEST_P(FileAttributesTest, RemovingAFolderIgnoresItsSidecar) {
  drive.folder.write("Cache/M1/a.jpg", "a");
  ASSERT_TRUE(drive.files.setAttributes("C:\\Cache\\M1\\a.jpg", {false, true, false, false}));
  ASSERT_TRUE(drive.files.setAttributes("C:\\Cache\\M1", {false, true, false, false}));
  EXPECT_FALSE(drive.files.removeFolder("C:\\Cache\\M1"));
  ASSERT_TRUE(drive.files.deleteFile("C:\\Cache\\M1\\a.jpg"));
  // A line left by a file removed behind our back.
  drive.folder.write(std::string("Cache/M1/") + kSidecar, "gone.jpg\t0x2\n");
  // The stale line names a file that does not exist, so it must not keep the folder alive.
  EXPECT_TRUE(drive.files.removeFolder("C:\\Cache\\M1"));
  EXPECT_TRUE(drive.files.createFolder("C:\\Cache\\M1"));
  // The folder had been hidden before. Its own bits must go with it, or the new folder of that
  // name would be hidden too.
  EXPECT_FALSE(drive.files.attributes("C:\\Cache\\M1")->hidden);
}

// The result becomes part of the test name, where gtest allows letters, digits and underscores and
// wants no duplicates. Auto leaves the switch and is named by the last return.
std::string StorageName(const ::testing::TestParamInfo<AttributeStorage>& param) {
  switch (param.param) {
    case AttributeStorage::ExtendedAttributes: return "ExtendedAttributes";
    case AttributeStorage::SidecarFile: return "SidecarFile";
    case AttributeStorage::Auto: break;
  }
  return "Auto";
}

INSTANTIATE_TEST_SUITE_P(Storages, FileAttributesTest,
                         ::testing::Values(AttributeStorage::ExtendedAttributes, AttributeStorage::SidecarFile,
                                           AttributeStorage::Auto),
                         StorageName);

// Looks at the stored form itself, on two drives whose storage is fixed. The skip in SetUp covers
// the sidecar tests as well, since both drives share the fixture.
class StoredFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SupportsUserXattrs(xattrDrive.folder.path()))
      GTEST_SKIP() << "the temporary folder keeps no user extended attributes";
    xattrDrive.folder.write("file.txt", "");
    sidecarDrive.folder.write("file.txt", "");
  }
  TempDrive xattrDrive{AttributeStorage::ExtendedAttributes};
  TempDrive sidecarDrive{AttributeStorage::SidecarFile};
};

// Returns the raw value with its exact length, so an embedded zero byte is kept. A missing
// attribute, an empty one and one longer than the buffer all give an empty string.
std::string XattrOf(const std::string& path) {
  char value[64];
  const ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", value, sizeof value);
  return n < 0 ? std::string() : std::string(value, static_cast<std::size_t>(n));
}

// Hidden is 0x2 and system 0x4, so both together are stored as 0x6. Clearing both leaves no value
// behind.
TEST_F(StoredFormTest, ExtendedAttributeHoldsTheWindowsBitsAsText) {
  ASSERT_TRUE(xattrDrive.files.setAttributes("C:\\file.txt", {false, true, true, false}));
  EXPECT_EQ(XattrOf(xattrDrive.folder / "file.txt"), "0x6");
  ASSERT_TRUE(xattrDrive.files.setAttributes("C:\\file.txt", {}));
  EXPECT_EQ(XattrOf(xattrDrive.folder / "file.txt"), "");
  EXPECT_EQ(HostEntries(xattrDrive.folder.path()), std::vector<std::string>{"file.txt"});
}

TEST_F(StoredFormTest, ExtendedAttributeIsReadLeniently) {
  struct Case {
    std::string stored;
    bool hidden, system;
  };
  // The second value needs its explicit length: built from the literal alone, the string would
  // stop at the zero byte and the case would not test a trailing one. 0X26 is 0x20 + 0x4 + 0x2, so
  // hidden and system are both on. Text without digits after the prefix, without the prefix, or
  // with too many digits gives no bits and no error.
  const std::vector<Case> cases = {
      {"0x2", true, false},
      {std::string("0x4\0", 4), false, true},
      {"0X26", true, true},   // archive and other bits are kept apart
      {"0x1", false, false},  // read-only is the write permission, not this bit
      {std::string("\x03\x00\x04\x00\x04\x00\x00\x00\x26", 9), false, false},  // Samba's binary form
      {"0x", false, false},
      {"hidden", false, false},
      {"0x123456789", false, false},
  };
  const std::string host = xattrDrive.folder / "file.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Flags 0 let each case replace the value the former one stored.
    ASSERT_EQ(setxattr(host.c_str(), "user.DOSATTRIB", c.stored.data(), c.stored.size(), 0), 0);
    const auto attrs = xattrDrive.files.attributes("C:\\file.txt");
    ASSERT_TRUE(attrs);
    EXPECT_EQ(attrs->hidden, c.hidden);
    EXPECT_EQ(attrs->system, c.system);
    // The file stays writable throughout, so even a stored 0x1 does not make it read-only.
    EXPECT_FALSE(attrs->readOnly);
  }
}

// Only the bits this code manages are rewritten. 0x21 is 0x20 + 0x1; the 0x20 is kept, the 0x1 is
// dropped as read-only is not asked for, and hidden adds 0x2, which gives 0x22. The length 4
// leaves out the literal's closing zero byte.
TEST_F(StoredFormTest, SettingBitsKeepsOtherStoredBits) {
  const std::string host = xattrDrive.folder / "file.txt";
  ASSERT_EQ(setxattr(host.c_str(), "user.DOSATTRIB", "0x21", 4, 0), 0);
  ASSERT_TRUE(xattrDrive.files.setAttributes("C:\\file.txt", {false, true, false, false}));
  EXPECT_EQ(XattrOf(host), "0x22");
}

TEST_F(StoredFormTest, SidecarIsALinePerEntryAndGoesWithItsLastEntry) {
  ASSERT_TRUE(sidecarDrive.files.setAttributes("C:\\file.txt", {false, true, true, false}));
  // The bits go to one place: with the sidecar in use, no attribute is written as well.
  EXPECT_EQ(XattrOf(sidecarDrive.folder / "file.txt"), "");
  // A line is the name, a tab, the bits in hexadecimal and a line feed; hidden and system give 0x2
  // + 0x4 = 0x6.
  EXPECT_EQ(sidecarDrive.folder.read(kSidecar), "file.txt\t0x6\n");
  ASSERT_TRUE(sidecarDrive.files.setAttributes("C:\\file.txt", {}));
  EXPECT_FALSE(sidecarDrive.folder.exists(kSidecar));
}

TEST_F(StoredFormTest, SidecarLinesThatDoNotParseAreIgnored) {
  // In turn: no tab, a space in place of the tab, an empty name, and digits that are not
  // hexadecimal. The last line is well formed but belongs to another entry, so file.txt gets no
  // bits from any of them.
  sidecarDrive.folder.write(kSidecar, "garbage\nfile.txt 0x2\n\tx\nfile.txt\t0xzz\r\nother\t0x2\r\n");
  EXPECT_FALSE(sidecarDrive.files.attributes("C:\\file.txt")->hidden);
  // A carriage return before the line feed is accepted, so the refusal above was not due to the
  // line ends.
  sidecarDrive.folder.write(kSidecar, "file.txt\t0x2\r\n");
  EXPECT_TRUE(sidecarDrive.files.attributes("C:\\file.txt")->hidden);
}

}  // namespace
}  // namespace quenlory::testing
