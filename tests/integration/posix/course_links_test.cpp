// Links and special files in course folders: inside drive C and below a
// course root on drive Z no operation goes through a symbolic link, so a
// hostile course reads and writes nothing outside what it names; FIFOs are
// never waited on. Sentinels outside are checked for content and time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "tests/integration/posix/temp_drive.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/temp_folder.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

// An installed course on drive C whose M1 folder and Data\link.txt are
// links to an outside folder and file, with a FIFO among its data.
class CourseLinksTest : public ::testing::Test {
 protected:
  // Builds the drive with host calls, since the links and the FIFO have to exist before the file
  // system under test sees them. The snapshot comes last: taken any earlier, it would miss part of
  // the outside content and differ from later ones with nothing having gone wrong.
  CourseLinksTest() {
    outside.write("oop.htm", "outside page");
    outside.write("secret.txt", "secret");
    outside.makeFolder("folder");
    drive.folder.write("Quenlory/Data/real.txt", "real");
    drive.folder.makeFolder("Quenlory/Images");
    // A link in the middle of a path: if it were followed, C:\Quenlory\M1\oop.htm would be the
    // outside oop.htm.
    symlink(outside.path().c_str(), (drive.folder / "Quenlory/M1").c_str());
    symlink((outside / "secret.txt").c_str(), (drive.folder / "Quenlory/Data/link.txt").c_str());
    // The folder behind this link is empty, so a removal that followed the link would not be
    // stopped by content. A refusal therefore comes from the link itself.
    symlink((outside / "folder").c_str(), (drive.folder / "Quenlory/Data/linkedFolder").c_str());
    // A FIFO that has no writer. A plain blocking open for reading would wait on it for good, so a
    // mistake shows as a hanging test and not as a failed check.
    mkfifo((drive.folder / "Quenlory/Data/pipe").c_str(), 0600);
    before = SnapshotOf(outside.path());
  }

  TempFolder outside;
  TempDrive drive;
  // State of the outside folder at the end of the constructor. Tests compare a fresh snapshot with
  // it after their operations.
  FolderSnapshot before;
};

// An aggregate with a base: in the table below the inner braces fill Case, which names the test,
// and the lambda after them fills refused.
struct Operation : Case {
  std::function<bool(platform::FileSystem&)> refused;  // true when the operation was refused
};

// Joins the plain fixture with the parameter interface, so that the TEST_F tests below can use the
// same fixture without a parameter. Each operation gets its own fixture, and so its own drive and
// outside folder; nothing one operation does reaches the next.
class EveryOperation : public CourseLinksTest, public ::testing::WithParamInterface<Operation> {};

// A file behind a linked folder, a linked file, and a folder behind links.
constexpr const char* kThroughFolder = "C:\\Quenlory\\M1\\oop.htm";
// Here the link is the last part of the path, while in kThroughFolder it is a folder on the way.
// Both are needed: an open with O_NOFOLLOW checks the last part alone and would still pass through
// M1.
constexpr const char* kLinkedFile = "C:\\Quenlory\\Data\\link.txt";
constexpr const char* kLinkedFolder = "C:\\Quenlory\\M1";

// The answer alone does not prove a refusal, as an operation could do its work and then report
// failure. The snapshot shows that nothing outside changed, and the is_symlink checks that the
// links were not replaced by ordinary files or folders, which would leave the outside as it was
// too.
TEST_P(EveryOperation, IsRefusedAndLeavesTheOutsideAsItWas) {
  EXPECT_TRUE(GetParam().refused(drive.files));
  EXPECT_EQ(SnapshotOf(outside.path()), before);
  EXPECT_TRUE(std::filesystem::is_symlink(drive.folder / "Quenlory/M1"));
  EXPECT_TRUE(std::filesystem::is_symlink(drive.folder / "Quenlory/Data/link.txt"));
}

// What counts as refused depends on the return type: an empty optional, a null pointer, false, or
// an empty list. The list proves something because the folder behind M1 holds files. Where a
// lambda joins two paths with &&, both must be refused, and the second is not tried once the first
// has gone through.
INSTANTIATE_TEST_SUITE_P(
    Links, EveryOperation,
    ::testing::Values(
        Operation{{"read through a folder"}, [](auto& f) { return !f.readFile(kThroughFolder, 100); }},
        Operation{{"read a linked file"}, [](auto& f) { return !f.readFile(kLinkedFile, 100); }},
        Operation{{"open through a folder"}, [](auto& f) { return !f.openForReading(kThroughFolder); }},
        Operation{{"open a linked file"}, [](auto& f) { return !f.openForReading(kLinkedFile); }},
        Operation{{"exists"}, [](auto& f) { return !f.fileExists(kThroughFolder) && !f.fileExists(kLinkedFile); }},
        Operation{{"folder exists"}, [](auto& f) { return !f.folderExists(kLinkedFolder); }},
        Operation{{"size"}, [](auto& f) { return !f.fileSize(kThroughFolder) && !f.fileSize(kLinkedFile); }},
        Operation{{"attributes"}, [](auto& f) { return !f.attributes(kThroughFolder) && !f.attributes(kLinkedFile); }},
        Operation{{"host path"}, [](auto& f) { return !f.hostPath(kThroughFolder) && !f.hostPath(kLinkedFile); }},
        Operation{{"listing"}, [](auto& f) { return f.listFiles(kLinkedFolder).empty(); }},
        Operation{{"copy from"}, [](auto& f) { return !f.copyFile(kLinkedFile, "C:\\Quenlory\\Data\\copy.txt"); }},
        Operation{{"copy into a folder"},
                  [](auto& f) { return !f.copyFile("C:\\Quenlory\\Data\\real.txt", kThroughFolder); }},
        Operation{{"copy over a file"},
                  [](auto& f) { return !f.copyFile("C:\\Quenlory\\Data\\real.txt", kLinkedFile); }},
        Operation{{"replace"},
                  [](auto& f) { return !f.replaceFile(kThroughFolder, "x") && !f.replaceFile(kLinkedFile, "x"); }},
        Operation{{"scratch replace"},
                  [](auto& f) {
                    return !f.replaceScratchFile(kThroughFolder, "x") && !f.replaceScratchFile(kLinkedFile, "x");
                  }},
        Operation{{"write"},
                  [](auto& f) { return !f.writeFile(kThroughFolder, "x") && !f.writeFile(kLinkedFile, "x"); }},
        Operation{{"write a new file"}, [](auto& f) { return !f.writeFile("C:\\Quenlory\\M1\\new.htm", "x"); }},
        Operation{{"delete through a folder"}, [](auto& f) { return !f.deleteFile(kThroughFolder); }},
        Operation{{"attributes set"},
                  [](auto& f) {
                    // The order is read-only, hidden, system, directory. Followed through M1, this
                    // would take the write permission from the outside page.
                    return !f.setAttributes(kThroughFolder, {true, true, true, false});
                  }},
        Operation{{"create a folder"}, [](auto& f) { return !f.createFolder("C:\\Quenlory\\M1\\sub"); }},
        Operation{{"remove a folder"},
                  [](auto& f) {
                    // The first folder is empty behind its link and the second is not, so the pair
                    // covers a removal that could succeed on the target and one that could not.
                    return !f.removeFolder("C:\\Quenlory\\Data\\linkedFolder") && !f.removeFolder(kLinkedFolder);
                  }},
        Operation{{"rename out"}, [](auto& f) { return !f.rename(kThroughFolder, "C:\\Quenlory\\Data\\got.htm"); }},
        Operation{{"rename in"},
                  [](auto& f) { return !f.rename("C:\\Quenlory\\Data\\real.txt", "C:\\Quenlory\\M1\\real.txt"); }}),
    CaseName());

// Deletion differs from the operations above when the link is the last part of the path: the entry
// itself goes, and its target is not touched. A file behind a linked folder stays out of reach, as
// "delete through a folder" shows.
TEST_F(CourseLinksTest, DeletingALinkRemovesTheLinkAloneSoThatAFileOrFolderCanTakeItsPlace) {
  EXPECT_TRUE(drive.files.deleteFile(kLinkedFile));
  // deleteFile takes this link although it leads to a folder, because the entry is a link and no
  // folder.
  EXPECT_TRUE(drive.files.deleteFile(kLinkedFolder));
  // symlink_status looks at the entry itself. A plain exists(path) would follow a link and answer
  // for its target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(drive.folder / "Quenlory/Data/link.txt")));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(drive.folder / "Quenlory/M1")));
  EXPECT_EQ(SnapshotOf(outside.path()), before);
  // With the link gone the same two paths name ordinary places on the drive. The second snapshot
  // shows that the page went into the new M1 and not over the outside oop.htm, which has the same
  // file name.
  EXPECT_TRUE(drive.files.createFolder(kLinkedFolder));
  EXPECT_TRUE(drive.files.writeFile(kThroughFolder, "page"));
  EXPECT_EQ(SnapshotOf(outside.path()), before);
}

// An entry shows up in one of three lists: files, folders, or other entries. A link counts as
// other whatever it leads to, so link.txt is no file and linkedFolder no folder here. The vectors
// are compared in order, so the names must come sorted.
TEST_F(CourseLinksTest, ListingsLeaveLinksAndSpecialFilesOutAndNameThemApart) {
  EXPECT_EQ(drive.files.listFiles("C:\\Quenlory\\Data"), std::vector<std::string>{"real.txt"});
  EXPECT_TRUE(drive.files.listFolders("C:\\Quenlory\\Data").empty());
  EXPECT_EQ(drive.files.listFolders("C:\\Quenlory"), (std::vector<std::string>{"Data", "Images"}));
  EXPECT_EQ(drive.files.listOtherEntries("C:\\Quenlory\\Data"),
            (std::vector<std::string>{"link.txt", "linkedFolder", "pipe"}));
  EXPECT_EQ(drive.files.listOtherEntries("C:\\Quenlory"), std::vector<std::string>{"M1"});
  // The FIFO is neither read nor waited on.
  EXPECT_EQ(drive.files.readFile("C:\\Quenlory\\Data\\pipe", 100), std::nullopt);
  EXPECT_EQ(drive.files.openForReading("C:\\Quenlory\\Data\\pipe"), nullptr);
  // The FIFO is refused as the source, so no empty copy is reported as a success.
  EXPECT_FALSE(drive.files.copyFile("C:\\Quenlory\\Data\\pipe", "C:\\Quenlory\\Data\\copy"));
  // No size at all, as opposed to 0, which stands for an empty file.
  EXPECT_EQ(drive.files.fileSize("C:\\Quenlory\\Data\\pipe"), std::nullopt);
}

// A CD on drive Z: links are followed until its root is named a course
// root; then none below it is, while the root itself (a mount point behind
// a link, as /media/cdrom) still is reached.
TEST(CourseLinksOnDriveZ, LinksBelowACourseRootAreRefusedOnceItIsNamed) {
  TempFolder outside;
  TempFolder place;
  TempDrive drive;
  outside.write("marhaban.wav", "outside sound");
  place.write("disc/Sounds/word.wav", "sound");
  place.write("disc/Data/title.jpg", "picture");
  symlink((outside / "marhaban.wav").c_str(), (place / "disc/Sounds/marhaban.wav").c_str());
  symlink(outside.path().c_str(), (place / "disc/Images").c_str());
  // The root is reached through a link of its own: cdrom leads to disc, and the Windows path below
  // is made from cdrom.
  symlink((place / "disc").c_str(), (place / "cdrom").c_str());
  const std::string cd = drive.files.windowsPath(place / "cdrom");
  const auto read = [&](const std::string& below) { return drive.files.readFile(cd + "\\" + below, 100); };

  // Read before the root is named, to show that the link works; without this the refusals below
  // could come from a broken link.
  EXPECT_EQ(read("Sounds\\marhaban.wav"), "outside sound");
  // Changes how this file system treats paths from here on, so the reads before and after it
  // cannot change places.
  drive.files.refuseLinksBelow(cd);
  EXPECT_EQ(read("Sounds\\marhaban.wav"), std::nullopt);
  // The folder is called Images on the host. A name found by ignoring case is refused like one
  // spelled exactly.
  EXPECT_EQ(read("images\\marhaban.wav"), std::nullopt);
  EXPECT_FALSE(drive.files.folderExists(cd + "\\Images"));
  EXPECT_EQ(drive.files.hostPath(cd + "\\SOUNDS\\marhaban.wav"), std::nullopt);
  // Ordinary files stay readable in any spelling, although the path to them still passes through
  // the cdrom link above the root.
  EXPECT_EQ(read("Sounds\\word.wav"), "sound");
  EXPECT_EQ(read("data\\TITLE.JPG"), "picture");
  EXPECT_EQ(drive.files.listFiles(cd + "\\Sounds"), std::vector<std::string>{"word.wav"});
  EXPECT_EQ(drive.files.listOtherEntries(cd + "\\Sounds"), std::vector<std::string>{"marhaban.wav"});
  // Images is missing here because it is a link, and the two real folders remain.
  EXPECT_EQ(drive.files.listFolders(cd), (std::vector<std::string>{"Data", "Sounds"}));
  // Elsewhere on drive Z links are followed as before.
  EXPECT_EQ(drive.files.readFile(drive.files.windowsPath(outside.path()) + "\\marhaban.wav", 100), "outside sound");
}

}  // namespace
}  // namespace quenlory::testing
