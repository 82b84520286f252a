// What lies in a page's reach: Windows paths inside its folders, web
// addresses of its sites' origins, and nothing else.
#include <string>

#include <gtest/gtest.h>

#include "platform/api/ui/page_reach.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

const ui::PageReach kReach{.folders = {"C:\\Quenlory\\", "Z:\\media\\cdrom", "c:\\~temp\\t~101"},
                           .sites = {"http://Courses.Example:8080/cd/"}};

struct ReachCase : Case {
  std::string address;
  bool inReach;
};

class InReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(InReachTest, OnlyTheFoldersAndTheSitesAreInReach) {
  EXPECT_EQ(ui::InReach(kReach, GetParam().address), GetParam().inReach) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, InReachTest,
    ::testing::Values(ReachCase{{"a file of the program folder"}, "C:\\Quenlory\\Data\\pen.dll", true},
                      ReachCase{{"the folder itself"}, "C:\\Quenlory", true},
                      ReachCase{{"any letter case and slashes"}, "c:/QUENLORY//data/Pen.DLL", true},
                      ReachCase{{"a dot segment"}, "C:\\Quenlory\\.\\Data\\x.dll", true},
                      ReachCase{{"the media folder"}, "Z:\\media\\cdrom\\M1\\x.dll", true},
                      ReachCase{{"the cache"}, "C:\\~TEMP\\t~101\\M1\\l1p1.htm", true},
                      ReachCase{{"climbing out of the program folder"}, "C:\\Quenlory\\..\\secret.dll", false},
                      ReachCase{{"climbing above the drive root stays on it"}, "C:\\..\\..\\Quenlory\\x.dll", true},
                      ReachCase{{"a folder whose name begins the same"}, "C:\\QuenloryOther\\x.dll", false},
                      ReachCase{{"another drive"}, "Z:\\etc\\passwd", false},
                      ReachCase{{"the media folder on another drive"}, "C:\\media\\cdrom\\x.dll", false},
                      ReachCase{{"a path with no drive"}, "\\Quenlory\\x.dll", false},
                      ReachCase{{"a file URL"}, "file:///C:/Quenlory/x.dll", false},
                      ReachCase{{"the site"}, "http://courses.example:8080/cd/M1/x.dll", true},
                      ReachCase{{"the site anywhere on its host"}, "HTTP://COURSES.EXAMPLE:8080/other/x.dll?q=1", true},
                      ReachCase{{"the site's WebSocket"}, "ws://courses.example:8080/live", true},
                      ReachCase{{"the site with credentials"}, "http://user:pass@courses.example:8080/", true},
                      ReachCase{{"the site's host at another port"}, "http://courses.example:9090/cd/x.dll", false},
                      ReachCase{{"the site's host at its default port"}, "http://courses.example/cd/x.dll", false},
                      ReachCase{{"the site's host over https"}, "https://courses.example:8080/cd/x.dll", false},
                      ReachCase{{"another host"}, "http://127.0.0.1:8080/x.dll?d=root", false},
                      ReachCase{{"credentials naming the site before another host"},
                                "http://courses.example:8080@evil.example/x",
                                false},
                      ReachCase{{"another scheme"}, "res://ieframe.dll/navcancl.htm", false},
                      ReachCase{{"no host"}, "http:///", false}, ReachCase{{"nothing"}, "", false}),
    CaseName());

TEST(InReachTest, NothingIsInAnEmptyReach) {
  EXPECT_FALSE(ui::InReach({}, "C:\\Quenlory\\x.dll"));
  EXPECT_FALSE(ui::InReach({}, "http://127.0.0.1/"));
  // An empty folder or site names no place.
  EXPECT_FALSE(ui::InReach({.folders = {""}, .sites = {""}}, "C:\\x.dll"));
}

TEST(WebOriginTest, SchemeHostAndPortInSmallLettersWithThePortWritten) {
  EXPECT_EQ(ui::WebOriginOf("HTTP://Host.Example/cd/"), "http://host.example:80");
  EXPECT_EQ(ui::WebOriginOf("https://host.example"), "https://host.example:443");
  EXPECT_EQ(ui::WebOriginOf("wss://host.example:0443/x"), "https://host.example:443");
  EXPECT_EQ(ui::WebOriginOf("http://[::1]:8080/x"), "http://[::1]:8080");
  EXPECT_EQ(ui::WebOriginOf("http://[::1]/x"), "http://[::1]:80");
  EXPECT_EQ(ui::WebOriginOf("http://host:port/"), std::nullopt);
  EXPECT_EQ(ui::WebOriginOf("ftp://host/"), std::nullopt);
  EXPECT_EQ(ui::WebOriginOf("C:\\Quenlory"), std::nullopt);
}

}  // namespace
}  // namespace quenlory::testing
