// Fake movies and sound players.
#include <optional>
#include <string>
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

// The outer optional of override says whether the state is overridden at all, and the inner one
// gives the state, where empty means it cannot be read. An empty expected value stands for that
// unreadable state.
struct ReadyCase : Case {
  std::string path;
  std::optional<std::optional<int>> override;
  std::optional<int> expected;
};

class FakeMovieReadyState : public WindowTest, public ::testing::WithParamInterface<ReadyCase> {};

// Both files are added for every case, so the path alone decides what the movie finds. The
// override comes after the path is set and takes precedence over the file.
TEST_P(FakeMovieReadyState, FollowsTheFileUnlessOverridden) {
  const ReadyCase& c = GetParam();
  files.add("C:\\Quenlory\\Data\\fpage.swf");
  files.add("C:\\Quenlory\\Data\\hidden.swf", {.hidden = true});
  auto& movie = form.add<ui::Movie>("Flash1");
  movie.movie = c.path;
  if (c.override) toolkit.setReadyState(movie, *c.override);
  EXPECT_EQ(movie.readyState(), c.expected);
}

// A visible file gives 4; a missing file, a hidden one and an empty path all give 3. The types in
// the last two rows matter: std::nullopt leaves the outer optional empty and means no override,
// while std::optional<int>() fills it with an empty inner one and means unreadable.
INSTANTIATE_TEST_SUITE_P(
    States, FakeMovieReadyState,
    ::testing::Values(ReadyCase{{"existing file"}, "C:\\Quenlory\\Data\\fpage.swf", std::nullopt, 4},
                      ReadyCase{{"missing file"}, "C:\\Quenlory\\Data\\none.swf", std::nullopt, 3},
                      ReadyCase{{"hidden file"}, "C:\\Quenlory\\Data\\hidden.swf", std::nullopt, 3},
                      ReadyCase{{"no movie"}, "", std::nullopt, 3},
                      ReadyCase{{"overridden"}, "C:\\Quenlory\\Data\\fpage.swf", std::optional<int>(1), 1},
                      ReadyCase{{"unreadable"}, "C:\\Quenlory\\Data\\fpage.swf", std::optional<int>(), std::nullopt}),
    CaseName());

class FakeMedia : public WindowTest {};

// Setting nullopt is itself an override, so clearing needs its own call. Afterwards the file rule
// applies again, and a movie without a path gives 3.
TEST_F(FakeMedia, OverrideCanBeCleared) {
  auto& movie = form.add<ui::Movie>("Flash1");
  toolkit.setReadyState(movie, std::nullopt);
  toolkit.clearReadyState(movie);
  EXPECT_EQ(movie.readyState(), 3);
}

// The play count adds up over repeated calls. The "|" between command and arguments keeps an empty
// argument visible, as in "Exit|".
TEST_F(FakeMedia, PlayIsCountedAndCommandsReachTheHandler) {
  auto& movie = form.add<ui::Movie>("F1");
  std::vector<std::string> commands;
  movie.onFSCommand = [&](const std::string& cmd, const std::string& args) { commands.push_back(cmd + "|" + args); };
  movie.play();
  movie.play();
  toolkit.sendCommand(movie, "Exit", "");
  toolkit.sendCommand(movie, "answer", "3");
  EXPECT_EQ(toolkit.playCount(movie), 2);
  EXPECT_EQ(commands, std::vector<std::string>({"Exit|", "answer|3"}));
}

// The calls of both players go into one list, which is what makes their relative order testable.
// Entries carry the window and control names to tell the players apart, and a Stop has an empty
// path.
TEST_F(FakeMedia, SoundCallsAreRecordedInOrderAcrossPlayers) {
  using fake::SoundAction;
  auto& mp1 = form.add<ui::SoundPlayer>("mp1");
  auto& mp2 = form.add<ui::SoundPlayer>("mp2");
  mp1.open("C:\\cache\\a.wav");
  mp2.stop();
  mp1.stop();
  // Opening an empty path is still recorded as an Open, not as a Stop, and leaves the player
  // without a file name.
  mp1.open("");
  EXPECT_EQ(toolkit.soundCalls(), (std::vector<fake::SoundCall>{{"Form1", "mp1", SoundAction::Open, "C:\\cache\\a.wav"},
                                                                {"Form1", "mp2", SoundAction::Stop, ""},
                                                                {"Form1", "mp1", SoundAction::Stop, ""},
                                                                {"Form1", "mp1", SoundAction::Open, ""}}));
  EXPECT_EQ(mp1.fileName(), "");
}

}  // namespace
}  // namespace quenlory::testing
