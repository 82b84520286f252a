#include "velmor/arabic/glyph_forms.h"

#include <array>

namespace quenlory::velmor::arabic {
namespace {

constexpr auto T = LetterClass::kTransparent;
constexpr auto R = LetterClass::kRightJoining;
constexpr auto D = LetterClass::kDualJoining;

// One row per listed keyboard code: code, class, isolated, initial, medial,
// final. The comment names the Windows-1256 character mapped to the key.
// clang-format off
constexpr GlyphFormRow kRows[] = {
    {32, R, 32, 32, 32, 32},        // space
    {33, T, 41, 41, 41, 41},        // exclamation mark
    {34, T, 50, 50, 50, 50},        // quotation mark
    {36, T, 221, 221, 221, 221},    // dollar sign
    {37, T, 220, 220, 220, 220},    // percent sign
    {39, D, 118, 120, 121, 119},    // tah
    {40, T, 51, 51, 51, 51},        // right parenthesis
    {41, T, 52, 52, 52, 52},        // left parenthesis
    {44, R, 162, 162, 163, 163},    // waw
    {45, T, 47, 47, 47, 47},        // hyphen-minus
    {46, R, 100, 100, 101, 101},    // zain
    {47, D, 122, 124, 125, 123},    // zah
    {48, D, 210, 210, 210, 210},    // digits zero ...
    {49, D, 211, 211, 211, 211},
    {50, D, 212, 212, 212, 212},
    {51, D, 213, 213, 213, 213},
    {52, D, 214, 214, 214, 214},
    {53, D, 215, 215, 215, 215},
    {54, D, 216, 216, 216, 216},
    {55, D, 217, 217, 217, 217},
    {56, D, 218, 218, 218, 218},
    {57, D, 219, 219, 219, 219},    // ... to nine
    {58, T, 49, 49, 49, 49},        // colon
    {59, D, 233, 235, 145, 234},    // kaf
    {60, T, 46, 46, 46, 46},        // comma
    {61, T, 48, 48, 48, 48},        // equals sign
    {62, T, 40, 40, 40, 40},        // full stop
    {63, T, 44, 44, 44, 44},        // Arabic question mark
    {65, T, 188, 188, 188, 188},    // kasra
    {66, R, 170, 170, 171, 171},    // lam-alef with madda
    {67, T, 209, 209, 209, 209},    // right curly bracket (removed by the post-pass)
    {69, T, 239, 239, 239, 239},    // damma
    {71, R, 176, 176, 177, 177},    // lam-alef, made by the pre-pass
    {72, R, 226, 226, 57, 57},      // alef with hamza above
    {74, D, 180, 180, 180, 180},    // tatweel
    {75, T, 42, 42, 42, 42},        // Arabic comma
    {78, R, 54, 54, 55, 55},        // alef with madda above
    {81, T, 182, 182, 182, 182},    // fatha
    {82, T, 186, 186, 186, 186},    // dammatan
    {83, T, 189, 189, 189, 189},    // kasratan
    {87, T, 185, 185, 185, 185},    // fathatan
    {88, T, 184, 184, 184, 184},    // sukun
    {89, R, 60, 60, 61, 61},        // alef with hamza below
    {91, D, 82, 84, 85, 83},        // jeem
    {93, R, 94, 94, 95, 95},        // dal
    {94, T, 222, 222, 222, 222},    // circumflex accent
    {96, R, 96, 96, 97, 97},        // thal
    {97, D, 106, 108, 109, 107},    // sheen
    {98, R, 176, 176, 177, 177},    // the lam-alef key
    {99, R, 58, 58, 59, 59},        // waw with hamza above
    {100, D, 166, 168, 169, 167},   // yeh
    {101, D, 78, 80, 81, 79},       // theh
    {102, D, 68, 70, 71, 69},       // beh
    {103, D, 146, 148, 149, 147},   // lam
    {104, R, 66, 66, 67, 67},       // alef
    {105, D, 251, 160, 161, 252},   // heh
    {106, D, 74, 76, 77, 75},       // teh
    {107, D, 154, 156, 238, 155},   // noon
    {108, D, 150, 152, 153, 151},   // meem
    {109, R, 72, 72, 73, 73},       // teh marbuta
    {110, R, 164, 164, 165, 165},   // alef maksura
    {111, D, 90, 92, 93, 91},       // khah
    {112, D, 86, 88, 89, 87},       // hah
    {113, D, 114, 116, 117, 115},   // dad
    {114, D, 138, 140, 232, 139},   // qaf
    {115, D, 102, 104, 105, 103},   // seen
    {116, D, 134, 136, 137, 135},   // feh
    {117, D, 126, 128, 231, 127},   // ain
    {118, R, 98, 98, 99, 99},       // reh
    {119, D, 110, 112, 113, 111},   // sad
    {120, R, 244, 244, 244, 244},   // hamza
    {121, D, 130, 132, 133, 131},   // ghain
    {122, D, 62, 64, 65, 63},       // yeh with hamza above
    {123, T, 35, 35, 35, 35},       // less-than sign
    {125, T, 36, 36, 36, 36},       // greater-than sign
    {126, T, 187, 187, 187, 187},   // shadda
    {129, D, 39, 39, 39, 39},       // lam, lam, heh, made by the pre-pass
    {141, R, 174, 174, 175, 175},
};
// clang-format on

// Shaping writes a transparent character's form without looking at its
// neighbours.
constexpr bool TransparentRowsHaveOneForm() {
  for (const auto& r : kRows)
    if (r.letterClass == T && (r.initial != r.isolated || r.medial != r.isolated || r.final != r.isolated))
      return false;
  return true;
}
static_assert(TransparentRowsHaveOneForm(), "a transparent character's four forms must be one code");

struct FormIndex {
  std::array<GlyphFormRow, 256> row{};
  std::array<bool, 256> listed{};
};

constexpr FormIndex MakeFormIndex() {
  FormIndex index;
  for (auto& r : index.row) r = kRows[0];
  for (const auto& r : kRows) {
    index.row[r.code] = r;
    index.listed[r.code] = true;
  }
  return index;
}

constexpr FormIndex kFormIndex = MakeFormIndex();

// Windows-1256 code -> keyboard code. Pairs not listed map to the space.
constexpr std::array<unsigned char, 256> MakeCodePageToKey() {
  std::array<unsigned char, 256> map{};
  for (auto& k : map) k = 32;
  for (int c :
       {33, 34, 35, 36, 37, 38, 42, 43, 45, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 61, 64, 92, 94, 95, 124})
    map[c] = static_cast<unsigned char>(c);
  constexpr unsigned char kPairs[][2] = {
      {40, 41},   {41, 40},   {44, 60},   {46, 62},   {47, 76},  {60, 123},  {62, 125},  {91, 70},
      {93, 68},   {123, 86},  {125, 67},  {126, 90},  {145, 85}, {146, 77},  {161, 75},  {186, 80},
      {191, 63},  {193, 120}, {194, 78},  {195, 72},  {196, 99}, {197, 89},  {198, 122}, {199, 104},
      {200, 102}, {201, 109}, {202, 106}, {203, 101}, {204, 91}, {205, 112}, {206, 111}, {207, 93},
      {208, 96},  {209, 118}, {210, 46},  {211, 115}, {212, 97}, {213, 119}, {214, 113}, {215, 79},
      {216, 39},  {217, 47},  {218, 117}, {219, 121}, {220, 74}, {221, 116}, {222, 114}, {223, 59},
      {225, 103}, {227, 108}, {228, 107}, {229, 105}, {230, 44}, {236, 110}, {237, 100}, {240, 87},
      {241, 82},  {242, 83},  {243, 81},  {245, 69},  {246, 65}, {247, 73},  {248, 126}, {250, 88},
  };
  for (const auto& p : kPairs) map[p[0]] = p[1];
  return map;
}

}  // namespace

constexpr std::array<unsigned char, 256> kCodePageToKey = MakeCodePageToKey();

constexpr std::array<GlyphFormRow, 256> kGlyphFormRows = kFormIndex.row;

namespace {

constexpr std::array<unsigned char, 256> MakeTransparentForms() {
  std::array<unsigned char, 256> forms{};
  for (const auto& r : kRows)
    if (r.letterClass == T) forms[r.code] = static_cast<unsigned char>(r.isolated);
  return forms;
}

constexpr bool TransparentFormsAreCodes() {
  for (const auto& r : kRows)
    if (r.letterClass == T && (r.isolated <= 0 || r.isolated > 255)) return false;
  return true;
}
static_assert(TransparentFormsAreCodes(), "a transparent character's form must be a code from 1 to 255");

}  // namespace

constexpr std::array<unsigned char, 256> kTransparentForms = MakeTransparentForms();

bool IsListedKey(unsigned char key) { return kFormIndex.listed[key]; }

}  // namespace quenlory::velmor::arabic
