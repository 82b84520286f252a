// Page files as bytes: a document enciphered reads back as itself, the
// demo's built pages read back to the same bytes, and what the courseware
// would not show the reader refuses.
#include "velmor/formats/page_cipher.h"

#include <gtest/gtest.h>

#include "tests/unit/formats/demo_cd.h"

namespace quenlory::testing {
namespace {

TEST(PageCipherFormatTest, AWrittenPageReadsBackAsItsDocument) {
  const formats::CipherKey key = formats::MakeCipherKey("Kx7Vq2M", "default", "~");
  const std::string documents[] = {
      "<html><body>x</body></html>",
      "\xEF\xBB\xBF \r\n<!DOCTYPE html><p>" + std::string(5000, '\xC7') + "</p>",
      "<?xml version=\"1.0\"?><html/>",
  };
  for (const std::string& document : documents) {
    const formats::Parsed<std::string> read = formats::ReadPage(formats::WritePage(document, key), key);
    ASSERT_TRUE(read) << formats::Describe(read.fault());
    EXPECT_EQ(*read, document);
  }
}

// The key text is the pass phrase twice, then the filler: "AB" gives
// "ABAB~~~...", so "<" (60) plus "A" (65) is stored as 125.
TEST(PageCipherFormatTest, TheBytesOfASmallPage) {
  const formats::CipherKey key = formats::MakeCipherKey("AB", "", "~");
  EXPECT_EQ(formats::WritePage("<a>", key), std::string({char(60 + 65), char(97 + 66), char(62 + 65)}));
  // Position 51 starts the key again.
  const std::string long_page(52, ' ');
  const std::string written = formats::WritePage(long_page, key);
  EXPECT_EQ(written[4], char(32 + '~'));
  EXPECT_EQ(written[51], char(32 + 'A'));
}

TEST(PageCipherFormatTest, TheDemoPagesReadBackToTheirBytes) {
  const formats::CipherKey key = formats::MakeCipherKey(DemoSetting("PagePassPhrase"), DemoSetting("DefaultPassPhrase"),
                                                        DemoSetting("KeyFiller").substr(0, 1));
  bool any = false;
  for (const std::filesystem::path& file : DemoFiles("M1")) {
    if (file.extension() != ".s") continue;
    any = true;
    const std::string bytes = FileBytes(file);
    const formats::Parsed<std::string> read = formats::ReadPage(bytes, key, file.string());
    ASSERT_TRUE(read) << formats::Describe(read.fault());
    EXPECT_EQ(formats::WritePage(*read, key), bytes) << file;
  }
  EXPECT_TRUE(any);
}

TEST(PageCipherFormatTest, WhatTheCoursewareWouldNotShowIsRefused) {
  const formats::CipherKey key = formats::MakeCipherKey("Kx7Vq2M", "", "~");
  const formats::CipherKey other = formats::MakeCipherKey("another", "", "~");
  const std::string page = "<html><body>x</body></html>";
  const struct {
    const char* what;
    std::string enciphered;
    const std::string_view field;
    const char* why;
  } cases[] = {
      {"empty", "", formats::kPageDocumentField, "empty"},
      {"no tag first", formats::WritePage("Lesson <html>", key), formats::kPageDocumentField,
       "does not begin with an HTML tag"},
      {"another pass phrase", formats::WritePage(page, other), formats::kPageDocumentField, ""},
      {"larger than a page", std::string(formats::kMaxPageBytes + 1, '<'), formats::kPageSizeField,
       "larger than a page may be (16 MiB)"},
  };
  for (const auto& c : cases) {
    const formats::Parsed<std::string> read = formats::ReadPage(c.enciphered, key, "M1/l1p1.s");
    ASSERT_FALSE(read) << c.what;
    EXPECT_EQ(read.fault().file, "M1/l1p1.s");
    EXPECT_EQ(read.fault().field, c.field) << c.what;
    EXPECT_TRUE(read.fault().why.starts_with(c.why)) << c.what << ": " << read.fault().why;
  }
  // The writer's side of the same bound: what the build refuses.
  EXPECT_TRUE(formats::PageFault(std::string(formats::kMaxPageBytes + 1, '<') + "html>"));
  EXPECT_FALSE(formats::PageFault("<" + std::string(formats::kMaxPageBytes - 1, 'p')));
}

}  // namespace
}  // namespace quenlory::testing
