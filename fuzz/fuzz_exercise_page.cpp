// Page bytes from outside: the page reader, whose document writes back to
// the same bytes, and the exercise markup readers: a page's anchors, their
// fields, and the kind, count and items derived from them; the strict
// reader and the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "velmor/formats/exercise_markup.h"
#include "velmor/formats/page_cipher.h"

using namespace quenlory::formats;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  static const CipherKey key = MakeCipherKey("Kx7Vq2M", "", "~");
  if (const Parsed<std::string> document = ReadPage(page, key)) {
    if (WritePage(*document, key) != page || PageFault(*document)) std::abort();
  }
  ExerciseTables t;
  t.Links = ReadPageLinks(page);
  if (t.Links.size() > kMaxExerciseLinks) std::abort();
  std::size_t markup = 0;
  for (const ExerciseLink& link : t.Links) {
    markup += link.Markup.size();
    // Every field is a part of the anchor's markup, or "-".
    for (const std::string* field : {&link.Target, &link.Text, &link.Key})
      if (field->size() > link.Markup.size() && *field != "-") std::abort();
  }
  // Anchors do not overlap: the page is read once.
  if (markup > size) std::abort();
  ReadExerciseItems(t);
  if (t.ExerciseKind < kNoExercise || t.ExerciseKind > kOrdering || t.ItemCount > kMaxExerciseItems) std::abort();
  if (t.ExerciseKind == kNoExercise && t.ItemCount != 0) std::abort();
  for (std::size_t n = 0; n < t.Questions.size(); ++n) {
    if (t.Questions[n].size() > size || t.Answers[n].size() > size || t.AnswerKeys[n].size() > size) std::abort();
    if (n == 0 && (!t.Questions[0].empty() || !t.Answers[0].empty() || !t.AnswerKeys[0].empty())) std::abort();
  }
  // The strict reader agrees with the board's reading, and what it reads
  // the writer writes back to markup that reads the same.
  const Parsed<ExerciseRecord> record = ReadExercise(page);
  if (record && record->kind != kNoExercise) {
    if (record->kind != t.ExerciseKind || static_cast<std::int32_t>(record->items.size()) != t.ItemCount) std::abort();
    const Parsed<ExerciseRecord> again = ReadExercise(WriteExerciseMarkup(*record));
    if (again && again->kind != record->kind) std::abort();
  }
  return 0;
}
