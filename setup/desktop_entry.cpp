/*
 * Turns a course name, a program path and an optional picture path into the text of a desktop
 * entry. DesktopEntryText first quotes the program path as one Exec argument, then sends it and
 * the other texts through DesktopEntryValue, which refuses what a value cannot hold and escapes
 * the rest. The order matters, as a reader undoes the value escaping first and the quoting second.
 */
#include "setup/desktop_entry.h"

namespace quenlory::setup {

namespace {

// Well-formed UTF-8: each lead byte followed by the continuation bytes it
// announces, no overlong form, surrogate or code point past U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    // Narrowed below for the first continuation byte: E0 80 80 is refused as overlong because E0
    // needs at least A0, and ED A0 80, a surrogate, because ED allows at most 9F.
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // A lead cut off by the end is refused before the loop could read past it: E2 82 leaves 2
    // bytes, and E2 needs 3.
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> DesktopEntryValue(std::string_view text) {
  if (!IsUtf8(text)) return std::nullopt;
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\t': value += "\\t"; break;
      case '\r': value += "\\r"; break;
      case ' ': value += (i == 0 || i + 1 == text.size()) ? "\\s" : " "; break;
      default:
        // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative
        // and be taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
        value += c;
    }
  }
  return value;
}

std::string QuotedExecArgument(std::string_view argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    // A path /a$b becomes "/a\$b" here, and DesktopEntryValue then doubles that backslash.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  return quoted + "\"";
}

std::optional<std::string> DesktopEntryText(const Launcher& launcher) {
  const std::optional<std::string> name = DesktopEntryValue(launcher.name);
  const std::optional<std::string> exec = DesktopEntryValue(QuotedExecArgument(launcher.program));
  if (!name || name->empty() || !exec) return std::nullopt;
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + *name +
                      "\nComment=Arabic for speakers of other languages\nExec=" + *exec + "\n";
  // A picture whose path no value can hold is left out; the entry still starts the course.
  if (launcher.icon)
    if (const std::optional<std::string> icon = DesktopEntryValue(*launcher.icon)) entry += "Icon=" + *icon + "\n";
  return entry + "Terminal=false\nCategories=Education;Languages;\n";
}

}  // namespace quenlory::setup
