// Starting other programs and documents. Nothing started is waited for.
#pragma once

#include <string>

namespace quenlory::platform {

// The Windows window styles a program may be started with. On the Linux
// desktop the style is a hint only: a window manager decides.
enum class WindowStyle { Hidden, Normal, Minimized, MinimizedNoFocus, Maximized };

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // The running program's own folder as a Windows path, without a final
  // backslash unless it is a drive root ("C:\Quenlory", "Z:\").
  virtual std::string programFolder() = 0;
  // Starts a program file (an executable, or a ".bat" file run by the shell)
  // with no arguments; false when it cannot be started.
  virtual bool startProgram(const std::string& path, WindowStyle style) = 0;
  // Opens a document with the desktop's default program for its type;
  // false when the desktop has none (or the document is not there).
  virtual bool openDocument(const std::string& path, WindowStyle style) = 0;
  // Opens a folder in the desktop's file manager (the programs' "explorer.exe").
  virtual bool openFolder(const std::string& path, WindowStyle style) = 0;
  // The running program's process as a text that names it and no later
  // process that happens to get the same number.
  virtual std::string ownProcess() = 0;
  // True while the process that ownProcess() named runs; false for a text
  // that names no process.
  virtual bool processRunning(const std::string& process) = 0;
  // The process that started this one with startProgram, as its own
  // ownProcess() named it; empty for a program started otherwise (by hand,
  // by the desktop).
  virtual std::string startingProcess() = 0;
};

}  // namespace quenlory::platform
