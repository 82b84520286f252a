// A window manager on the test's X screen, and the close it gives every
// framed or frameless window: Alt+F4, as a learner presses it.
#pragma once

#include <QWidget>

namespace quenlory::testing {

class WindowManager {
 public:
  // Starts openbox on $DISPLAY and waits until it manages the screen.
  // Without openbox the close below is sent as openbox sends it.
  WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  ~WindowManager();

  bool running() const { return pid_ > 0; }

  // Alt+F4 on the window: the window manager asks it to close
  // (WM_DELETE_WINDOW). False when the request could not be made.
  bool closeWindow(QWidget& window);

 private:
  int pid_ = -1;
};

}  // namespace quenlory::testing
