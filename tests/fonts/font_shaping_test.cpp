// Real Arabic words, shaped by the courseware into course font codes, against
// HarfBuzz shaping the same Unicode words in the font the course font was
// made from. The course font's .glyphs list names the source glyphs each code
// was copied from; HarfBuzz runs with only the features that choose the
// joining forms and the required ligatures (no contextual alternates, no
// optional ligatures), and both sides are compared in visual order.
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codepage.h"
#include "tests/support/arabic_words.h"
#include "tools/zuq/caption_render.h"
#include "velmor/arabic/shaping.h"

namespace quenlory::testing {
namespace {

using zuq::FontFace;

// Which glyphs of the source font a course font's codes were made from.
struct CourseFont {
  std::string name;
  std::string sourcePath;
  std::map<int, std::vector<std::string>> sources;  // font code -> glyphs, left to right
};

CourseFont ReadCourseFont(const std::string& name) {
  CourseFont font{name, {}, {}};
  std::ifstream in(std::string(FONTS_DIR) + "/" + name + ".glyphs");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    const std::string key = line.substr(0, tab);
    const std::string rest = line.substr(tab + 1);
    if (key == "source") {
      font.sourcePath = rest;
      continue;
    }
    std::istringstream names(rest);
    auto& glyphs = font.sources[std::stoi(key)];
    for (std::string g; names >> g;) glyphs.push_back(g);
  }
  return font;
}

// A glyph as the comparison sees it.
struct Seen {
  std::string name;
  bool mark;
  bool operator==(const Seen&) const = default;
};

// Amiri draws some forms in context-specific variants named after the form
// ("uni0644.init_LamAlfIsol"); the variant is the same form.
std::string FormOf(const std::string& glyphName) { return glyphName.substr(0, glyphName.find('_')); }

// Marks between two glyphs all sit on the same base: their order among
// themselves draws nothing different.
std::vector<Seen> SortMarkRuns(std::vector<Seen> glyphs) {
  for (auto it = glyphs.begin(); it != glyphs.end();) {
    auto end = std::find_if(it, glyphs.end(), [](const Seen& s) { return !s.mark; });
    std::sort(it, end, [](const Seen& a, const Seen& b) { return a.name < b.name; });
    it = end == glyphs.end() ? end : end + 1;
  }
  return glyphs;
}

std::string Describe(const std::vector<Seen>& glyphs) {
  std::string s;
  for (const auto& g : glyphs) s += (s.empty() ? "" : " ") + g.name;
  return s;
}

class HarfBuzzFont {
 public:
  explicit HarfBuzzFont(const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    face_ = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    font_ = hb_font_create(face_);
  }
  ~HarfBuzzFont() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
  }
  HarfBuzzFont(const HarfBuzzFont&) = delete;
  HarfBuzzFont& operator=(const HarfBuzzFont&) = delete;

  hb_font_t* font() const { return font_; }
  unsigned upem() const { return hb_face_get_upem(face_); }

  std::string nameOf(hb_codepoint_t glyph) const {
    char name[128];
    hb_font_get_glyph_name(font_, glyph, name, sizeof name);
    return name;
  }
  int advanceOf(const std::string& name) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_glyph_from_name(font_, name.c_str(), -1, &glyph)) return -1;
    return hb_font_get_glyph_h_advance(font_, glyph);
  }

  // The word shaped right to left; glyph infos and positions in visual order.
  struct Shaped {
    std::vector<hb_glyph_info_t> infos;
    std::vector<hb_glyph_position_t> positions;
  };
  Shaped shape(const std::string& utf8) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), -1, 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, hb_language_from_string("ar", -1));
    std::vector<hb_feature_t> features;
    for (const char* f : {"-calt", "-liga", "-dlig", "-clig", "-rclt"}) {
      hb_feature_t feature;
      hb_feature_from_string(f, -1, &feature);
      features.push_back(feature);
    }
    hb_shape(font_, buffer, features.data(), static_cast<unsigned>(features.size()));
    unsigned n = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &n);
    Shaped shaped{{infos, infos + n}, {positions, positions + n}};
    hb_buffer_destroy(buffer);
    return shaped;
  }

 private:
  hb_face_t* face_;
  hb_font_t* font_;
};

std::vector<Seen> HarfBuzzGlyphs(const HarfBuzzFont& hb, const std::string& word) {
  const auto shaped = hb.shape(word);
  std::vector<Seen> seen;
  for (std::size_t i = 0; i < shaped.infos.size(); ++i)
    seen.push_back({FormOf(hb.nameOf(shaped.infos[i].codepoint)), shaped.positions[i].x_advance == 0});
  return SortMarkRuns(seen);
}

std::vector<Seen> CourseGlyphs(const CourseFont& font, const FontFace& face, const std::string& codes) {
  std::vector<Seen> seen;
  for (char c : codes) {
    const auto code = static_cast<unsigned char>(c);
    const auto found = font.sources.find(code);
    if (found == font.sources.end() || face.glyphOfChar(zuq::CourseFontChar(code)) == 0) {
      seen.push_back({"<missing " + std::to_string(code) + ">", false});
      continue;
    }
    const bool mark = face.advance(face.glyphOfChar(zuq::CourseFontChar(code))) == 0 && code != ' ';
    for (const auto& g : found->second) seen.push_back({FormOf(g), mark});
  }
  return SortMarkRuns(seen);
}

std::string ShapeAnsi(const std::string& utf8) { return velmor::ShapeArabicAnsi(common::Utf8ToCp1256(utf8)); }

class CourseFontTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    font_ = ReadCourseFont(GetParam());
    ASSERT_FALSE(font_.sourcePath.empty()) << "no " << GetParam() << ".glyphs in " << FONTS_DIR;
    hb_ = std::make_unique<HarfBuzzFont>(font_.sourcePath);
    std::string error;
    // At one pixel per font unit the course font's advances are the source's.
    face_ = FontFace::Open(std::string(FONTS_DIR) + "/" + GetParam() + ".ttf", hb_->upem(), error);
    ASSERT_TRUE(face_) << error;
  }

  CourseFont font_;
  std::unique_ptr<HarfBuzzFont> hb_;
  std::unique_ptr<FontFace> face_;
};

TEST_P(CourseFontTest, DrawsEveryWordWithTheFormsHarfBuzzChooses) {
  for (const char* word : kArabicWords) {
    EXPECT_EQ(Describe(CourseGlyphs(font_, *face_, ShapeAnsi(word))), Describe(HarfBuzzGlyphs(*hb_, word)))
        << "word " << word;
  }
}

TEST_P(CourseFontTest, EveryCodeTheShaperEmitsHasItsSourceGlyphs) {
  // Every byte alone and the post-pass's own codes (172, 167, 203).
  std::string emitted;
  for (int c = 0; c < 256; ++c) emitted += velmor::ShapeArabic(std::string(1, static_cast<char>(c)));
  emitted += velmor::ShapeArabic("hQgHQoE") + velmor::ShapeArabic("adXx") + velmor::ShapeArabic("f~S");
  for (char c : emitted) {
    const auto code = static_cast<unsigned char>(c);
    if (code == ' ') continue;  // the space is the source's own, below
    SCOPED_TRACE(static_cast<int>(code));
    const unsigned glyph = face_->glyphOfChar(zuq::CourseFontChar(code));
    ASSERT_NE(glyph, 0u);
    ASSERT_TRUE(font_.sources.count(code));
    // A letter's advance is that of the glyphs it was made of; a mark has none.
    int sum = 0;
    for (const auto& g : font_.sources.at(code)) sum += hb_->advanceOf(g);
    const bool mark = hb_->advanceOf(font_.sources.at(code).front()) == 0;
    EXPECT_NEAR(face_->advance(glyph), mark ? 0 : sum, 1);
  }
  EXPECT_NE(face_->glyphOfChar(U' '), 0u);
  EXPECT_EQ(face_->glyphOfChar(U' '), face_->glyphOfChar(U'\uF020'));
}

INSTANTIATE_TEST_SUITE_P(CourseFonts, CourseFontTest, ::testing::Values("a01", "a02", "a03", "a04", "a05", "a08"));

// A few words drawn both ways, one above the other, for a person to look at.
TEST(CourseFontPairs, DrawsWordsInBothShapers) {
  std::filesystem::create_directories(PAIRS_DIR);
  constexpr double kPixels = 48;
  for (const char* name : {"a01", "a04"}) {
    const CourseFont font = ReadCourseFont(name);
    std::string error;
    const auto course = FontFace::Open(std::string(FONTS_DIR) + "/" + name + ".ttf", kPixels, error);
    const auto source = FontFace::Open(font.sourcePath, kPixels, error);
    ASSERT_TRUE(course && source) << error;
    const HarfBuzzFont hb(font.sourcePath);
    hb_font_set_scale(hb.font(), static_cast<int>(kPixels * 64), static_cast<int>(kPixels * 64));
    int index = 0;
    for (const char* word : {"السَّلَامُ عَلَيْكُمْ", "مِنْ فَضْلِكَ", "(كلمة)", "مستشفى بلاد", "شَيْءٌ حُبٍّ", "الدرس 12"}) {
      double courseWidth = 0;
      const auto placed = zuq::LayOutCourseCodes(*course, ShapeAnsi(word), courseWidth);
      const auto shaped = hb.shape(word);
      std::vector<zuq::PlacedGlyph> hbPlaced;
      double x = 0;
      for (std::size_t i = 0; i < shaped.infos.size(); ++i) {
        hbPlaced.push_back(
            {shaped.infos[i].codepoint, x + shaped.positions[i].x_offset / 64.0, -shaped.positions[i].y_offset / 64.0});
        x += shaped.positions[i].x_advance / 64.0;
      }
      const int row = course->ascender() + course->descender();
      const int margin = 12;
      zuq::GrayImage image(static_cast<int>(std::max(courseWidth, x)) + 2 * margin, 2 * row + 3 * margin);
      for (const auto& g : placed) course->draw(image, {g.glyph, g.x + margin, 0}, margin + course->ascender());
      for (const auto& g : hbPlaced)
        source->draw(image, {g.glyph, g.x + margin, g.y}, 2 * margin + row + course->ascender());
      const std::string path = std::string(PAIRS_DIR) + "/" + name + "_" + std::to_string(++index) + ".png";
      EXPECT_TRUE(image.writePng(path, error)) << error;
    }
  }
}

}  // namespace
}  // namespace quenlory::testing
