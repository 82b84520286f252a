// FetchFile against the fake window layer and fake HTTP, with real files.
#include <filesystem>

#include "platform/fake/fake_ui_records.h"
#include "tests/unit/content/content_fixture.h"
#include "velmor/content/media_fetcher.h"
#include "velmor/content/temp_cache.h"
#include "velmor/formats/pack_archive.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

// Drives FetchFile through a whole program: each test chooses a media root and mode, puts a source
// in the fake HTTP client, a media folder or a pack archive, fetches, and then checks the returned
// path, the cached file and the status label. useMedia has to run before the fetch, since it sets
// up the cache that receives the file. The returned path alone does not prove that a file was
// written, so tests check the drive separately.
class FetchTest : public ContentTest {
 protected:
  // The media root and the cache as PrepareTempFolder leaves them.
  void useMedia(bool realMode, const std::string& root) {
    auto& s = program.state;
    s.RealMode = realMode;
    s.MediaRoot = root;
    s.MediaSeparator = root.size() >= 3 && root.compare(1, 2, ":\\") == 0 ? "\\" : "/";
    s.MediaIsUrl = s.MediaSeparator == "/";
    s.LangFile = "Eng";
    // Comes last, since the media and cache folders are derived from the fields set above.
    velmor::PrepareTempFolder(program);
  }
  // Searches the history of writes, because the label is empty again after a fetch and its final
  // caption cannot tell whether a status was ever shown.
  bool statusWritten() const {
    for (const auto& w : fakes.toolkit.writes())
      if (w.window == "Form1" && w.control == "lblStatus" && w.prop == ui::Prop::Caption) return true;
    return false;
  }
  // What the program shows while the fetch lets window messages run.
  struct Seen {
    std::string status;
    bool busy = false;
  };
  // Call this before the fetch: the posted task runs only once messages are pumped, and records
  // the state of that moment. If none are pumped, the record keeps its defaults, an empty status
  // and not busy. Sharing the pointer keeps the record alive for both the task and the test.
  std::shared_ptr<Seen> watchDuringFetch() {
    auto seen = std::make_shared<Seen>();
    fakes.toolkit.post([this, seen] {
      seen->status = program.Form1->lblStatus.caption;
      seen->busy = program.state.Busy;
    });
    return seen;
  }
};

TEST_F(FetchTest, RefusedSourcesGiveNothingAndLeaveTheStatusAlone) {
  useMedia(true, "http://127.0.0.1/course");
  for (const char* source : {"http://127.0.0.1/course/.hidden/x.jpg", "http://127.0.0.1/course/Images/",
                             "C:\\Dovra\\..\\x.jpg", "C:\\Dovra\\Images\\",
                             // Names that would leave their folder.
                             "C:\\Dovra\\Images\\..\\..\\x.jpg", "C:\\Dovra\\Sounds/../../x.wav", "C:\\Dovra\\Exp\\..",
                             "http://127.0.0.1/course/Images/../../x.jpg", "C:\\Dovra\\M1\\ \\..\\..\\x.s"}) {
    program.state.FetchTarget = "earlier";
    EXPECT_EQ(velmor::FetchFile(program, source), "") << source;
    EXPECT_EQ(program.state.FetchTarget, "earlier");
  }
  EXPECT_FALSE(statusWritten());
  EXPECT_TRUE(fakes.http.requests().empty());
}

// Sources without a part that starts with a dot which the course path rule
// refuses all the same: a drive, a name of only blanks, a stream, and a
// part glued to the media root's last name, which would name a file beside
// the media folder and one beside the cache.
TEST_F(FetchTest, SourcesTheCoursePathRuleRefusesFetchNothing) {
  drive.write("DovraX/victim.s", "beside the media folder");
  drive.write("QuenloryX/victim.s", "beside the cache");
  useMedia(true, "C:\\Dovra");
  program.state.AlwaysUpdate = true;
  for (const char* source : {"C:\\DovraX\\victim.s", "C:\\Dovra\\M1\\C:\\x.s", "C:\\Dovra\\M1\\ \\x.s",
                             "C:\\Dovra\\M1\\x.s:stream", "C:\\Dovra"}) {
    program.state.FetchTarget = "earlier";
    EXPECT_EQ(velmor::FetchFile(program, source), "") << source;
    EXPECT_EQ(program.state.FetchTarget, "earlier");
  }
  EXPECT_FALSE(statusWritten());
  EXPECT_EQ(drive.read("QuenloryX/victim.s"), "beside the cache");

  // The same file named below the media root is fetched into the cache.
  drive.write("Dovra/X/victim.s", "in the media folder");
  EXPECT_EQ(velmor::FetchFile(program, "C:\\Dovra\\X\\victim.s"), "C:\\Quenlory\\X\\victim.s");
  EXPECT_EQ(drive.read("QuenloryX/victim.s"), "beside the cache");
}

TEST_F(FetchTest, DownloadsAreWrittenUnlessTooShortOrOfTheDiscardedSize) {
  useMedia(true, "http://127.0.0.1/course");
  // 3242 and 3244 are written and 3243 is not, so that size is matched exactly and is no upper
  // limit. At the lower end 2 bytes are enough and 1 is not.
  const std::pair<std::size_t, bool> cases[] = {{1, false}, {2, true}, {3242, true}, {3243, false}, {3244, true}};
  for (const auto& [size, written] : cases) {
    const std::string name = "p" + std::to_string(size) + ".jpg";
    fakes.http.respondBody("http://127.0.0.1/course/Images/" + name, std::string(size, 'j'));
    const std::string target = velmor::FetchFile(program, "http://127.0.0.1/course/Images/" + name);
    // The cache path is returned even for the downloads that were thrown away.
    EXPECT_EQ(target, "C:\\Quenlory\\Images\\" + name);
    EXPECT_EQ(drive.exists("Quenlory/Images/" + name), written) << size;
    if (written) {
      EXPECT_EQ(readProgramFile("Images/" + name).size(), size);
    }
  }
}

TEST_F(FetchTest, ADownloadShowsTheStatusSetsBusyAndLetsMessagesRun) {
  useMedia(true, "http://127.0.0.1/course");
  fakes.http.respondBody("http://127.0.0.1/course/Images/cat.jpg", "jpeg bytes");
  const auto seen = watchDuringFetch();
  velmor::FetchFile(program, "http://127.0.0.1/course/Images/cat.jpg");
  EXPECT_EQ(seen->status, "Downloading...");
  EXPECT_TRUE(seen->busy);
  // Busy is true only during the fetch; together with the emptied caption below, this shows that
  // both are put back afterwards.
  EXPECT_FALSE(program.state.Busy);
  EXPECT_EQ(program.Form1->lblStatus.caption.get(), "");
  EXPECT_GE(fakes.toolkit.refreshCount(program.Form1->lblStatus), 1);
  ASSERT_EQ(fakes.http.requests().size(), 1u);
  EXPECT_EQ(fakes.http.requests()[0].limits.maxBytes, velmor::kMediaDownloadLimits.maxBytes);
}

// The address is the media root and the path below it joined by exactly one
// "/", whether the root ends in one or not and however the path below begins
// (a lesson page: the root and the manifest's "M1\\x.s" joined by the course
// path rule; a picture: MediaImagesFolder, the root + "/Images", + "/" + the
// name): servers that do not merge "//" (object stores, content delivery
// networks) answer 404 to "cd//M1/x.s". The cache path keeps backslashes.
TEST_F(FetchTest, ADownloadAddressJoinsTheRootWithOneSlashAndCarriesNoBackslash) {
  struct Case {
    const char* root;
    const char* source;
    const char* address;
    const char* cached;  // below the program folder
  } cases[] = {
      {"http://127.0.0.1:8080/cd/", "http://127.0.0.1:8080/cd/M1\\l1p1.s", "http://127.0.0.1:8080/cd/M1/l1p1.s",
       "M1/l1p1.s"},
      {"http://127.0.0.1:8080/cd/", "http://127.0.0.1:8080/cd/\\M1\\l1p1.s", "http://127.0.0.1:8080/cd/M1/l1p1.s",
       "M1/l1p1.s"},
      {"http://127.0.0.1:8080/cd/", "http://127.0.0.1:8080/cd//Images/marhaban.jpg",
       "http://127.0.0.1:8080/cd/Images/marhaban.jpg", "Images/marhaban.jpg"},
      {"http://127.0.0.1:8080/cd", "http://127.0.0.1:8080/cd/Images/marhaban.jpg",
       "http://127.0.0.1:8080/cd/Images/marhaban.jpg", "Images/marhaban.jpg"},
      {"http://127.0.0.1:8080/cd", "http://127.0.0.1:8080/cd\\M1\\l1p1.s", "http://127.0.0.1:8080/cd/M1/l1p1.s",
       "M1/l1p1.s"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080//Sounds//a.wav", "http://127.0.0.1:8080/Sounds/a.wav",
       "Sounds/a.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    useMedia(true, c.root);
    const std::size_t asked = fakes.http.requests().size();
    fakes.http.respondBody(c.address, std::string("bytes of ") + c.cached);
    velmor::FetchFile(program, c.source);
    ASSERT_EQ(fakes.http.requests().size(), asked + 1);
    EXPECT_EQ(fakes.http.requests().back().url, c.address);
    EXPECT_EQ(readProgramFile(c.cached), std::string("bytes of ") + c.cached);
    std::filesystem::remove(drive / ("Quenlory/" + std::string(c.cached)));
  }
}

TEST_F(FetchTest, AFailedDownloadKeepsTheCachedCopy) {
  useMedia(true, "http://127.0.0.1/course");
  // Without this the cached copy would be used and no request sent, so neither failure below would
  // be reached.
  program.state.AlwaysUpdate = true;
  writeProgramFile("Images/cat.jpg", "cached");
  fakes.http.respond("http://127.0.0.1/course/Images/cat.jpg", {.ok = false, .status = 500});
  velmor::FetchFile(program, "http://127.0.0.1/course/Images/cat.jpg");
  EXPECT_EQ(readProgramFile("Images/cat.jpg"), "cached");
  // The second failure is a successful answer of the discarded size; it must not replace the
  // cached copy either.
  fakes.http.respondBody("http://127.0.0.1/course/Images/cat.jpg", std::string(3243, 'x'));
  velmor::FetchFile(program, "http://127.0.0.1/course/Images/cat.jpg");
  EXPECT_EQ(readProgramFile("Images/cat.jpg"), "cached");
}

TEST_F(FetchTest, ACachedCopyIsUsedUnlessAlwaysUpdate) {
  useMedia(true, "http://127.0.0.1/course");
  writeProgramFile("Images/cat.jpg", "cached");
  fakes.http.respondBody("http://127.0.0.1/course/Images/cat.jpg", "fresh");
  program.state.Busy = true;  // untouched when nothing is fetched
  const auto seen = watchDuringFetch();
  EXPECT_EQ(velmor::FetchFile(program, "http://127.0.0.1/course/Images/cat.jpg"), "C:\\Quenlory\\Images\\cat.jpg");
  EXPECT_TRUE(program.state.Busy);
  EXPECT_TRUE(fakes.http.requests().empty());
  EXPECT_TRUE(statusWritten()) << "the status shows also when the cached copy is used";
  EXPECT_EQ(program.Form1->lblStatus.caption.get(), "");

  program.state.Busy = false;
  // The same address and the same cached file as before: this setting alone turns the cached
  // answer into a download.
  program.state.AlwaysUpdate = true;
  velmor::FetchFile(program, "http://127.0.0.1/course/Images/cat.jpg");
  EXPECT_EQ(readProgramFile("Images/cat.jpg"), "fresh");
}

// The path is still worked out as usual, but there is neither a request nor a file, so a caller
// cannot take the result as a sign that the file exists.
TEST_F(FetchTest, NodownloadReturnsThePathWithoutAFile) {
  useMedia(true, "http://127.0.0.1/course");
  program.state.Nodownload = true;
  fakes.http.respondBody("http://127.0.0.1/course/Sounds/a.wav", "riff");
  EXPECT_EQ(velmor::FetchFile(program, "http://127.0.0.1/course/Sounds/a.wav"), "C:\\Quenlory\\Sounds\\a.wav");
  EXPECT_FALSE(drive.exists("Quenlory/Sounds/a.wav"));
  EXPECT_TRUE(fakes.http.requests().empty());
}

TEST_F(FetchTest, CopiesFromTheMediaFolderAndReplacesAReadOnlyCachedCopy) {
  drive.write("Dovra/Images/cat.jpg", "from the cd");
  useMedia(true, "C:\\Dovra\\");  // as Setup records it, with a final backslash
  // Built from the derived folder instead of by hand, so the final backslash of the root passes
  // through the same code as in the program.
  const std::string images = program.state.MediaImagesFolder + program.state.MediaSeparator;
  EXPECT_EQ(velmor::FetchFile(program, images + "cat.jpg"), "C:\\Quenlory\\Images\\cat.jpg");
  EXPECT_EQ(readProgramFile("Images/cat.jpg"), "from the cd");

  // A plain overwrite would fail on a read-only file, so the replacement has to cope with the
  // attribute.
  files.setAttributes("C:\\Quenlory\\Images\\cat.jpg", {.readOnly = true});
  drive.write("Dovra/Images/cat.jpg", "a newer cd");
  program.state.AlwaysUpdate = true;
  velmor::FetchFile(program, images + "cat.jpg");
  EXPECT_EQ(readProgramFile("Images/cat.jpg"), "a newer cd");

  // A missing source gives no exception and creates no empty file, and the other cached picture
  // stays as it was.
  velmor::FetchFile(program, images + "dog.jpg");  // not on the cd
  EXPECT_FALSE(drive.exists("Quenlory/Images/dog.jpg"));
  EXPECT_EQ(readProgramFile("Images/cat.jpg"), "a newer cd");
}

// A media file past the bound (here a sparse one, nothing on disk) stays on
// the CD: the fetch brings nothing and leaves the cached copy.
TEST_F(FetchTest, AMediaFileLargerThanTheBoundIsNotCopied) {
  drive.write("Dovra/Sounds/huge.wav", "");
  std::filesystem::resize_file(drive / "Dovra/Sounds/huge.wav", velmor::kMaxMediaFileBytes + 1);
  useMedia(true, "C:\\Dovra\\");
  writeProgramFile("Sounds/huge.wav", "cached");
  program.state.AlwaysUpdate = true;
  const std::string sounds = program.state.MediaSoundsFolder + program.state.MediaSeparator;
  EXPECT_EQ(velmor::FetchFile(program, sounds + "huge.wav"), "C:\\Quenlory\\Sounds\\huge.wav");
  EXPECT_EQ(readProgramFile("Sounds/huge.wav"), "cached");
}

TEST_F(FetchTest, PackModeExtractsFromTheArchiveOfTheFolder) {
  writeProgramFile("Data/I", formats::WritePack({{"cat.jpg", "packed cat"}}, {.shift = 77}));
  writeProgramFile("Data/Sw2", formats::WritePack({{"owl.wav", "packed owl"}}, {.shift = 77}));
  useMedia(false, "C:\\Quenlory");
  const auto seen = watchDuringFetch();
  EXPECT_EQ(velmor::FetchFile(program, "C:\\Quenlory\\Images\\cat.jpg"), "c:\\~temp\\t~101\\Images\\cat.jpg");
  EXPECT_EQ(drive.read("~temp/t~101/Images/cat.jpg"), "packed cat");
  velmor::FetchFile(program, "C:\\Quenlory/Sounds/owl.wav");
  EXPECT_EQ(drive.read("~temp/t~101/Sounds/owl.wav"), "packed owl");

  // Under none of the media folders: nothing is extracted.
  writeProgramFile("Data/M", formats::WritePack({{"t1.txt", "x"}}, {.shift = 77}));
  EXPECT_EQ(velmor::FetchFile(program, "C:\\Quenlory\\Eng\\t1.txt"), "c:\\~temp\\t~101\\Eng\\t1.txt");
  EXPECT_FALSE(drive.exists("~temp/t~101/Eng/t1.txt"));
  EXPECT_FALSE(program.state.Busy);
}

}  // namespace
}  // namespace quenlory::testing
