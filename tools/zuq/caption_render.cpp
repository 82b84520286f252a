/*
 * Turns font codes into a grey picture with FreeType and saves it with libpng. Open loads a face
 * at a pixel size, LayOutCourseCodes maps codes to glyphs and sets them side by side, and draw
 * blends each glyph into a GrayImage, which writePng stores. Positions stay fractional until a
 * glyph is drawn, so rounding does not add up along the line.
 */
#include "tools/zuq/caption_render.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace quenlory::zuq {

// A side below 1 becomes 1, so an empty caption still gives a valid image. All pixels start at
// 255, white.
GrayImage::GrayImage(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 255) {}

void GrayImage::ink(int x, int y, std::uint8_t coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  auto& p = pixels_[static_cast<std::size_t>(y * width_ + x)];
  // Multiplies the brightness that is left, so overlapping glyphs darken without wrapping round.
  // Coverage 128 takes 255 to 127, and a second time to 63.
  p = static_cast<std::uint8_t>(p * (255 - coverage) / 255);
}

bool GrayImage::writePng(const std::string& path, std::string& error) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back to this setjmp with a nonzero value, so any failed
  // call below ends in the else branch and cleanup still runs.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y)
      png_write_row(png, pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at closing, so a full disk can first show here.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) error = "cannot write " + path;
  return ok;
}

struct FontFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes first because it belongs to the library.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, double pixelSize, std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    error = "FreeType does not start";
    return nullptr;
  }
  if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0 || !FT_IS_SCALABLE(impl->face)) {
    error = path + " is not a font file";
    return nullptr;
  }
  // FreeType takes sizes in 64ths of a point, and at 72 dots to the inch a point is one pixel: 27
  // pixels become 1728.
  const auto size = static_cast<FT_F26Dot6>(std::lround(std::clamp(pixelSize, 1.0, 16384.0) * 64));
  if (FT_Set_Char_Size(impl->face, 0, size, 72, 72) != 0) {
    error = "cannot scale " + path;
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

unsigned FontFace::glyphOfChar(char32_t c) const { return FT_Get_Char_Index(impl_->face, c); }

// Loading without hinting keeps the fractional width, and draw loads the same way so that shapes
// and spacing agree. A glyph that cannot be loaded takes no room.
double FontFace::advance(unsigned glyph) const {
  if (FT_Load_Glyph(impl_->face, glyph, FT_LOAD_NO_HINTING) != 0) return 0;
  return static_cast<double>(impl_->face->glyph->advance.x) / 64.0;
}

int FontFace::ascender() const { return static_cast<int>(impl_->face->size->metrics.ascender / 64); }
// FreeType gives the descender as negative below the baseline, hence the minus sign.
int FontFace::descender() const { return static_cast<int>(-impl_->face->size->metrics.descender / 64); }

void FontFace::draw(GrayImage& image, const PlacedGlyph& g, int baseline) const {
  FT_Face face = impl_->face;
  if (FT_Load_Glyph(face, g.glyph, FT_LOAD_NO_HINTING) != 0) return;
  // The fraction of x moves the outline before it is rendered and the whole part picks the column:
  // x = 10.25 shifts by 16 64ths and starts from column 10.
  FT_Vector shift{static_cast<FT_Pos>(std::lround((g.x - std::floor(g.x)) * 64)), 0};
  if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Translate(&face->glyph->outline, shift.x, 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int left = static_cast<int>(std::floor(g.x)) + face->glyph->bitmap_left;
  // bitmap_top counts upwards from the baseline while rows count downwards, so it is subtracted:
  // baseline 30 and bitmap_top 20 start at row 10.
  const int top = baseline + static_cast<int>(std::lround(g.y)) - face->glyph->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row)
    for (unsigned col = 0; col < bitmap.width; ++col)
      image.ink(left + static_cast<int>(col), top + static_cast<int>(row),
                bitmap.buffer[static_cast<long>(row) * bitmap.pitch + col]);
}

// Code 0x44 becomes U+F044; the space alone keeps its ordinary character.
char32_t CourseFontChar(unsigned char code) { return code == ' ' ? U' ' : static_cast<char32_t>(0xF000 + code); }

std::vector<PlacedGlyph> LayOutCourseCodes(const FontFace& font, std::string_view codes, double& width) {
  std::vector<PlacedGlyph> glyphs;
  double x = 0;
  for (char c : codes) {
    // The cast to unsigned char matters where char is signed: 0xEB would otherwise be negative
    // instead of giving U+F0EB. A code the font lacks yields glyph 0, which is still placed and
    // advances x.
    const unsigned glyph = font.glyphOfChar(CourseFontChar(static_cast<unsigned char>(c)));
    glyphs.push_back({glyph, x, 0});
    x += font.advance(glyph);
  }
  width = x;
  return glyphs;
}

// For example, 20.25 points are 27 pixels.
double PixelsOfPoints(double points) { return points * 96.0 / 72.0; }

}  // namespace quenlory::zuq
