#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/private_profile.h"
#include "common/text.h"

namespace {

using namespace quenlory::common;
using namespace std::string_literals;

TEST(ProfileLookup, Rules) {
  struct Case {
    std::string name, text, section, key;
    // An empty optional means the key was not found; an empty string is a key that is there with
    // nothing after its equals sign. Callers need the difference, because only the first makes way
    // for a default.
    std::optional<std::string> expected;
  };
  // Longer than the 255 characters ReadIni returns, to show that the lookup itself does not cut.
  const std::string longValue(300, 'v');
  // The search ends with the first section of the asked name: B in a later [s] stays unseen even
  // though the first [S] has no B. CR LF, LF and a lone CR each end a line, also when mixed. For
  // values, outer blanks go first and then one pair of double quotes, so blanks inside the quotes
  // survive.
  const std::vector<Case> cases = {
      {"plain", "[ZuQSetting]\r\nLevel=2\r\n", "ZuQSetting", "Level", "2"},
      {"names ignore case", "[zuqsetting]\r\nLEVEL=2\r\n", "ZUQSETTING", "level", "2"},
      {"blanks around names in the file", "  [ ZuQSetting\t]  \r\n\t Level \t= 2\r\n", "ZuQSetting", "Level", "2"},
      {"blanks around asked names", "[S]\r\nK=1\r\n", " S\t", "\tK ", "1"},
      {"value after the first =", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
      {"value blanks removed", "[S]\r\nK =  two words \t\r\n", "S", "K", "two words"},
      {"empty value", "[S]\r\nK=\r\n", "S", "K", ""},
      {"first key wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
      {"first section wins", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n[s]\r\nA=9\r\nB=3\r\n", "S", "A", "1"},
      {"later duplicate section unseen", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n[s]\r\nA=9\r\nB=3\r\n", "S", "B", std::nullopt},
      {"bare LF lines", "[S]\nA=1\nB=2\n", "S", "B", "2"},
      {"CR of CR LF not in the value", "[S]\r\nA=1\r\nB=2", "S", "A", "1"},
      {"no final line end", "[S]\r\nA=last", "S", "A", "last"},
      {"mixed line ends", "[S]\nA=1\r\nB=2\n", "S", "B", "2"},
      {"key before any section", "A=0\r\n[S]\r\nB=1\r\n", "S", "A", std::nullopt},
      {"line without = is no key", "[S]\r\nA\r\nA=1\r\n", "S", "A", "1"},
      {"only a line without =", "[S]\r\nA\r\n", "S", "A", std::nullopt},
      {"key of another section", "[S]\r\n[T]\r\nA=1\r\n", "S", "A", std::nullopt},
      {"text after ] ignored", "[S] ; note\r\nA=1\r\n", "S", "A", "1"},
      {"header without ]", "[S\r\nA=1\r\n", "S", "A", "1"},
      {"indented header", "\t[S]\r\nA=1\r\n", "S", "A", "1"},
      {"missing section", "[S]\r\nA=1\r\n", "T", "A", std::nullopt},
      {"missing key", "[S]\r\nA=1\r\n", "S", "B", std::nullopt},
      {"empty text", "", "S", "A", std::nullopt},
      {"empty key asked", "[S]\r\n=1\r\n", "S", "", std::nullopt},
      {"empty section asked", "[]\r\nA=1\r\n", "", "A", std::nullopt},
      {"NUL kept in the value", "[S]\r\nA=x\0y\r\n"s, "S", "A", "x\0y"s},
      {"long value whole", "[S]\r\nA=" + longValue + "\r\n", "S", "A", longValue},
      {"lone CR lines", "[S]\rA=1\rB=2\r", "S", "B", "2"},
      {"lone CR ends the value", "[S]\r\nA=1\rB=2\r\n", "S", "A", "1"},
      {"lone CR before a header", "[T]\rA=0\r[S]\rA=1", "S", "A", "1"},
      {"one pair of quotes dropped", "[S]\r\nURLPath=\"D:\\cd\"\r\n", "S", "URLPath", "D:\\cd"},
      {"quotes inside blanks dropped", "[S]\r\nA =  \" x \"  \r\n", "S", "A", " x "},
      {"only one pair dropped", "[S]\r\nA=\"\"x\"\"\r\n", "S", "A", "\"x\""},
      {"empty quoted value", "[S]\r\nA=\"\"\r\n", "S", "A", ""},
      {"a lone quote kept", "[S]\r\nA=\"\r\n", "S", "A", "\""},
      {"unmatched quote kept", "[S]\r\nA=\"x\r\n", "S", "A", "\"x"},
      {"single quotes kept", "[S]\r\nA='x'\r\n", "S", "A", "'x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProfileLookup(c.text, c.section, c.key), c.expected);
  }
}

TEST(ProfileUpdate, WritesInPlaceOrAdds) {
  struct Case {
    std::string name, text, section, key, value, expected;
  };
  const std::vector<Case> cases = {
      {"new file", "", "S", "K", "v", "[S]\r\nK=v\r\n"},
      {"new section at the end", "[A]\r\nx=1\r\n", "S", "K", "v", "[A]\r\nx=1\r\n[S]\r\nK=v\r\n"},
      {"new section after a last line without end", "[A]\r\nx=1", "S", "K", "v", "[A]\r\nx=1\r\n[S]\r\nK=v\r\n"},
      {"new section in a bare LF file", "[A]\nx=1\n", "S", "K", "v", "[A]\nx=1\n[S]\r\nK=v\r\n"},
      {"new key after the last key, before trailing blank lines", "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nc=3\r\n", "S", "K",
       "v", "[S]\r\na=1\r\nb=2\r\nK=v\r\n\r\n[T]\r\nc=3\r\n"},
      {"new key after the last key, before other lines", "[S]\r\na=1\r\n; note\r\n", "S", "K", "v",
       "[S]\r\na=1\r\nK=v\r\n; note\r\n"},
      {"new key in a section without keys", "[S]\r\n\r\n[T]\r\n", "S", "K", "v", "[S]\r\nK=v\r\n\r\n[T]\r\n"},
      {"new key after a header without line end", "[S]", "S", "K", "v", "[S]\r\nK=v\r\n"},
      {"new key after a key without line end", "[S]\r\na=1", "S", "K", "v", "[S]\r\na=1\r\nK=v\r\n"},
      {"new key into the first of duplicate sections", "[S]\r\na=1\r\n[s]\r\nK=old\r\n", "S", "K", "v",
       "[S]\r\na=1\r\nK=v\r\n[s]\r\nK=old\r\n"},
      {"key before any section is another key", "K=1\r\n[S]\r\n", "S", "K", "v", "K=1\r\n[S]\r\nK=v\r\n"},
      {"replace keeps spelling, indent and every other byte", "x=0\n[s]\r\n  level = 1 \r\nb=2\n", "S", "LEVEL", "5",
       "x=0\n[s]\r\n  level=5\r\nb=2\n"},
      {"replace the first of two", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "v", "[S]\r\nK=v\r\nK=2\r\n"},
      {"replace with empty", "[S]\r\nK=1\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
      {"replace on a last line without end", "[S]\r\nK=1", "S", "K", "v", "[S]\r\nK=v"},
      {"replace in a lone CR file", "[S]\rK=1\rb=2\r", "S", "K", "v", "[S]\rK=v\rb=2\r"},
      {"new key in a lone CR file", "[S]\ra=1\r", "S", "K", "v", "[S]\ra=1\rK=v\r\n"},
      {"replace a value holding =", "[S]\r\nK=a=b\r\n", "S", "K", "c", "[S]\r\nK=c\r\n"},
      {"names written without their blanks", "", " S ", "\tK ", "v", "[S]\r\nK=v\r\n"},
      {"value written as given", "", "S", "K", " v ", "[S]\r\nK= v \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProfileUpdate(c.text, c.section, c.key, c.value), c.expected);
  }
}

TEST(ProfileUpdate, RejectsWhatCannotBeOneLine) {
  struct Case {
    std::string name, section, key, value;
  };
  // Each row would change the structure of the file if written. "v" LF "X=1" would add a second
  // key, "a=b" would be read back as key a, a key starting with [ would become a header, and ]
  // would end the section's name early. The blank before " [T]" does not help, since headers may
  // be indented.
  const std::vector<Case> cases = {
      {"empty section", "", "K", "v"},
      {"blank section", " \t", "K", "v"},
      {"empty key", "S", "", "v"},
      {"] in section", "a]b", "K", "v"},
      {"CR LF in section", "S\r\n[T", "K", "v"},
      {"LF in key", "S", "K\nX", "v"},
      {"CR in key", "S", "K\rX", "v"},
      {"= in key", "S", "a=b", "v"},
      {"key opening a section", "S", "[T]", "v"},
      {"indented key opening a section", "S", " [T]", "v"},
      {"LF in value", "S", "K", "v\nX=1"},
      {"CR in value", "S", "K", "v\r"},
      {"NUL in section", "S\0"s, "K", "v"},
      {"NUL in key", "S", "K\0"s, "v"},
      {"NUL in value", "S", "K", "v\0w"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text already holds K in S, so the row's own section, key or value is the reason for the
    // refusal.
    EXPECT_EQ(ProfileUpdate("[S]\r\nK=1\r\n", c.section, c.key, c.value), std::nullopt);
  }
}

TEST(ProfileUpdate, ReadsBackWhatItWroteAndLeavesOtherKeys) {
  const std::vector<std::string> texts = {
      "",
      "[ZuQSetting]\r\nLevel=1\r\nLang=2\r\n\r\n[Other]\r\nLevel=7\r\n",
      "Level=0\n[zuqsetting]\nlang = 3\n[ZuQSetting]\nLevel=9",
      "[Other]\r\nLevel=7",
  };
  struct Write {
    std::string section, key, value;
  };
  const std::vector<Write> writes = {
      {"ZuQSetting", "Level", "4"}, {"zuqsetting", "LANG", " 5 "}, {"ZuQSetting", "URLPath", "Z:\\media\\cd"},
      {"New", "Key", "a=b"},        {"Other", "Level", ""},
  };
  for (const std::string& text : texts) {
    for (const Write& w : writes) {
      SCOPED_TRACE(text + " <- " + w.section + "/" + w.key);
      const std::optional<std::string> updated = ProfileUpdate(text, w.section, w.key, w.value);
      ASSERT_TRUE(updated);
      EXPECT_EQ(ProfileLookup(*updated, w.section, w.key), std::string(TrimBlanks(w.value)));
      for (const Write& other : writes) {
        if (other.section == w.section && other.key == w.key) continue;
        EXPECT_EQ(ProfileLookup(*updated, other.section, other.key), ProfileLookup(text, other.section, other.key))
            << other.section << "/" << other.key;
      }
    }
  }
}

}  // namespace
