/*
 * Turns caption bytes into Unicode text according to the font they are meant for. CaptionToQString
 * settles the kind of font once and then maps byte by byte. CaptionToDisplayText splits the
 * caption at its line ends first and sends each line through that mapping.
 */
#include "platform/qt/caption_text.h"

#include "common/codepage.h"
#include "common/text.h"

namespace quenlory::qt {
namespace {

// The two Wingdings symbols the programs use, and their Unicode look-alikes.
char32_t WingdingsToUnicode(unsigned char code) {
  switch (code) {
    case 251: return U'\u2718';  // heavy ballot x
    case 252: return U'\u2714';  // heavy check mark
    default: return code;
  }
}

void Append(QString& s, char32_t c) { s.append(QString::fromUcs4(&c, 1)); }

}  // namespace

bool IsCourseFont(const std::string& fontName) {
  // "a01" to "a08", in any letter case; nothing else begins like that.
  return fontName.size() == 3 && (fontName[0] == 'a' || fontName[0] == 'A') && fontName[1] == '0' &&
         fontName[2] >= '1' && fontName[2] <= '8';
}

QString CaptionToQString(const std::string& caption, const std::string& fontName) {
  QString s;
  s.reserve(static_cast<qsizetype>(caption.size()));
  const bool course = IsCourseFont(fontName);
  const bool wingdings = common::EqualsNoCase(fontName, "Wingdings");
  for (const char ch : caption) {
    // Where char is signed, code 252 would arrive as -4; the cast restores the value that the
    // mappings expect.
    const auto byte = static_cast<unsigned char>(ch);
    // In a course font byte 0x41 becomes U+F041, while a space stays U+0020.
    if (course)
      Append(s, byte == ' ' ? U' ' : static_cast<char32_t>(kCourseFontCodeBase + byte));
    else if (wingdings)
      Append(s, WingdingsToUnicode(byte));
    else
      Append(s, common::Cp1256ToUnicode(byte));
  }
  return s;
}

QString CaptionToDisplayText(const std::string& caption, const std::string& fontName) {
  QString text;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = caption.find('\n', start);
    std::string line = caption.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The text after the last newline ends the result with no newline added, so "a\r\nb" gives
    // "a\nb" and an empty caption gives an empty text.
    if (end == std::string::npos) {
      text += CaptionToQString(line, fontName);
      return text;
    }
    // Only a CR directly before the LF is part of the line end; one elsewhere is converted like
    // other bytes.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += CaptionToQString(line, fontName);
    // The newline is added after the conversion because a course font would turn byte 10 into the
    // glyph code U+F00A.
    text += QChar('\n');
    start = end + 1;
  }
}

}  // namespace quenlory::qt
