// zuq shape and zuq render: an Arabic caption as the courseware's font codes, and drawn in a course font.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "common/codepage.h"
#include "tools/zuq/caption_render.h"
#include "tools/zuq/command.h"
#include "tools/zuq/zuq_text.h"
#include "velmor/arabic/shaping.h"

namespace quenlory::zuq {

namespace {

// The words before TEXT: --ansi and --hex, in any order.
struct TextOptions {
  bool ansi = false;
  bool hex = false;
};

// Pairs hex digits into bytes, with `high` holding the first digit of a pair and -1 meaning none
// is waiting. "4a" sets `high` to 4, then appends 4 * 16 + 10 = 74, the byte 0x4A. Empty text
// gives an empty string, not nullopt.
std::optional<std::string> BytesOfHex(const std::string& text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    // Spaces are dropped wherever they stand, even inside a pair, so "4 a" reads the same as "4a".
    if (c == ' ') continue;
    int v;
    if (c >= '0' && c <= '9')
      v = c - '0';
    else if (c >= 'a' && c <= 'f')
      v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      v = c - 'A' + 10;
    else
      return std::nullopt;
    if (high < 0) {
      high = v;
    } else {
      bytes += static_cast<char>(high * 16 + v);
      high = -1;
    }
  }
  // A digit still waiting means an odd count, as in "4a b", and half a byte cannot be shaped.
  if (high >= 0) return std::nullopt;
  return bytes;
}

// The font codes of TEXT, or nullopt after a message on `err`.
std::optional<std::string> ShapedText(const TextOptions& o, const std::string& text, std::ostream& err) {
  std::string bytes = text;
  // --hex is tested first, so with both options the bytes are used as given and --ansi only
  // chooses the shaping function below.
  if (o.hex) {
    auto parsed = BytesOfHex(text);
    if (!parsed) {
      err << "zuq: '" << text << "' is not hex pairs\n";
      return std::nullopt;
    }
    bytes = *parsed;
  } else if (o.ansi) {
    // The command line gives UTF-8, while the Arabic text is shaped as Windows-1256 bytes.
    bytes = common::Utf8ToCp1256(text, ' ');
  }
  return o.ansi ? velmor::ShapeArabicAnsi(bytes) : velmor::ShapeArabic(bytes);
}

// Takes the text options off the front of `args`; false on an unknown one.
bool TakeTextOptions(std::vector<std::string>& args, TextOptions& o) {
  // Stops at the first word without a leading "--", so what remains in `args` is positional.
  // Options read before an unknown one have already been erased when this returns false.
  while (!args.empty() && args.front().starts_with("--")) {
    if (args.front() == "--ansi")
      o.ansi = true;
    else if (args.front() == "--hex")
      o.hex = true;
    else
      return false;
    args.erase(args.begin());
  }
  return true;
}

// Works on a copy of the arguments because TakeTextOptions erases from the vector. A hex fault has
// already been printed by ShapedText, so only the exit code is added here.
int Shape(CommandContext& c) {
  TextOptions o;
  std::vector<std::string> args = c.args;
  if (!TakeTextOptions(args, o) || args.size() != 1) {
    c.err << "usage: zuq shape [--ansi] [--hex] TEXT\n";
    return kUsage;
  }
  const auto codes = ShapedText(o, args[0], c.err);
  if (!codes) return kUsage;
  c.out << DecimalCodes(*codes) << "\n";
  return kOk;
}

constexpr const char* kRenderUsage = "usage: zuq render --font NAME --size PT [--ansi] [--hex] TEXT OUT.png\n";

// Checks the words, the size, the font and the text in that order, and touches the output file
// only once the image is drawn.
int Render(CommandContext& c) {
  std::vector<std::string> args = c.args;
  std::string fontName;
  std::string sizeText;
  TextOptions o;
  // --font and --size come before --ansi and --hex, in either order, and a repeated one replaces
  // the earlier value. A trailing "--font" without a value stays in `args` and ends in the usage
  // message.
  while (args.size() >= 2 && (args[0] == "--font" || args[0] == "--size")) {
    (args[0] == "--font" ? fontName : sizeText) = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (fontName.empty() || sizeText.empty() || !TakeTextOptions(args, o) || args.size() != 2) {
    c.err << kRenderUsage;
    return kUsage;
  }
  char* end = nullptr;
  const double points = std::strtod(sizeText.c_str(), &end);
  // Refuses text with no number at its start, text with something after the number ("12pt"), and
  // sizes out of range. The range is written as a negated test so that "nan", which strtod
  // accepts, fails too; 0 itself is refused.
  if (end == sizeText.c_str() || *end != '\0' || !(points > 0 && points <= 500)) {
    c.err << "zuq: the size must be a number of points from 0 to 500\n";
    return kUsage;
  }
  const std::string path = FontPath(fontName);
  if (path.empty()) {
    c.err << "zuq: no font file or course font named " << fontName << "\n";
    return kFailed;
  }
  std::string error;
  const auto font = FontFace::Open(path, PixelsOfPoints(points), error);
  if (!font) {
    c.err << "zuq: " << error << "\n";
    return kFailed;
  }
  const auto codes = ShapedText(o, args[0], c.err);
  if (!codes) return kUsage;

  double width = 0;
  const auto glyphs = LayOutCourseCodes(*font, *codes, width);
  // A quarter of the ascender, but at least 4 pixels: an ascender of 40 gives 10, one of 10 gives
  // 4.
  const int margin = std::max(4, font->ascender() / 4);
  constexpr int kLargest = 20000;
  // The text width is rounded up before the two margins are added, so a width of 100.2 with a
  // margin of 10 makes an image 121 pixels wide. The cap bounds the width that a very long TEXT
  // can ask for.
  GrayImage image(std::min(kLargest, static_cast<int>(std::ceil(width)) + 2 * margin),
                  font->ascender() + font->descender() + 2 * margin);
  const int baseline = margin + font->ascender();
  // Layout positions start without a margin, so x is shifted here; y is passed on as it is because
  // `baseline` already includes the margin.
  for (const auto& g : glyphs) font->draw(image, {g.glyph, g.x + margin, g.y}, baseline);
  if (!image.writePng(args[1], error)) {
    c.err << "zuq: " << error << "\n";
    return kFailed;
  }
  return kOk;
}

}  // namespace

std::vector<Command> ShapeCommands() {
  return {
      {{"shape"},
       "[--ansi] [--hex] TEXT",
       "the font codes of the shaped TEXT, left to right (TEXT is keyboard keys; with --ansi UTF-8 Arabic; with --hex "
       "the bytes as hex pairs)",
       Shape,
       1,
       3},
      {{"render"},
       "--font NAME --size PT [--ansi] [--hex] TEXT OUT.png",
       "draws the shaped TEXT in a course font (a01 ... a08, or a font file) into a PNG file",
       Render,
       6,
       8},
  };
}

}  // namespace quenlory::zuq
