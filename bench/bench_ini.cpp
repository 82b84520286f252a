// ProfileLookup against a plain substring search over the same settings text:
// the ratio is the cost of the profile rules (lines, sections, case folding).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "common/private_profile.h"

namespace {

// A settings file and a language file in one text, about 2 KB, with the key
// asked for near the end as the worst common case.
std::string SettingsText() {
  std::string text =
      "[ZuQSetting]\r\n"
      "AlwaysUpdate=false\r\n"
      "Nodownload=true\r\n"
      "SetResolution=true\r\n"
      "Level=1\r\n"
      "ShowLink=false\r\n"
      "RealMode=true\r\n"
      "URLPath=Z:\\media\\cdrom\r\n"
      "Lang=1\r\n";
  for (int i = 1; i <= 8; ++i) text += "Lang" + std::to_string(i) + "=Lang" + std::to_string(i) + "\r\n";
  for (int i = 1; i <= 8; ++i) text += "LangName" + std::to_string(i) + "=Language " + std::to_string(i) + "\r\n";
  text +=
      "\r\n[ZuQSettings]\r\n"
      "Font=Traditional Arabic\r\n"
      "FontSize=14\r\n"
      "FontSmallSize=10\r\n"
      "\r\n[MainString]\r\n"
      "ProgName=Learning Arabic\r\n"
      "Lang=English edition\r\n"
      "Meaning=Definition\r\n";
  for (int i = 1; i <= 40; ++i) {
    text += "Lesson" + std::to_string(i) + "=Lesson " + std::to_string(i) + ": greetings, family and home\r\n";
  }
  return text;
}

const std::string& Text() {
  static const std::string text = SettingsText();
  return text;
}

void BM_ProfileLookup(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    auto value = quenlory::common::ProfileLookup(text, "mainstring", "LESSON40");
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["text_bytes"] = static_cast<double>(text.size());
}

// Baseline: finding the key line by exact bytes, no rules at all.
void BM_FindBaseline(benchmark::State& state) {
  const std::string_view text = Text();
  for (auto _ : state) {
    auto pos = text.find("\r\nLesson40=");
    benchmark::DoNotOptimize(pos);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_FindBaseline);
BENCHMARK(BM_ProfileLookup);

}  // namespace
