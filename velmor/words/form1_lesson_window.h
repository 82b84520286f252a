// Form1, the lesson window: page browser, lesson titles, page strip, toolbar movie
// and word-card panel. Declared below the shell because the words module defines
// part of it: design, events and toolbar in velmor/shell/form1_lesson_window.cpp,
// the links in form1_page_links.cpp, the card loader in word_card.cpp. The shell's
// part reaches the shell through the Session.
#pragma once

#include <string>
#include <vector>

#include "platform/api/ui/window.h"
#include "velmor/words/card_captions.h"

namespace quenlory::velmor {

struct Session;

inline constexpr int kPageStripButtons = 29;
// Where the lesson titles end on the right, in twips: 120 short of the toolbar.
inline constexpr int kTitleRight = 7080;

class Form1 {
 public:
  explicit Form1(Session& program);
  void load();
  void unload();

  ui::Window window;
  ui::Picture& Image2;                    // frame behind a page with the word card
  ui::Picture& Image3;                    // frame behind a wide page
  ui::Browser& WB1;                       // the page
  ui::Movie& F1;                          // the toolbar
  ui::ControlArray<ui::Label> Label15;    // tool tips over the toolbar
  ui::Label& lblTitle;                    // Arabic lesson title
  ui::Label& lblTitleEnglish;             // the lesson title in the chosen language
  ui::ControlArray<ui::Label> lblLesson;  // the page strip, 1 to 29
  ui::Label& lblStatus;                   // status text; while it is not empty the toolbar is busy
  ui::Label& Label9;                      // link information

  // The word-card panel.
  ui::Picture& img9;                    // frame behind the card
  ui::Label& Label1;                    // card heading
  ui::Label& Label2;                    // headword
  ui::ControlArray<ui::Label> Label14;  // fixed row names
  ui::Label& Label6;                    // row captions
  ui::Label& Label7;
  ui::Label& Label8;
  ui::Label& Label10;
  ui::Label& Label3;  // row values
  ui::Label& Label4;
  ui::Label& Label5;
  ui::Label& Label11;
  ui::Label& Label12;   // definition heading
  ui::Label& Label13;   // definition text
  ui::Picture& Image1;  // the word's picture

  ui::Timer& Timer1;  // BeginExit starts it; it runs ExitProgram
  ui::Timer& Timer2;  // blinks the current page button
  ui::Browser& WB5;   // prints pages, off-screen
  ui::SoundPlayer& mp1;

  // The controls the page kind shows or hides together.
  std::vector<ui::Control*> WordCardPanel();
  // Empties the card's values and picture and sets its row captions for a new page.
  void ResetWordCard();

  // The word card's loader, in velmor/words/word_card.cpp.
  // Rows 2 to 4's captions, the Arabic and the English ones together.
  void ShowRowCaptions(const card_captions::RowCaptions& captions);
  // Empties the headword, the rows' values and the definition.
  void ClearCardValues();
  // Loads a word's picture, sound and card, or shows a sentence's translation in
  // Form5. NoSound: no sound; NoRemovePicture: what is shown stays until replaced.
  void ImportFiles(const std::string& fName, const bool& NoSound, const bool& NoRemovePicture);

  // Events, in form1_lesson_window.cpp.
  void F1_FSCommand(const std::string& command);
  void lblLesson_Click(int index);
  void Timer1_Timer();
  void Timer2_Timer();
  void Label9_Click();
  void WB1_DownloadComplete();
  void WB5_DownloadComplete();

  // The page links, in velmor/words/form1_page_links.cpp.
  void WB1_BeforeNavigate2(const std::string& url, bool& cancel);
  // A link the page browser did not follow: the exercise board, a word pair or a
  // word. Always returns empty.
  std::string fNameFactory(const std::string& fName);

 private:
  void design();
  void designWordCard();
  void wireEvents();

  Session& program_;
};

}  // namespace quenlory::velmor
