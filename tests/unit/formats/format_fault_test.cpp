/*
 * Checks the text Describe makes of a fault, where an empty file or field and a line of 0 drop out
 * together with their separators, and that Parsed tests true with a record and false with a fault.
 */
#include "velmor/formats/format_fault.h"

#include <gtest/gtest.h>

namespace quenlory::formats {
namespace {

TEST(FormatFaultTest, DescribeLeavesOutWhatIsNotKnown) {
  const struct {
    FormatFault fault;
    const char* text;
  } cases[] = {
      {{"Exp\\kitab", 2, "dual", "holds a ;"}, "Exp\\kitab:2: dual: holds a ;"},
      {{"Data\\ZuQ.ini", 0, "Level", "missing"}, "Data\\ZuQ.ini: Level: missing"},
      {{"L1", 3, "", "no page path"}, "L1:3: no page path"},
      {{"", 0, "", "empty"}, "empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(c.fault), c.text);
}

TEST(FormatFaultTest, ParsedHoldsARecordOrAFault) {
  const Parsed<int> record(7);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, 7);
  const Parsed<int> fault(FormatFault{"f", 1, "x", "bad"});
  ASSERT_FALSE(fault);
  EXPECT_EQ(fault.fault().why, "bad");
}

}  // namespace
}  // namespace quenlory::formats
