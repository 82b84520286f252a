// The course path rule: which paths a course file may name, and where they
// lead below their root.
#include "velmor/content/course_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quenlory::testing {
namespace {

struct JoinCase {
  const char* relative;
  std::optional<std::string> joined;  // below "C:\Quenlory"; nullopt: refused
};

TEST(JoinCoursePath, TakesPlainPathsAndRefusesTheRest) {
  const JoinCase cases[] = {
      {"\\M1\\l1p1.s", "C:\\Quenlory\\M1\\l1p1.s"},
      {"M1\\l1p1.s", "C:\\Quenlory\\M1\\l1p1.s"},  // no leading separator: one is put between
      {"X\\victim.s", "C:\\Quenlory\\X\\victim.s"},
      {"\\M1/x/y.s", "C:\\Quenlory\\M1\\x\\y.s"},          // "/" separates too
      {"\\\\M1\\\\\\l1p1.s", "C:\\Quenlory\\M1\\l1p1.s"},  // doubled separators stand for one
      {"\\Images\\du1_1_a.b.jpg", "C:\\Quenlory\\Images\\du1_1_a.b.jpg"},
      {"\\M1\\a..b.s", "C:\\Quenlory\\M1\\a..b.s"},  // dots inside a name are a name
      {"\\M1\\l1 p1.s", "C:\\Quenlory\\M1\\l1 p1.s"},
      {"", std::nullopt},
      {"\\", std::nullopt},
      {"\\M1\\", std::nullopt},  // a folder, not a file
      {"\\M1/", std::nullopt},
      {"\\M1\\..\\..\\outside\\x.s", std::nullopt},
      {"\\M1\\x/y\\..\\..\\..\\outside\\x.s", std::nullopt},
      {"..", std::nullopt},
      {"\\M1\\.\\x.s", std::nullopt},
      {"\\M1\\.hidden.s", std::nullopt},
      {"\\M1\\...", std::nullopt},
      {"\\M1\\. .\\x.s", std::nullopt},  // only dots and blanks: Windows' own folder
      {"\\M1\\  \\x.s", std::nullopt},
      {"Z:\\etc\\passwd", std::nullopt},
      {"\\M1\\Z:\\x.s", std::nullopt},
      {"\\M1\\x.s:stream", std::nullopt},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.relative);
    EXPECT_EQ(velmor::JoinCoursePath("C:\\Quenlory", c.relative), c.joined);
    EXPECT_EQ(velmor::CoursePathComponents(c.relative).has_value(), c.joined.has_value());
    EXPECT_EQ(velmor::CoursePathFault(c.relative).has_value(), !c.joined.has_value());
  }
}

TEST(JoinCoursePath, AnyRootGetsOneSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Quenlory\\", "C:\\Quenlory\\M1\\x.s"},
      {"Z:\\media\\cd", "Z:\\media\\cd\\M1\\x.s"},
      {"http://host/cd/", "http://host/cd/M1\\x.s"},
      {"http://host/cd", "http://host/cd\\M1\\x.s"},
      {"", "\\M1\\x.s"},
  };
  for (const auto& [root, joined] : cases) EXPECT_EQ(velmor::JoinCoursePath(root, "\\M1\\x.s"), joined) << root;
}

TEST(CoursePathFault, NamesThePartThatIsRefused) {
  EXPECT_EQ(velmor::CoursePathFault("\\M1\\..\\x.s"),
            "a part \"..\" begins with \".\" (\".\", \"..\" and hidden names name no course file)");
  EXPECT_EQ(velmor::CoursePathFault("Z:\\x.s"), "a part \"Z:\" holds \":\" (a drive)");
  EXPECT_EQ(velmor::CoursePathFault("\\M1\\"), "ends in a separator (it names a folder)");
  EXPECT_EQ(velmor::CoursePathFault("\\M1\\x.s"), std::nullopt);
}

TEST(IsCourseFileName, OnlyOnePlainName) {
  for (const char* good : {"kitab", "du1_1_salam", "a.b", "a..b", "Eng", "l1 p1.s"})
    EXPECT_TRUE(velmor::IsCourseFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "...", ". .", ".x", "a\\b", "a/b", "..\\x", "\\x", "x\\", "C:", "a:b",
                          "../../../../outside/lang"})
    EXPECT_FALSE(velmor::IsCourseFileName(bad)) << bad;
}

struct BelowCase {
  const char* path;
  std::size_t rootLength;
  std::optional<std::string> below;
};

TEST(PartBelowRoot, OnlyAPartThatBeginsAComponent) {
  const BelowCase cases[] = {
      {"C:\\Quenlory\\M1\\x.s", 11, "\\M1\\x.s"},
      {"C:\\Quenlory\\M1\\x.s", 12, "M1\\x.s"},  // the root ends in its separator
      {"http://h/cd/M1/x.s", 11, "/M1/x.s"},
      {"C:\\QuenloryX\\victim.s", 11, std::nullopt},  // glued to the root's last name
      {"C:\\Quenlory", 11, ""},
      {"\\M1\\x.s", 0, "\\M1\\x.s"},
      {"M1\\x.s", 0, "M1\\x.s"},  // an empty root takes any path
      {"C:\\a", 40, ""},
  };
  for (const BelowCase& c : cases) {
    SCOPED_TRACE(c.path);
    const std::optional<std::string_view> below = velmor::PartBelowRoot(c.path, c.rootLength);
    EXPECT_EQ(below ? std::optional<std::string>(*below) : std::nullopt, c.below);
  }
}

}  // namespace
}  // namespace quenlory::testing
