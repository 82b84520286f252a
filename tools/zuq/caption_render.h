// Draws a shaped caption as the window layer shows it: font code k as the course
// font's U+F000 + k (space U+0020), laid out left to right by glyph advances.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::zuq {

// An 8-bit grey image, white paper and black ink.
class GrayImage {
 public:
  GrayImage(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // Darkens one pixel by `coverage` (0 none, 255 full); outside is ignored.
  void ink(int x, int y, std::uint8_t coverage);
  // False with `error` set when the file cannot be written.
  bool writePng(const std::string& path, std::string& error) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// A glyph and its origin, in pixels from the left edge and baseline (y downwards).
struct PlacedGlyph {
  unsigned glyph;
  double x;
  double y;
};

class FontFace {
 public:
  // Null with `error` set when the file is no font FreeType can read.
  static std::unique_ptr<FontFace> Open(const std::string& path, double pixelSize, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  unsigned glyphOfChar(char32_t c) const;  // 0 (.notdef) when the font lacks it
  double advance(unsigned glyph) const;    // pixels
  int ascender() const;                    // pixels above the baseline
  int descender() const;                   // pixels below it, positive
  void draw(GrayImage& image, const PlacedGlyph& g, int baseline) const;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The character a course font draws for font code k.
char32_t CourseFontChar(unsigned char code);

// A course font's glyphs for a string of font codes from x = 0, and the total advance.
std::vector<PlacedGlyph> LayOutCourseCodes(const FontFace& font, std::string_view codes, double& width);

// Points at 96 pixels to the inch, the course's screen setting.
double PixelsOfPoints(double points);

}  // namespace quenlory::zuq
