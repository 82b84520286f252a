/*
 * Fills a folder on drive C with one good font and several files that must not load, then checks
 * how many fonts the folder loader reports.
 */
#include <filesystem>

#include <QFile>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "platform/api/file_system.h"
#include "platform/qt/qt_fonts.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontFolderTest, LoadsFontFilesOnlyAndSurvivesBrokenOnes) {
  if (!QFile::exists(kDejaVu)) GTEST_SKIP() << "no " << kDejaVu;
  platform::FileSystem& files = GuiToolkit().fileSystem();
  // A folder or font copy left by an earlier run is accepted too, because QFile::copy does not
  // overwrite.
  ASSERT_TRUE(files.createFolder("C:\\fonttest") || files.folderExists("C:\\fonttest"));
  const QString host = QString::fromStdString(*files.hostPath("C:\\fonttest"));
  ASSERT_TRUE(QFile::copy(kDejaVu, host + "/A01.TTF") || QFile::exists(host + "/A01.TTF"));
  ASSERT_TRUE(files.writeFile("C:\\fonttest\\broken.ttf", "not a font at all"));
  ASSERT_TRUE(files.writeFile("C:\\fonttest\\readme.txt", "fonts"));
  // A link to a font outside drive C and a file past the bound load nothing.
  QFile::remove(host + "/linked.ttf");
  ASSERT_TRUE(QFile::link(kDejaVu, host + "/linked.ttf"));
  ASSERT_TRUE(files.writeFile("C:\\fonttest\\huge.ttf", ""));
  // The file has to exist before it can be resized, hence the empty write above.
  std::filesystem::resize_file((host + "/huge.ttf").toStdString(), 33 * 1024 * 1024);
  // Of the five files only A01.TTF counts, upper-case extension included. A missing folder gives
  // 0.
  EXPECT_EQ(qt::AddFontFolder(files, "C:\\fonttest"), 1);
  EXPECT_EQ(qt::AddFontFolder(files, "C:\\no such folder"), 0);
}

}  // namespace
}  // namespace quenlory::testing
