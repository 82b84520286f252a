// The calls a run makes on the companion's settings store, the program
// launcher and the display, in one list in the order they came, each with
// what the window layer had done by then. The services themselves are the
// fakes', which still record everything as usual.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/fake_platform.h"

namespace quenlory::testing {

struct JournalEntry {
  std::string call;                  // "save Visible=True", "start C:\...", "open C:\...", "display 800x600"
  std::size_t writesBefore = 0;      // property writes the window layer had logged by then
  std::vector<std::string> windows;  // which of Form1 ... Form5 existed then
  bool endRequested = false;
};

class ServiceJournal {
 public:
  explicit ServiceJournal(fake::FakeServices& fakes);
  ~ServiceJournal();
  ServiceJournal(const ServiceJournal&) = delete;
  ServiceJournal& operator=(const ServiceJournal&) = delete;

  // The calls alone, in order.
  std::vector<std::string> calls() const;
  // The first entry with that call; nullptr when there is none.
  const JournalEntry* find(const std::string& call) const;
  // Where in the window layer's log the first write of that property at or
  // after `from` lies; the log's length when there is none.
  std::size_t firstWrite(const std::string& window, const std::string& control, ui::Prop prop,
                         std::size_t from = 0) const;
  void clear() { entries_.clear(); }

  const std::vector<JournalEntry>& entries() const { return entries_; }

 private:
  class Settings;
  class Launcher;
  class Screen;
  void add(std::string call);

  fake::FakeServices& fakes_;
  std::vector<JournalEntry> entries_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Launcher> launcher_;
  std::unique_ptr<Screen> screen_;

 public:
  // The fakes, with the three services above going through the journal.
  platform::Platform platform;
};

class ServiceJournal::Settings final : public platform::UserSettingsStore {
 public:
  explicit Settings(ServiceJournal& j) : j_(j) {}
  bool saveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
    j_.add("save " + key + "=" + value);
    return j_.fakes_.userSettings.saveSetting(app, section, key, value);
  }
  std::optional<std::string> getSetting(const std::string& app, const std::string& section,
                                        const std::string& key) override {
    return j_.fakes_.userSettings.getSetting(app, section, key);
  }

 private:
  ServiceJournal& j_;
};

class ServiceJournal::Launcher final : public platform::ProcessLauncher {
 public:
  explicit Launcher(ServiceJournal& j) : j_(j) {}
  std::string programFolder() override { return j_.fakes_.processes.programFolder(); }
  bool startProgram(const std::string& path, platform::WindowStyle style) override {
    j_.add("start " + path);
    return j_.fakes_.processes.startProgram(path, style);
  }
  bool openDocument(const std::string& path, platform::WindowStyle style) override {
    j_.add("open " + path);
    return j_.fakes_.processes.openDocument(path, style);
  }
  bool openFolder(const std::string& path, platform::WindowStyle style) override {
    j_.add("folder " + path);
    return j_.fakes_.processes.openFolder(path, style);
  }
  std::string ownProcess() override { return j_.fakes_.processes.ownProcess(); }
  bool processRunning(const std::string& process) override { return j_.fakes_.processes.processRunning(process); }
  std::string startingProcess() override { return j_.fakes_.processes.startingProcess(); }

 private:
  ServiceJournal& j_;
};

class ServiceJournal::Screen final : public platform::Display {
 public:
  explicit Screen(ServiceJournal& j) : j_(j) {}
  int screenWidthPixels() override { return j_.fakes_.display.screenWidthPixels(); }
  int screenHeightPixels() override { return j_.fakes_.display.screenHeightPixels(); }
  bool enumDisplaySettings(int index, platform::DisplayModeRecord& mode) override {
    return j_.fakes_.display.enumDisplaySettings(index, mode);
  }
  long changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) override {
    j_.add("display " + std::to_string(mode.pixelWidth) + "x" + std::to_string(mode.pixelHeight));
    return j_.fakes_.display.changeDisplaySettings(mode, flags);
  }

 private:
  ServiceJournal& j_;
};

inline ServiceJournal::ServiceJournal(fake::FakeServices& fakes)
    : fakes_(fakes),
      settings_(std::make_unique<Settings>(*this)),
      launcher_(std::make_unique<Launcher>(*this)),
      screen_(std::make_unique<Screen>(*this)),
      platform{fakes.files, *launcher_, *settings_, fakes.http, *screen_, fakes.systemFolders, fakes.toolkit} {}

inline ServiceJournal::~ServiceJournal() = default;

inline void ServiceJournal::add(std::string call) {
  JournalEntry e{std::move(call), fakes_.toolkit.writes().size(), {}, fakes_.toolkit.endRequested()};
  for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5"})
    if (fakes_.toolkit.window(name) != nullptr) e.windows.emplace_back(name);
  entries_.push_back(std::move(e));
}

inline std::vector<std::string> ServiceJournal::calls() const {
  std::vector<std::string> out;
  for (const JournalEntry& e : entries_) out.push_back(e.call);
  return out;
}

inline const JournalEntry* ServiceJournal::find(const std::string& call) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const JournalEntry& e) { return e.call == call; });
  return it == entries_.end() ? nullptr : &*it;
}

inline std::size_t ServiceJournal::firstWrite(const std::string& window, const std::string& control, ui::Prop prop,
                                              std::size_t from) const {
  const auto& writes = fakes_.toolkit.writes();
  if (from >= writes.size()) return writes.size();
  auto it = std::find(writes.begin() + static_cast<std::ptrdiff_t>(from), writes.end(),
                      fake::PropertyWrite{window, control, prop});
  return static_cast<std::size_t>(it - writes.begin());
}

}  // namespace quenlory::testing
