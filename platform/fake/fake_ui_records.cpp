/*
 * Prints recorded calls as short, call-like text for test failures. Property writes and sound
 * calls build on the ControlName form.
 */
#include "platform/fake/fake_ui_records.h"

namespace quenlory::fake {

std::ostream& operator<<(std::ostream& out, const ControlName& n) {
  return out << n.window << '.' << (n.control.empty() ? "(window)" : n.control);
}

std::ostream& operator<<(std::ostream& out, const PropertyWrite& w) {
  return out << ControlName{w.window, w.control} << '.' << ui::PropName(w.prop);
}

std::ostream& operator<<(std::ostream& out, const MessageBoxRecord& m) {
  return out << "MsgBox(\"" << m.text << "\", \"" << m.title << "\")";
}

// Open of a.wav on control c in window w prints w.c.open("a.wav"), Stop prints w.c.stop().
std::ostream& operator<<(std::ostream& out, const SoundCall& s) {
  out << ControlName{s.window, s.control} << (s.action == SoundAction::Open ? ".open(\"" : ".stop(");
  if (s.action == SoundAction::Open) out << s.path << '"';
  return out << ')';
}

}  // namespace quenlory::fake
