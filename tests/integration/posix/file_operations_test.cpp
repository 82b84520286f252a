// Copying, replacing, reading, renaming and folder rules on a real drive
// folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/host_files.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/process_identity.h"
#include "tests/integration/posix/temp_drive.h"
#include "tests/integration/posix/waiting_child.h"

namespace quenlory::testing {
namespace {

// Reads the folder past the file system under test. Dot files are included, so comparing the whole
// list also proves that no temporary file was left behind.
std::vector<std::string> HostEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Later checks count on these contents: "source bytes" is 12 bytes long and "old target" 10.
class FileOperationsTest : public ::testing::Test {
 protected:
  FileOperationsTest() {
    drive.folder.write("Data/source.txt", "source bytes");
    drive.folder.write("Data/target.txt", "old target");
  }
  // The ASSERT ends this helper alone and not the calling test, which goes on with the failure
  // recorded.
  void makeReadOnly(const std::string& windowsPath) {
    ASSERT_TRUE(drive.files.setAttributes(windowsPath, {true, false, false, false}));
  }
  TempDrive drive;
};

// An existing destination is found in any case and keeps its host spelling, so target.TXT writes
// to target.txt and makes no second file. A new destination takes the spelling given. In the
// sorted list New.txt comes first because capitals sort before small letters.
TEST_F(FileOperationsTest, CopyReplacesTheDestinationWhole) {
  ASSERT_TRUE(drive.files.copyFile("C:\\Data\\SOURCE.txt", "C:\\data\\target.TXT"));
  EXPECT_EQ(drive.folder.read("Data/target.txt"), "source bytes");
  ASSERT_TRUE(drive.files.copyFile("C:\\Data\\source.txt", "C:\\Data\\New.txt"));
  EXPECT_EQ(drive.folder.read("Data/New.txt"), "source bytes");
  EXPECT_EQ(HostEntries(drive.folder / "Data"), (std::vector<std::string>{"New.txt", "source.txt", "target.txt"}));
}

// The cases share one drive, which works because a failed copy must change nothing: after each of
// them the old content and the two entries are checked again. The first three fail at the source,
// the others at the destination.
TEST_F(FileOperationsTest, FailedCopyLeavesTheDestinationAsItWas) {
  struct Case {
    std::string from, to;
  };
  const std::vector<Case> cases = {
      {"C:\\Data\\missing.txt", "C:\\Data\\target.txt"},
      {"C:\\Data", "C:\\Data\\target.txt"},
      // Opens as a regular file and fails on the first read.
      {"Z:\\proc\\self\\mem", "C:\\Data\\target.txt"},
      {"C:\\Data\\source.txt", "C:\\Data"},
      {"C:\\Data\\source.txt", "C:\\Missing\\target.txt"},
      {"C:\\Data\\source.txt", "C:\\"},
      {"C:\\Data\\source.txt", "D:\\target.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " -> " + c.to);
    // The source that opens and then fails to read is the strict case: the destination cannot be
    // emptied or replaced before the source has been read to its end.
    EXPECT_FALSE(drive.files.copyFile(c.from, c.to));
    EXPECT_EQ(drive.folder.read("Data/target.txt"), "old target");
    EXPECT_EQ(HostEntries(drive.folder / "Data"), (std::vector<std::string>{"source.txt", "target.txt"}));
  }
}

// The host alone would not refuse all of this. Deleting a file, or renaming a new one over it,
// needs write permission on the folder and not on the file, so read-only has to be checked by the
// file system itself.
TEST_F(FileOperationsTest, ReadOnlyFilesRefuseEveryWrite) {
  makeReadOnly("C:\\Data\\target.txt");
  EXPECT_FALSE(drive.files.copyFile("C:\\Data\\source.txt", "C:\\Data\\target.txt"));
  EXPECT_FALSE(drive.files.replaceFile("C:\\Data\\target.txt", "new"));
  EXPECT_FALSE(drive.files.writeFile("C:\\Data\\target.txt", "new"));
  EXPECT_FALSE(drive.files.deleteFile("C:\\Data\\target.txt"));
  EXPECT_EQ(drive.folder.read("Data/target.txt"), "old target");
  EXPECT_EQ(HostEntries(drive.folder / "Data"), (std::vector<std::string>{"source.txt", "target.txt"}));
  // Reading and renaming stay allowed, as on Windows.
  EXPECT_EQ(drive.files.readFile("C:\\Data\\target.txt", 100), "old target");
  // This comes last because target.txt is gone afterwards.
  EXPECT_TRUE(drive.files.rename("C:\\Data\\target.txt", "C:\\Data\\kept.txt"));
}

// Both calls create a missing file and overwrite an existing one, but they neither create a
// missing parent folder nor take the place of a folder.
TEST_F(FileOperationsTest, ReplaceAndWriteCreateOrOverwrite) {
  ASSERT_TRUE(drive.files.replaceFile("C:\\Data\\target.txt", "replaced"));
  EXPECT_EQ(drive.folder.read("Data/target.txt"), "replaced");
  ASSERT_TRUE(drive.files.replaceFile("C:\\Data\\fresh.ini", "[s]\r\n"));
  EXPECT_EQ(drive.folder.read("Data/fresh.ini"), "[s]\r\n");
  // The new text is shorter than the old: 5 bytes over the 8 of "replaced". Without cutting the
  // file to length the result would be "shortced".
  ASSERT_TRUE(drive.files.writeFile("C:\\Data\\target.txt", "short"));
  EXPECT_EQ(drive.folder.read("Data/target.txt"), "short");
  ASSERT_TRUE(drive.files.writeFile("C:\\Data\\empty.txt", ""));
  // An empty file has the size 0, which differs from no value, the answer where there is no file.
  EXPECT_EQ(drive.files.fileSize("C:\\Data\\empty.txt"), 0u);
  EXPECT_EQ(HostEntries(drive.folder / "Data"),
            (std::vector<std::string>{"empty.txt", "fresh.ini", "source.txt", "target.txt"}));

  EXPECT_FALSE(drive.files.replaceFile("C:\\Data", "x"));
  EXPECT_FALSE(drive.files.writeFile("C:\\Data", "x"));
  EXPECT_FALSE(drive.files.replaceFile("C:\\Missing\\x.txt", "x"));
  EXPECT_FALSE(drive.files.writeFile("C:\\Missing\\x.txt", "x"));
}

// A scratch file (the page being shown, the companion's flags) is replaced
// at every page without being flushed to disk; it still goes in whole, as a
// new file: a reader that opened the old one keeps reading the old bytes.
TEST_F(FileOperationsTest, AScratchReplacementGoesInWholeAsANewFile) {
  drive.folder.write("Data/linked.txt", "linked");
  // The link leads to a file in the same folder, so the refusal below does not depend on where a
  // link goes.
  ASSERT_EQ(symlink("linked.txt", (drive.folder / "Data/link.txt").c_str()), 0);
  // Opened before the replacement, since the descriptor stays bound to the file it opened even
  // after the name stands for a new one.
  const platform::posix::UniqueFd reader(open((drive.folder / "Data/target.txt").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_TRUE(reader.valid());

  struct Case {
    std::string path, hostPath;
  };
  // One path exists and the other does not, so both replacing and creating are covered.
  for (const Case& c :
       std::vector<Case>{{"C:\\Data\\target.txt", "Data/target.txt"}, {"C:\\Data\\fresh.htm", "Data/fresh.htm"}}) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(drive.files.replaceScratchFile(c.path, "page"));
    EXPECT_EQ(drive.folder.read(c.hostPath), "page");
  }
  // A link in drive C is neither written through nor replaced.
  EXPECT_FALSE(drive.files.replaceScratchFile("C:\\Data\\link.txt", "page"));
  EXPECT_TRUE(std::filesystem::is_symlink(drive.folder / "Data/link.txt"));
  EXPECT_EQ(drive.folder.read("Data/linked.txt"), "linked");
  // Larger than the content and filled with zeros, so the bytes read end in a zero for the string
  // comparison.
  char old[32] = {};
  // 10 is the length of "old target". Had the file been rewritten in place, this read would return
  // the 4 bytes of "page".
  EXPECT_EQ(pread(reader.get(), old, sizeof old, 0), 10);
  EXPECT_STREQ(old, "old target");

  drive.folder.makeFolder("Data/folder");
  // A folder is not replaced by a file, not even an empty one like this.
  EXPECT_FALSE(drive.files.replaceScratchFile("C:\\Data\\folder", "page"));
  EXPECT_TRUE(std::filesystem::is_directory(drive.folder / "Data/folder"));
  EXPECT_EQ(HostEntries(drive.folder / "Data"),
            (std::vector<std::string>{"folder", "fresh.htm", "link.txt", "linked.txt", "source.txt", "target.txt"}));
}

// What writes killed half-way leave: a temporary file named after its
// writer. The next write into the folder removes those of ended writers.
TEST_F(FileOperationsTest, AWriteRemovesTheTemporaryFilesOfWritersThatNoLongerRun) {
  // Gives the name of a writer that has surely ended. The identity has to be asked for while the
  // child still runs, so end() comes after it.
  WaitingChild ended;
  const std::optional<std::string> endedWriter = ended.identity();
  ended.end();
  ASSERT_TRUE(endedWriter);
  // This test's own process stands for a writer that is still at work.
  const std::string running = platform::posix::OwnProcessIdentity();
  const std::string prefix = ".quenlory-tmp-";
  // A name is made of the prefix, the writer's identity, a dash and 16 hexadecimal digits. Of the
  // five entries the first two go: one writer may leave several files, whatever their size.
  drive.folder.write("Data/" + prefix + *endedWriter + "-0123456789abcdef", std::string(4096, 'x'));
  drive.folder.write("Data/" + prefix + *endedWriter + "-fedcba9876543210", "x");
  drive.folder.write("Data/" + prefix + running + "-0123456789abcdef", "being written");
  // Names no writer, so nothing tells whether it has ended, and the file is kept.
  drive.folder.write("Data/" + prefix + "0123456789abcdef", "writer unknown");
  // Carries an ended writer's identity but is a folder, so it is kept as well.
  drive.folder.makeFolder("Data/" + prefix + *endedWriter + "-folder");

  // An ordinary replacement sets off the removal, in the folder it writes to.
  ASSERT_TRUE(drive.files.replaceFile("C:\\Data\\target.txt", "new"));

  std::vector<std::string> left = {prefix + "0123456789abcdef", prefix + *endedWriter + "-folder",
                                   prefix + running + "-0123456789abcdef", "source.txt", "target.txt"};
  // Sorted here and not written in order, because the identities differ from run to run and with
  // them the place of each name.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(HostEntries(drive.folder / "Data"), left);
  EXPECT_EQ(drive.folder.read("Data/target.txt"), "new");
}

// The limit refuses and does not cut: 12 bytes with a limit of 12 are returned whole, with a limit
// of 11 there is no value at all. UINT64_MAX checks that the limit is not raised by one on the
// way, which would wrap to 0. An empty file within a limit of 0 gives an empty string, not a
// missing value.
TEST_F(FileOperationsTest, ReadFileStopsAtMaxBytes) {
  struct Case {
    std::string path;
    std::uint64_t maxBytes;
    std::optional<std::string> expected;
  };
  drive.folder.write("Data/empty.txt", "");
  ASSERT_EQ(mkfifo((drive.folder / "Data/pipe").c_str(), 0600), 0);
  const std::vector<Case> cases = {
      {"C:\\Data\\source.txt", 12, "source bytes"},
      {"C:\\Data\\source.txt", 11, std::nullopt},
      {"C:\\Data\\source.txt", UINT64_MAX, "source bytes"},
      {"C:\\Data\\empty.txt", 0, ""},
      {"C:\\Data\\missing.txt", 100, std::nullopt},
      {"C:\\Data", 100, std::nullopt},
      {"C:\\Data\\pipe", 100, std::nullopt},  // refused without waiting for a writer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " max " + std::to_string(c.maxBytes));
    EXPECT_EQ(drive.files.readFile(c.path, c.maxBytes), c.expected);
  }
  EXPECT_EQ(drive.files.fileSize("C:\\Data\\SOURCE.TXT"), 12u);
  EXPECT_EQ(drive.files.fileSize("C:\\Data"), std::nullopt);
}

// A read past the end is clipped and is no error. Of 100 bytes asked for at offset 7, the 5 up to
// the end come back; from offset 12, the end itself, onwards the result is empty. With UINT64_MAX
// and SIZE_MAX the sum of offset and count would overflow, so the end cannot be found by simply
// adding them.
TEST_F(FileOperationsTest, ReadableFileReadsAtOffsets) {
  auto file = drive.files.openForReading("c:\\data\\source.txt");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), 12u);
  struct Case {
    std::uint64_t offset;
    std::size_t count;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, 6, "source"}, {7, 100, "bytes"}, {12, 5, ""}, {1000, 5, ""}, {UINT64_MAX, SIZE_MAX, ""}, {3, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(file->readAt(c.offset, c.count), c.expected);
  }
  // A missing file and a folder both give a null pointer, so callers have to check before they
  // read.
  EXPECT_EQ(drive.files.openForReading("C:\\Data\\missing.txt"), nullptr);
  EXPECT_EQ(drive.files.openForReading("C:\\Data"), nullptr);
}

// The rows are one sequence, each starting from what the former left, so their order matters:
// source.txt becomes renamed.txt in the fourth and Renamed.TXT in the fifth. The host's rename
// would silently replace an existing file, which the first two rows forbid, in either spelling. A
// change of case alone, or a rename to the very same name, succeeds. A folder cannot be moved into
// itself.
TEST_F(FileOperationsTest, RenameNeverReplaces) {
  drive.folder.write("Data/sub/inner.txt", "inner");
  struct Case {
    std::string from, to;
    bool ok;
    std::vector<std::string> after;  // host entries of Data afterwards
  };
  const std::vector<Case> cases = {
      {"C:\\Data\\source.txt", "C:\\Data\\target.txt", false, {"source.txt", "sub", "target.txt"}},
      {"C:\\Data\\source.txt", "C:\\Data\\TARGET.TXT", false, {"source.txt", "sub", "target.txt"}},
      {"C:\\Data\\missing.txt", "C:\\Data\\x.txt", false, {"source.txt", "sub", "target.txt"}},
      {"C:\\Data\\source.txt", "C:\\Data\\renamed.txt", true, {"renamed.txt", "sub", "target.txt"}},
      {"C:\\Data\\renamed.txt", "C:\\Data\\Renamed.TXT", true, {"Renamed.TXT", "sub", "target.txt"}},
      {"C:\\Data\\renamed.txt", "C:\\Data\\Renamed.TXT", true, {"Renamed.TXT", "sub", "target.txt"}},
      {"C:\\Data\\SUB", "C:\\Data\\Folder", true, {"Folder", "Renamed.TXT", "target.txt"}},
      {"C:\\Data\\folder", "C:\\Data\\Folder\\Inside", false, {"Folder", "Renamed.TXT", "target.txt"}},
      {"C:\\Data\\target.txt", "C:\\Missing\\target.txt", false, {"Folder", "Renamed.TXT", "target.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " -> " + c.to);
    EXPECT_EQ(drive.files.rename(c.from, c.to), c.ok);
    // Compared with exact host spelling, which is how a change of case alone becomes visible.
    EXPECT_EQ(HostEntries(drive.folder / "Data"), c.after);
  }
  // The folder was renamed from sub to Folder, and its content went along.
  EXPECT_EQ(drive.folder.read("Data/Folder/inner.txt"), "inner");
}

// Looks like the change of case allowed above, but here the new spelling is a file of its own.
// Whether the rename is allowed therefore depends on both names meaning the same file, not on the
// names being equal but for case.
TEST_F(FileOperationsTest, RenameOntoADifferentFileSpelledOtherwiseFails) {
  // A case-sensitive host folder may hold both spellings.
  drive.folder.write("Two/a.txt", "lower");
  drive.folder.write("Two/A.TXT", "upper");
  EXPECT_FALSE(drive.files.rename("C:\\Two\\a.txt", "C:\\Two\\A.TXT"));
  EXPECT_EQ(drive.folder.read("Two/a.txt"), "lower");
  EXPECT_EQ(drive.folder.read("Two/A.TXT"), "upper");
}

// createFolder makes one level and needs a free name in any spelling; removeFolder takes an empty
// folder and nothing else. The root of the drive can be neither created nor removed.
TEST_F(FileOperationsTest, FolderRules) {
  EXPECT_TRUE(drive.files.createFolder("C:\\Data\\New"));
  EXPECT_FALSE(drive.files.createFolder("C:\\DATA\\new"));         // exists, in another case
  EXPECT_FALSE(drive.files.createFolder("C:\\Data\\source.txt"));  // a file is there
  EXPECT_FALSE(drive.files.createFolder("C:\\Missing\\New"));      // no parent
  EXPECT_FALSE(drive.files.createFolder("C:\\"));
  EXPECT_TRUE(drive.folder.exists("Data/New"));

  EXPECT_FALSE(drive.files.removeFolder("C:\\Data"));  // not empty
  EXPECT_FALSE(drive.files.removeFolder("C:\\Data\\source.txt"));
  EXPECT_FALSE(drive.files.removeFolder("C:\\Data\\Missing"));
  EXPECT_FALSE(drive.files.removeFolder("C:\\"));
  // The folder is empty at this point, so the refusal comes from read-only alone. The host would
  // allow the removal, as that depends on the parent's permissions.
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\New", {true, false, false, false}));
  EXPECT_FALSE(drive.files.removeFolder("C:\\Data\\New"));  // read-only
  ASSERT_TRUE(drive.files.setAttributes("C:\\Data\\New", {}));
  // The same folder goes once read-only is cleared, found here in yet another spelling.
  EXPECT_TRUE(drive.files.removeFolder("c:\\data\\NEW"));
  EXPECT_FALSE(drive.folder.exists("Data/New"));
}

}  // namespace
}  // namespace quenlory::testing
