// The courseware's shaping of real Arabic words against HarfBuzz shaping the
// same words in the font the course fonts are made from, in the same run.
#include <hb.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/codepage.h"
#include "tests/support/arabic_words.h"
#include "velmor/arabic/shaping.h"

namespace {

using quenlory::testing::kArabicWords;

void BM_ShapeArabicAnsi(benchmark::State& state) {
  std::vector<std::string> words;
  for (const char* w : kArabicWords) words.push_back(quenlory::common::Utf8ToCp1256(w));
  for (auto _ : state)
    for (const auto& w : words) benchmark::DoNotOptimize(quenlory::velmor::ShapeArabicAnsi(w));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(words.size()));
}
BENCHMARK(BM_ShapeArabicAnsi);

// HarfBuzz with its default features (arg 0) or only the joining forms and
// required ligatures, as the font test compares (arg 1).
void BM_HarfBuzzShape(benchmark::State& state) {
  hb_blob_t* blob = hb_blob_create_from_file(QUENLORY_ARABIC_SOURCE_FONT);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buffer = hb_buffer_create();
  std::vector<hb_feature_t> features;
  if (state.range(0) == 1) {
    for (const char* f : {"-calt", "-liga", "-dlig", "-clig", "-rclt"}) {
      hb_feature_t feature;
      hb_feature_from_string(f, -1, &feature);
      features.push_back(feature);
    }
  }
  std::size_t words = 0;
  for (const char* w : kArabicWords) words += w != nullptr;
  for (auto _ : state) {
    for (const char* w : kArabicWords) {
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf8(buffer, w, -1, 0, -1);
      hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
      hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
      hb_buffer_set_language(buffer, hb_language_from_string("ar", -1));
      hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
      benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(words));
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}
BENCHMARK(BM_HarfBuzzShape)->Arg(0)->Arg(1);

// A letter followed by N fathas (key "Q"): each mark's neighbours lie across
// the whole run, so the time shows whether shaping stays linear.
void BM_ShapeLetterWithMarks(benchmark::State& state) {
  const std::string text = "h" + std::string(static_cast<std::size_t>(state.range(0)), 'Q');
  for (auto _ : state) benchmark::DoNotOptimize(quenlory::velmor::ShapeArabic(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ShapeLetterWithMarks)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
