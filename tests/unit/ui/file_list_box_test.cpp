// The hidden file list box lists a folder's files, hidden and system ones
// only when asked.
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

// Fills a fake folder with files of differing attributes and checks which names a file list box
// returns for it. A case gives the folder, the two flags and the names expected; SetUp lays out
// the same files for all cases, and the test sets the box's properties before it reads items().
// The comparison covers the order of the names as well.
struct ListCase : Case {
  std::string folder;
  bool hidden;
  bool system;
  std::vector<std::string> expected;
};

class UiFileListBox : public WindowTest, public ::testing::WithParamInterface<ListCase> {
 protected:
  void SetUp() override {
    files.add("C:\\cache\\a.jpg");
    files.add("C:\\cache\\h.wav", {.hidden = true});
    files.add("C:\\cache\\s.txt", {.system = true});
    files.add("C:\\cache\\hs.dat", {.hidden = true, .system = true});
    files.add("C:\\cache\\r.txt", {.readOnly = true});
    // Neither the subfolder nor the file inside it may turn up: the list holds files of the folder
    // itself.
    files.add("C:\\cache\\sub", {.directory = true});
    files.add("C:\\cache\\sub\\deep.txt");
  }
};

TEST_P(UiFileListBox, ListsWhatItIsAskedFor) {
  const ListCase& c = GetParam();
  auto& list = form.add<ui::FileListBox>("File1");
  list.path = c.folder;
  list.hidden = c.hidden;
  list.system = c.system;
  EXPECT_EQ(list.items(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Listings, UiFileListBox,
    ::testing::Values(ListCase{{"ordinary only"}, "C:\\cache", false, false, {"a.jpg", "r.txt"}},
                      ListCase{{"with hidden"}, "C:\\cache", true, false, {"a.jpg", "h.wav", "r.txt"}},
                      ListCase{{"with system"}, "C:\\cache", false, true, {"a.jpg", "r.txt", "s.txt"}},
                      ListCase{
                          {"everything"}, "C:\\cache\\", true, true, {"a.jpg", "h.wav", "hs.dat", "r.txt", "s.txt"}},
                      ListCase{{"missing folder"}, "C:\\nothing", true, true, {}}),
    CaseName());

}  // namespace
}  // namespace quenlory::testing
