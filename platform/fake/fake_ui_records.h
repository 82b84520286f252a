// What the fake window layer records for tests; controls by displayName, ""
// for the window itself.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/api/ui/property.h"

namespace quenlory::fake {

struct ControlName {
  std::string window;
  std::string control;
  bool operator==(const ControlName&) const = default;
};

struct PropertyWrite {
  std::string window;
  std::string control;
  ui::Prop prop;
  bool operator==(const PropertyWrite&) const = default;
};

struct MessageBoxRecord {
  std::string text;
  std::string title;
  bool operator==(const MessageBoxRecord&) const = default;
};

enum class SoundAction : std::uint8_t { Open, Stop };

struct SoundCall {
  std::string window;
  std::string control;
  SoundAction action;
  std::string path;  // empty for Stop
  bool operator==(const SoundCall&) const = default;
};

// Readable failure messages in tests.
std::ostream& operator<<(std::ostream& out, const ControlName& n);
std::ostream& operator<<(std::ostream& out, const PropertyWrite& w);
std::ostream& operator<<(std::ostream& out, const MessageBoxRecord& m);
std::ostream& operator<<(std::ostream& out, const SoundCall& s);

}  // namespace quenlory::fake
