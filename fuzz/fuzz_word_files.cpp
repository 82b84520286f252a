// The files behind a word card from outside (word and sentence files, the
// whole-line word file, translation files), through their readers: any
// bytes give a record of at most what the card reads, or a fault; a record
// the writer takes writes back to a file that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "velmor/formats/line_file.h"
#include "velmor/formats/translation_file.h"
#include "velmor/formats/whole_line_file.h"
#include "velmor/formats/word_file.h"

namespace {

using namespace quenlory::formats;

// A record that writes reads back the same; a record that does not write
// is refused for a reason.
template <class Record, class Read, class Write>
void RoundTrip(const Parsed<Record>& read, Read readAgain, Write write) {
  if (!read) {
    if (read.fault().why.empty()) std::abort();
    return;
  }
  const Parsed<std::string> written = write(*read);
  if (!written) {
    if (written.fault().why.empty()) std::abort();
    return;
  }
  if (written->size() > kMaxWordFileBytes) std::abort();
  const Parsed<Record> again = readAgain(*written);
  if (!again || !(*again == *read)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Parsed<WordFile> word = ReadWordFile(bytes);
  if (word) {
    std::size_t total = 0;
    for (const std::string& field : word->fields) {
      if (field.find_first_of(";\r\n") != std::string::npos) std::abort();
      total += field.size();
    }
    if (total > kMaxWordFileBytes) std::abort();
  }
  RoundTrip(
      word, [](std::string_view b) { return ReadWordFile(b); }, [](const WordFile& w) { return WriteWordFile(w); });
  RoundTrip(
      ReadWholeLineWord(bytes), [](std::string_view b) { return ReadWholeLineWord(b); },
      [](const WholeLineWord& w) { return WriteWholeLineWord(w); });
  RoundTrip(
      ReadTranslationFile(bytes), [](std::string_view b) { return ReadTranslationFile(b); },
      [](const TranslationFile& t) { return WriteTranslationFile(t); });
  // A sentence keeps fields 0, 1 and its translation, which read back as
  // they are.
  RoundTrip(
      ReadSentenceFile(bytes), [](std::string_view b) { return ReadSentenceFile(b); },
      [](const SentenceFile& s) { return WriteSentenceFile(s); });
  return 0;
}
