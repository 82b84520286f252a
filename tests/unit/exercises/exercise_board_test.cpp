// The exercise board on the fake window layer: its opening, the three
// layouts, the learner's drops, toggles and swaps, and the verdicts.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/velmor_support/velmor_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/exercises/exercise_board.h"
#include "velmor/exercises/frm_special.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

using velmor::kCheckMark;
using velmor::kCross;

// Anchors of an exercise page: the declaration, then one question anchor per key
// and, for Matching, the answers.
std::string Page(const std::string& target, const std::vector<std::string>& keys, bool answers = false,
                 const std::string& text = "") {
  std::string page = "<html><body><a href=\"" + target + "\">start</a>\r\n";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    page += "<a ily=\"j_q" + n + "_" + keys[i] + "\">" + (text.empty() ? "\xD3\xC4\xC7\xE1 " + n : text) + "</a>\r\n";
    if (answers) page += "<a ily=\"j_a" + n + "\">\xCC\xE6\xC7\xC8 " + n + "</a>\r\n";
  }
  return page + "</body></html>";
}

class ExerciseBoardTest : public VelmorTest {
 protected:
  // CurrentPage picks the entry of PagePaths that the board opens, here entry 1. The pass phrase
  // has to be in place before writePage, which enciphers with it.
  ExerciseBoardTest() {
    program.state.PagePassPhrase = "board test";
    program.state.KeyFiller = "x";
    program.state.PagePaths[1] = "\\M1\\ex1.htm";
    program.state.CurrentPage = 1;
  }
  // The page as the board finds it: enciphered in the program's M1 folder.
  void writePage(const std::string& html) {
    writeProgramFile("plain.htm", html);
    drive.makeFolder("Quenlory/M1");
    velmor::CryptFile(program, "C:\\Quenlory\\plain.htm", "C:\\Quenlory\\M1\\ex1.s", program.state.PagePassPhrase,
                      true);
  }
  // The first get() loads the form, and loading reads the page and lays out the rows. The page,
  // and any fake font setting, must therefore be in place before this call. A form that is already
  // loaded has to be unloaded before another page can be opened.
  velmor::FrmSpecial& open(const std::string& html) {
    writePage(html);
    return program.FrmSpecial.get();
  }
  // The learner's drag of source onto target.
  void drop(ui::Label& source, ui::Label& target) { fakes.toolkit.drag(source, &target, 5, 5); }
  // Stands for the pen movie's command that asks for the verdicts. The word is matched with its
  // case, so "Answer" would do nothing.
  void answer(velmor::FrmSpecial& b) { fakes.toolkit.sendCommand(b.Flash2, "answer", ""); }
  // Reads the verdict captions of the rows in use, top to bottom; a row not yet judged gives an
  // empty string.
  std::vector<std::string> verdicts(velmor::FrmSpecial& b) {
    std::vector<std::string> v;
    for (int r = 0; r < b.rowCount(); ++r) v.push_back(b.LblScore[r].caption);
    return v;
  }
};

TEST_F(ExerciseBoardTest, WithoutItsPageTheBoardSaysSoAndIsNotShown) {
  velmor::ShowExerciseBoard(program);
  ASSERT_EQ(fakes.toolkit.messageBoxes().size(), 1u);
  EXPECT_EQ(fakes.toolkit.messageBoxes()[0].text, "Can not find Page");
  EXPECT_FALSE(program.FrmSpecial.loaded());
  EXPECT_EQ(fakes.toolkit.window("FrmSpecial"), nullptr);
  // The opening is counted even though no board came up.
  EXPECT_EQ(program.ExerciseBoardOpenings, 1);
}

TEST_F(ExerciseBoardTest, OpensModallyOverThePageAndIsGoneAfterExit) {
  writePage(Page("_j_2", {"1", "2"}, true));
  int shown = 0;
  // The handler runs while ShowExerciseBoard is inside its modal showing, so this is where the
  // open board can be examined and closed.
  fakes.toolkit.onModal = [&](ui::Window& w) {
    ++shown;
    velmor::FrmSpecial& b = program.FrmSpecial.get();
    EXPECT_EQ(&w, &b.window);
    EXPECT_EQ(b.rowCount(), 2);
    // The exit command is matched with its case: "EXIT" leaves the board loaded, "Exit" unloads
    // it.
    fakes.toolkit.sendCommand(b.Flash1, "EXIT", "");
    EXPECT_TRUE(program.FrmSpecial.loaded());
    fakes.toolkit.sendCommand(b.Flash1, "Exit", "");
    // The board unloaded itself from its modal showing.
    EXPECT_FALSE(program.FrmSpecial.loaded());
  };
  velmor::ShowExerciseBoard(program);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(program.FrmSpecial.loaded());
  EXPECT_TRUE(fakes.toolkit.messageBoxes().empty());
  // The deciphered page is gone again.
  EXPECT_FALSE(files.fileExists(program.state.TempPage));
  EXPECT_EQ(program.ExerciseBoardOpenings, 1);
}

// Closed from outside (Alt+F4), as its close movie closes it.
TEST_F(ExerciseBoardTest, ClosedFromOutsideTheBoardUnloadsItself) {
  writePage(Page("_j_2", {"1", "2"}, true));
  fakes.toolkit.onModal = [&](ui::Window& w) {
    // The form is unloaded while its own window is still raising the event, so nothing after this
    // line may use the board.
    ui::Raise(w.onCloseRequest);
    EXPECT_FALSE(program.FrmSpecial.loaded());
  };
  velmor::ShowExerciseBoard(program);
  EXPECT_FALSE(program.FrmSpecial.loaded());
  EXPECT_FALSE(files.fileExists(program.state.TempPage));
}

TEST_F(ExerciseBoardTest, TheOpeningPlacesTheWindowAndStartsBothMovies) {
  velmor::FrmSpecial& b = open(Page("_j_1", {"1"}, true));
  EXPECT_EQ(b.window.left.get(), 1095);
  EXPECT_EQ(b.window.top.get(), 880);
  // The window is measured in fifteenths of a pixel, while the labels on it use pixels: 9390 by
  // 7245 is 626 by 483 pixels.
  EXPECT_EQ(b.window.width.get(), 9390);
  EXPECT_EQ(b.window.height.get(), 7245);
  EXPECT_EQ(b.window.scaleMode.get(), ui::ScaleMode::Pixels);
  EXPECT_EQ(b.Flash1.movie.get(), "C:\\Quenlory\\Data\\Exit.dll");
  EXPECT_EQ(b.Flash2.movie.get(), "C:\\Quenlory\\Data\\pen.dll");
  EXPECT_EQ(fakes.toolkit.playCount(b.Flash1), 1);
  EXPECT_EQ(fakes.toolkit.playCount(b.Flash2), 1);
}

TEST_F(ExerciseBoardTest, ThePageIsFoundInM1InAnyCaseUnderItsOwnName) {
  // The page is listed as shown from the cache's "M1"; its copy lies in "m1".
  program.state.PagePaths[1] = "C:\\cache\\M1\\ex1.htm";
  velmor::FrmSpecial& b = open(Page("_c_2", {"2", "1"}));
  EXPECT_EQ(velmor::LocateExercisePage(program), "C:\\Quenlory\\m1\\ex1.s");
  EXPECT_EQ(b.rowCount(), 2);
}

TEST(RowColour, DesignColourThenTheTableThenBlack) {
  // Row 0 has the design colour, rows 1 to 9 take theirs from the table, and from row 10 on the
  // colour is black. The two last entries check that running past the table stays defined.
  const std::vector<ui::Colour> expected = {0x00004080, 0x00000090, 0x00505050, 0x00009090, 0x00009010, 0x00909010,
                                            0x00901010, 0x00901090, 0x009090FF, 0x00FF9090, 0x00000000, 0x00000000};
  for (int r = 0; r < static_cast<int>(expected.size()); ++r) EXPECT_EQ(velmor::RowColour(r), expected[r]) << r;
}

TEST_F(ExerciseBoardTest, MatchingRowsStandInTwoColumns) {
  velmor::FrmSpecial& b = open(Page("_j_4", {"2", "3", "4", "1"}, true));
  ASSERT_EQ(b.rowCount(), 4);
  // The columns have different steps: questions advance by 49 pixels (41 high and a gap of 8),
  // answers by 51. Row 3 is thus at 48 + 3 * 49 = 195 on one side and 48 + 3 * 51 = 201 on the
  // other. Verdicts start at 56 and then follow 58 + 49 * r.
  const int questions[] = {48, 97, 146, 195};
  const int answers[] = {48, 99, 150, 201};
  const int verdicts[] = {56, 107, 156, 205};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(b.lRight[r].top.get(), questions[r]);
    EXPECT_EQ(b.lLeft[r].top.get(), answers[r]);
    EXPECT_EQ(b.LblScore[r].top.get(), verdicts[r]);
    EXPECT_TRUE(b.lRight[r].visible.get());
    EXPECT_TRUE(b.lLeft[r].visible.get());
    EXPECT_FALSE(b.lJoin[r].visible.get());
    EXPECT_EQ(b.lRight[r].backColor.get(), velmor::RowColour(r));
    EXPECT_EQ(b.lRight[r].dragMode.get(), ui::DragMode::Automatic);
    EXPECT_EQ(b.lLeft[r].backStyle.get(), ui::BackStyle::Opaque);
    EXPECT_EQ(b.lLeft[r].backColor.get(), 0x00505050u);
    EXPECT_EQ(b.lLeft[r].foreColor.get(), 0x00F9B7A4u);
    // Tags hold the state of the joins: "-1" on an answer means no question holds it, and "none"
    // on a line means its question is not joined.
    EXPECT_EQ(b.lLeft[r].tag.get(), "-1");
    EXPECT_EQ(b.lJoin[r].tag.get(), "none");
    EXPECT_EQ(b.lRight[r].caption.get(), velmor::ShapeArabicAnsi("\xD3\xC4\xC7\xE1 " + std::to_string(r + 1)));
    EXPECT_EQ(b.lLeft[r].caption.get(), velmor::ShapeArabicAnsi("\xCC\xE6\xC7\xC8 " + std::to_string(r + 1)));
  }
  // The solution is kept as "row:answer", both counted from 0. Key 2 of the first question becomes
  // "0:1" and key 1 of the fourth becomes "3:0", the same form a line's tag takes after a drop.
  EXPECT_EQ(b.LblScore[0].tag.get(), "0:1");
  EXPECT_EQ(b.LblScore[3].tag.get(), "3:0");
}

TEST_F(ExerciseBoardTest, AMatchingBoardOfOneRowShowsItsAnswerOpaque) {
  velmor::FrmSpecial& b = open(Page("_j_1", {"1"}, true));
  ASSERT_EQ(b.rowCount(), 1);
  EXPECT_EQ(b.lLeft[0].backStyle.get(), ui::BackStyle::Opaque);
  EXPECT_EQ(b.lLeft[0].foreColor.get(), 0x00F9B7A4u);
}

TEST_F(ExerciseBoardTest, AMatchingKeyThatIsNoNumberIsNeverRight) {
  // Keys: not a number, empty, two numbers, a fraction, blanks around a number.
  velmor::FrmSpecial& b = open(Page("_j_5", {"x", "", "1:2", "2.5", " 1 "}, true));
  EXPECT_EQ(b.LblScore[0].tag.get(), "none");
  EXPECT_EQ(b.LblScore[1].tag.get(), "none");
  EXPECT_EQ(b.LblScore[2].tag.get(), "none");
  // The fraction is a number, so it is reduced by one like the others, 2.5 to 1.5, but no answer
  // row can produce "3:1.5".
  EXPECT_EQ(b.LblScore[3].tag.get(), "3:1.5");
  EXPECT_EQ(b.LblScore[4].tag.get(), "4:0");
  for (int q = 0; q < 4; ++q) drop(b.lRight[q], b.lLeft[q]);
  EXPECT_EQ(b.LblScore[0].caption.get(), kCross);
  // This takes answer 1 away from question 1, whose line tag returns to "none". Its solution tag
  // is "none" as well, so comparing the two tags alone would call it right; an unjoined question
  // must still get the cross.
  drop(b.lRight[4], b.lLeft[0]);  // " 1 ": answer 1
  answer(b);
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCross, kCross, kCross, kCross, kCheckMark}));
}

TEST_F(ExerciseBoardTest, DroppingAQuestionJoinsItAndJudgesItAtOnce) {
  velmor::FrmSpecial& b = open(Page("_j_3", {"2", "3", "1"}, true));
  // Question 1 (row 0) belongs to answer 2 (row 1).
  drop(b.lRight[0], b.lLeft[1]);
  EXPECT_EQ(b.LblScore[0].caption.get(), kCheckMark);
  EXPECT_EQ(b.lJoin[0].tag.get(), "0:1");
  EXPECT_TRUE(b.lJoin[0].visible.get());
  EXPECT_EQ(b.lJoin[0].borderColor.get(), velmor::RowColour(0));
  // The line runs from the middle of the answer's right edge to the middle of the question's left
  // edge. The answer starts at 64 and is 169 wide, giving 233; 20 is half of the 41 pixel row
  // height, so the ends lie at 119 and 68.
  EXPECT_EQ(b.lJoin[0].x1.get(), 64 + 169);
  EXPECT_EQ(b.lJoin[0].y1.get(), 99 + 20);
  EXPECT_EQ(b.lJoin[0].x2.get(), 384);
  EXPECT_EQ(b.lJoin[0].y2.get(), 48 + 20);
  EXPECT_EQ(b.lRight[0].borderStyle.get(), ui::BorderStyle::FixedSingle);
  EXPECT_EQ(b.lLeft[1].backColor.get(), velmor::RowColour(0));
  // The answer's tag names the row of the question holding it, which is how a later drop can find
  // the join it has to undo.
  EXPECT_EQ(b.lLeft[1].tag.get(), "0");
  EXPECT_EQ(fakes.toolkit.clearCount(b.window), 1);

  // On to answer 3: answer 2 is free again, in the colour it started with; the cross.
  drop(b.lRight[0], b.lLeft[2]);
  EXPECT_EQ(b.lLeft[1].backColor.get(), velmor::kFreeAnswerColour);
  EXPECT_EQ(b.lLeft[1].tag.get(), "-1");
  EXPECT_EQ(b.lJoin[0].tag.get(), "0:2");
  EXPECT_EQ(b.lJoin[0].y1.get(), 150 + 20);
  EXPECT_EQ(b.LblScore[0].caption.get(), kCross);

  // Question 2 takes answer 3 from question 1.
  drop(b.lRight[1], b.lLeft[2]);
  // An answer can be held by one question at a time. The loser gives up its line, border and
  // verdict, and the verdict becomes empty, not a cross, until the next "answer".
  EXPECT_EQ(b.lJoin[0].tag.get(), "none");
  EXPECT_FALSE(b.lJoin[0].visible.get());
  EXPECT_EQ(b.lRight[0].borderStyle.get(), ui::BorderStyle::None);
  EXPECT_EQ(b.LblScore[0].caption.get(), "");
  EXPECT_EQ(b.lLeft[2].backColor.get(), velmor::RowColour(1));
  EXPECT_EQ(b.lLeft[2].tag.get(), "1");
  EXPECT_EQ(b.lJoin[1].borderColor.get(), velmor::RowColour(1));
  EXPECT_EQ(b.LblScore[1].caption.get(), kCheckMark);

  // Dropped again on the answer it holds: the same state.
  drop(b.lRight[1], b.lLeft[2]);
  EXPECT_EQ(b.lJoin[1].tag.get(), "1:2");
  EXPECT_EQ(b.lLeft[2].tag.get(), "1");
  EXPECT_TRUE(b.lJoin[1].visible.get());

  // The verdicts: question 1 and 3 are not joined.
  answer(b);
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCross, kCheckMark, kCross}));
}

TEST_F(ExerciseBoardTest, DraggingOverAnAnswerMarksItAndUnmarksOtherFreeOnes) {
  velmor::FrmSpecial& b = open(Page("_j_3", {"1", "2", "3"}, true));
  drop(b.lRight[0], b.lLeft[0]);  // answer 0 held, with the border it got
  ui::Raise(b.lLeft[1].onDragOver, b.lRight[1], 0, 0, ui::DragState::Over);
  EXPECT_EQ(b.lLeft[1].borderStyle.get(), ui::BorderStyle::FixedSingle);
  // Even the Leave state marks the answer it is raised on. The border of answer 1 goes because it
  // is free; answer 0 is held and keeps its border.
  ui::Raise(b.lLeft[2].onDragOver, b.lRight[1], 0, 0, ui::DragState::Leave);
  EXPECT_EQ(b.lLeft[1].borderStyle.get(), ui::BorderStyle::None);
  EXPECT_EQ(b.lLeft[2].borderStyle.get(), ui::BorderStyle::FixedSingle);
  EXPECT_EQ(b.lLeft[0].borderStyle.get(), ui::BorderStyle::FixedSingle);
  // A drop on the window's background changes nothing.
  EXPECT_TRUE(fakes.toolkit.drag(b.lRight[1], nullptr, 300, 400));
  EXPECT_EQ(b.lJoin[1].tag.get(), "none");
}

TEST_F(ExerciseBoardTest, TrueFalseRowsAreStatementsWithToggleBoxes) {
  velmor::FrmSpecial& b = open(Page("_m_7", {"x:1", "1", "x:0", "x:2", "0", "", "2"}));
  ASSERT_EQ(b.rowCount(), 7);
  // With a colon, the part after it decides: "1" stays "1" and anything else tried here, even
  // "x:2", becomes "0". Without a colon the key is kept as written, so "2" and the empty key
  // survive.
  const std::vector<std::string> tags = {"1", "1", "0", "0", "0", "", "2"};
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(b.LblScore[r].tag.get(), tags[static_cast<std::size_t>(r)]);
    EXPECT_EQ(b.lLeft[r].top.get(), 48 + 49 * r);
    EXPECT_EQ(b.lRight[r].top.get(), 48 + 49 * r);
    EXPECT_EQ(b.LblScore[r].top.get(), r == 0 ? 56 : 48 + 49 * r);
    EXPECT_EQ(b.lLeft[r].left.get(), 50);
    EXPECT_EQ(b.lLeft[r].width.get(), 450);
    EXPECT_EQ(b.lLeft[r].alignment.get(), ui::Alignment::Right);
    EXPECT_EQ(b.lRight[r].left.get(), 513);
    EXPECT_EQ(b.lRight[r].width.get(), 30);
    EXPECT_EQ(b.lRight[r].caption.get(), kCross);
    EXPECT_EQ(b.lRight[r].fontName.get(), "Wingdings");
    EXPECT_EQ(b.lRight[r].dragMode.get(), ui::DragMode::Manual);
    EXPECT_EQ(b.lRight[r].backColor.get(), velmor::RowColour(r));
    // The blank added after shaping is part of the caption, so it counts when the statement is
    // measured for wrapping.
    EXPECT_EQ(b.lLeft[r].caption.get(), velmor::ShapeArabicAnsi("\xD3\xC4\xC7\xE1 " + std::to_string(r + 1)) + " ");
  }
  // All boxes left as the cross: the false statements (and the empty key) are right.
  answer(b);
  EXPECT_EQ(verdicts(b),
            (std::vector<std::string>{kCross, kCross, kCheckMark, kCheckMark, kCheckMark, kCheckMark, kCross}));
  // Toggling empties that row's verdict only; the check mark makes true right.
  ui::Raise(b.lRight[0].onClick);
  EXPECT_EQ(b.lRight[0].caption.get(), kCheckMark);
  EXPECT_EQ(b.LblScore[0].caption.get(), "");
  EXPECT_EQ(b.LblScore[1].caption.get(), kCross);
  ui::Raise(b.lRight[4].onClick);
  // The key "2" matches neither state of the box: this row had the cross as its verdict before the
  // toggle and gets it again after.
  ui::Raise(b.lRight[6].onClick);
  answer(b);
  EXPECT_EQ(verdicts(b),
            (std::vector<std::string>{kCheckMark, kCross, kCheckMark, kCheckMark, kCross, kCheckMark, kCross}));
  ui::Raise(b.lRight[0].onClick);
  EXPECT_EQ(b.lRight[0].caption.get(), kCross);
  // Drags mean nothing on this board.
  ui::Raise(b.lLeft[1].onDragOver, b.lLeft[0], 0, 0, ui::DragState::Enter);
  EXPECT_EQ(b.lLeft[1].borderStyle.get(), ui::BorderStyle::None);
}

TEST_F(ExerciseBoardTest, ALongStatementWrapsOntoTwoLines) {
  // Eight pixels a byte: ten words of six letters and their blanks, 70 bytes shaped.
  const std::string word = "\xDF\xCA\xC7\xC8\xE5\xE3";
  std::string statement;
  for (int i = 0; i < 10; ++i) statement += (i ? " " : "") + word;
  velmor::FrmSpecial& b = open(Page("_m_2", {"1", "0"}, false, statement));
  const std::string caption = velmor::ShapeArabicAnsi(statement) + " ";
  // At eight pixels a byte the caption takes 70 * 8 = 560 pixels against a label 450 wide, so one
  // line cannot hold it.
  ASSERT_GT(b.window.textWidth(caption), 450);
  const std::string wrapped = b.lLeft[0].caption;
  const std::size_t crlf = wrapped.find("\r\n");
  ASSERT_NE(crlf, std::string::npos);
  const std::string first = wrapped.substr(0, crlf);
  const std::string second = wrapped.substr(crlf + 2);
  // The first line is the caption's right end, as short as fits; then the rest and four blanks.
  EXPECT_LT(b.window.textWidth(first), 450);
  EXPECT_GE(b.window.textWidth(first.substr(0) + " " + word), 450 - 8 * 7);
  EXPECT_EQ(second.substr(second.size() - 4), "    ");
  // Putting the lower part back in front of the upper one must give the whole caption: the break
  // may not drop or double a byte.
  EXPECT_EQ(second.substr(0, second.size() - 4) + first, caption);
  EXPECT_EQ(b.lLeft[0].height.get(), 82);
  EXPECT_EQ(b.lRight[0].height.get(), 41);
  // The toggle box stays 41 high, but its next row moves down with the statement, to 48 + 82 + 8 =
  // 138, so each box remains level with its own text.
  EXPECT_EQ(b.lLeft[1].top.get(), 48 + 82 + 8);
  EXPECT_EQ(b.lRight[1].top.get(), 48 + 82 + 8);
}

TEST_F(ExerciseBoardTest, AWrappedStatementIsTwoOfItsFontsLinesHighWhereTheyAreTaller) {
  // The card's font draws a line 50 pixels high: two rows of 41 would cut
  // the second line's dots.
  fakes.toolkit.setTextHeight(50);
  std::string statement;
  for (int i = 0; i < 10; ++i) statement += (i ? " " : "") + std::string("\xDF\xCA\xC7\xC8\xE5\xE3");
  velmor::FrmSpecial& b = open(Page("_m_2", {"1", "0"}, false, statement));
  ASSERT_NE(b.lLeft[0].caption.get().find("\r\n"), std::string::npos);
  // The height is the larger of two rows, 82, and two lines of the font, 100; the next statement
  // then starts at 156.
  EXPECT_EQ(b.lLeft[0].height.get(), 100);
  EXPECT_EQ(b.lLeft[1].top.get(), 48 + 100 + 8);
}

TEST_F(ExerciseBoardTest, TheWrapStepsAreSharedByAllStatements) {
  // 60 one-letter words: 120 bytes shaped with the blank after them, 32 steps
  // each to fit. Nine statements take 288 steps; the tenth runs out at 300,
  // the eleventh gets its one step: both keep their line, doubled in height.
  std::string statement;
  for (int i = 0; i < 60; ++i) statement += (i ? " " : "") + std::string("\xC8");
  velmor::FrmSpecial& b = open(Page("_m_11", std::vector<std::string>(11, "1"), false, statement));
  // The step count rests on this length. 120 bytes are 960 pixels, and each step takes off one
  // letter and its blank, 16 pixels; after 32 steps 56 bytes are left, 448 pixels, the first width
  // below 450.
  ASSERT_EQ(velmor::ShapeArabicAnsi(statement).size() + 1, 120u);
  for (int r = 0; r < 11; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(b.lLeft[r].caption.get().find("\r\n") != std::string::npos, r < 9);
    // The height is doubled because the text is too wide, whether or not a break was found, so the
    // rows without one are just as high.
    EXPECT_EQ(b.lLeft[r].height.get(), 82);
  }
}

TEST_F(ExerciseBoardTest, OrderingRowsAreSwappedIntoPlace) {
  // Each key is the place its row belongs in, counted from 1. The keys run 3, 1, 2, so no row
  // starts out right.
  velmor::FrmSpecial& b = open(Page("_c_3", {"3", "1", "2"}));
  ASSERT_EQ(b.rowCount(), 3);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(b.lLeft[r].top.get(), 48 + 49 * r);
    EXPECT_EQ(b.LblScore[r].top.get(), r == 0 ? 56 : 64 + 49 * r);
    EXPECT_FALSE(b.lRight[r].visible.get());
    EXPECT_EQ(b.lLeft[r].width.get(), 393);
    EXPECT_EQ(b.lLeft[r].left.get(), 64);
    EXPECT_EQ(b.lLeft[r].dragMode.get(), ui::DragMode::Automatic);
    EXPECT_EQ(b.lLeft[r].backStyle.get(), ui::BackStyle::Transparent);
  }
  const std::string row1 = b.lLeft[0].caption;
  answer(b);
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCross, kCross, kCross}));
  // A swap exchanges the captions and the keys together while the labels stay where they are: the
  // keys become 1, 3, 2. The next swap, of rows 1 and 2, makes them 1, 2, 3.
  drop(b.lLeft[0], b.lLeft[1]);
  EXPECT_EQ(b.lLeft[1].caption.get(), row1);
  EXPECT_EQ(b.LblScore[0].tag.get(), "1");
  EXPECT_EQ(b.LblScore[1].tag.get(), "3");
  EXPECT_EQ(b.LblScore[2].tag.get(), "2");
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCross, kCross, kCross}));  // until the next "answer"
  answer(b);
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCheckMark, kCross, kCross}));
  drop(b.lLeft[1], b.lLeft[2]);
  // With its capital letter the command is ignored, so the old verdicts stay although all rows are
  // now in place.
  fakes.toolkit.sendCommand(b.Flash2, "Answer", "");
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCheckMark, kCross, kCross}));
  answer(b);
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCheckMark, kCheckMark, kCheckMark}));
  // Clicks mean nothing on this board.
  ui::Raise(b.lRight[0].onClick);
  EXPECT_EQ(b.lRight[0].caption.get(), "");
}

TEST_F(ExerciseBoardTest, OrderingKeysAreComparedAsWritten) {
  velmor::FrmSpecial& b = open(Page("_c_3", {"01", "x:1", "3"}));
  answer(b);
  // The key is compared as text with the row's place: "01" is not "1". The second key is cut to
  // "1" at its colon but stands in place 2, so it is wrong too.
  EXPECT_EQ(verdicts(b), (std::vector<std::string>{kCross, kCross, kCheckMark}));
  EXPECT_EQ(b.LblScore[1].tag.get(), "1");
}

TEST_F(ExerciseBoardTest, ABoardWithoutAnExerciseShowsNoRowsAndJudgesNothing) {
  // Three ways to have no rows: a target that names no exercise, a count of zero and a negative
  // count. The anchors present on the page do not bring rows back.
  for (const std::string target : {"page.htm", "_j_0", "_m_-2"}) {
    SCOPED_TRACE(target);
    velmor::FrmSpecial& b = open(Page(target, {"1", "2"}, true));
    EXPECT_EQ(b.rowCount(), 0);
    EXPECT_FALSE(b.lRight[0].visible.get());
    EXPECT_FALSE(b.lLeft[0].visible.get());
    EXPECT_FALSE(b.LblScore[0].visible.get());
    answer(b);
    EXPECT_EQ(b.LblScore[0].caption.get(), "");
    // Without this the next pass would get the board already loaded, not one built from its own
    // page.
    program.FrmSpecial.unload();
  }
}

TEST_F(ExerciseBoardTest, RowsThatRunPastTheLowerEdgeMakeTheBoardTaller) {
  velmor::FrmSpecial& b = open(Page("_j_14", std::vector<std::string>(14, "1"), true));
  ASSERT_EQ(b.rowCount(), 14);
  // Answers have the larger step, so the last of them sets the lower edge: 48 + 51 * 13 + 41 = 752
  // pixels, well past the designed 483.
  const int bottom = b.lLeft[13].top + b.lLeft[13].height;  // 48 + 51 * 13 + 41
  EXPECT_GE(b.window.height.get(), bottom * 15);
  // The background picture is measured in pixels and the window in fifteenths, and they must grow
  // together or the added part would be left uncovered.
  EXPECT_EQ(b.Image1.height.get() * 15, b.window.height.get());
  // Moved up as far as the screen needs, never above its top.
  const int screen = fakes.display.screenHeightPixels() * 15;
  EXPECT_EQ(b.window.top.get(), std::max(0, std::min(880, screen - b.window.height.get())));
  EXPECT_LT(b.window.top.get(), 880);
}

// The eighth answer ends at 48 + 51 * 7 + 41 = 446 pixels, inside the designed 483. A ninth would
// end at 497, so this is the largest matching board that keeps its size.
TEST_F(ExerciseBoardTest, EightRowsFitTheDesignedBoard) {
  velmor::FrmSpecial& b = open(Page("_j_8", std::vector<std::string>(8, "1"), true));
  EXPECT_EQ(b.window.height.get(), 7245);
  EXPECT_EQ(b.window.top.get(), 880);
}

TEST_F(ExerciseBoardTest, AnExerciseLinkOfThePageOpensTheBoard) {
  writePage(Page("_j_2", {"1", "2"}, true));
  program.Form1->fNameFactory("_m_");  // a word name, not an exercise link
  EXPECT_EQ(program.ExerciseBoardOpenings, 0);
  int shown = 0;
  // Comparing addresses makes sure that the window shown is the board's own; another modal window
  // would leave the count at 0.
  fakes.toolkit.onModal = [&](ui::Window& w) { shown += &w == &program.FrmSpecial->window; };
  // A number after the kind is what makes the name an exercise link, and the kind's letter may be
  // a capital.
  program.Form1->fNameFactory("_J_2");
  EXPECT_EQ(program.ExerciseBoardOpenings, 1);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace quenlory::testing
