// The browser's two address forms: what Navigate2 is given and what the
// BeforeNavigate2 and DocumentComplete handlers are told.
#include <QDir>
#include <QFile>

#include "platform/qt/browser_address.h"
#include "platform/qt/page_printer.h"
#include "tests/gui/media/media_fixture.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

// The braces nest because the base Case is filled first, as in {{"Http"}, address, url}; an empty
// url means the address leads to nothing that can be loaded.
struct LoadCase : Case {
  std::string address;
  std::string url;  // "@C" stands for drive C's host folder
};

class AddressToLoad : public MediaTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AddressToLoad, IsTheUrlOrTheHostFileOfTheWindowsPath) {
  QString expected = QString::fromStdString(GetParam().url);
  expected.replace("@C", QString::fromStdString(driveC.path()));
  EXPECT_EQ(qt::UrlToLoad(GetParam().address, files).toString(), expected);
}

// A Windows path must match whatever its case and come back in the disk's own spelling, while
// drive Z is the host's root.
INSTANTIATE_TEST_SUITE_P(
    Forms, AddressToLoad,
    ::testing::Values(LoadCase{{"WindowsPath"}, "C:\\media\\pages\\page1.htm", "file://@C/media/pages/page1.htm"},
                      LoadCase{
                          {"WindowsPathInOtherCase"}, "c:\\MEDIA\\Pages\\PAGE1.HTM", "file://@C/media/pages/page1.htm"},
                      LoadCase{{"DriveZ"}, "Z:\\usr\\share", "file:///usr/share"},
                      LoadCase{{"Http"}, "http://example.org/a/b.htm", "http://example.org/a/b.htm"},
                      LoadCase{{"HttpsInCapitals"}, "HTTPS://example.org/", "https://example.org/"},
                      LoadCase{{"FileUrl"}, "file:///tmp/x.htm", "file:///tmp/x.htm"},
                      LoadCase{{"NoDrive"}, "Q:\\pages\\page1.htm", ""}),
    CaseName());

TEST_F(MediaTest, ALocalFileIsReportedByItsWindowsPath) {
  // This file also lies under the host's root, which is drive Z, so the expected C: path shows
  // that the closer drive wins.
  const QUrl page = QUrl::fromLocalFile(QString::fromStdString(driveC / "media/pages/word1.htm"));
  EXPECT_EQ(qt::ReportedAddress(page, files), "C:\\media\\pages\\word1.htm");
  EXPECT_EQ(qt::ReportedAddress(QUrl::fromLocalFile("/usr/share/doc"), files), "Z:\\usr\\share\\doc");
}

TEST_F(MediaTest, OtherAddressesAreReportedAsTheirUrl) {
  EXPECT_EQ(qt::ReportedAddress(QUrl("http://example.org/m1/_j_12.htm"), files), "http://example.org/m1/_j_12.htm");
  // Without its fragment this file would be reported as a Z: path; the fragment keeps it a URL, so
  // "#top" is not lost.
  QUrl withFragment = QUrl::fromLocalFile("/tmp/a.htm");
  withFragment.setFragment("top");
  EXPECT_EQ(qt::ReportedAddress(withFragment, files), "file:///tmp/a.htm#top");
}

TEST_F(MediaTest, PrintedPagesTakeTheNextFreeNumber) {
  const QString folder = QString::fromStdString(driveC.path());
  EXPECT_EQ(qt::NextPdfName(folder), QDir(folder).filePath("page-1.pdf"));
  driveC.write("page-1.pdf", "x");
  // An unfinished ".part" file holds its number too, so 1 and 2 are both taken and 3 is next.
  driveC.write("page-2.pdf.part", "x");
  EXPECT_EQ(qt::NextPdfName(folder), QDir(folder).filePath("page-3.pdf"));
}

}  // namespace
}  // namespace quenlory::testing
