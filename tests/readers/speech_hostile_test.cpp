// Speech text that is not what it should be: empty, huge, nested or wrapped
// without end, tables larger than a matrix, bytes of any value. Each gets an
// error or a text the editor loads; none crashes or hangs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "convert/readers/common/foreign_reader.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

ImportSettings unchecked() {
  ImportSettings s = windows();
  s.UncheckedText = 1;
  return s;
}

std::string repeated(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// "ok" when the text converts and the editor loads it, else the error text.
std::string outcome(const std::string& text, const ImportSettings& settings = windows()) {
  std::string native;
  if (!convert_speech_to_vqf(text, native, settings)) return error_text();
  return editor_reads(native) ? "ok" : "refused by the editor";
}

TEST_F(ReaderTest, SpeechNestingHasALimit) {
  const struct {
    std::string text;
    const char* result;
  } cases[] = {
      // Phrases inside phrases: within the limit, and far beyond it.
      {repeated("squareroot ", 40) + "x", "ok"},
      {repeated("squareroot ", 100000) + "x", "error 21 at CMlMathSpeech::ReadItem"},
      {repeated("open left parenthesis ", 5000), "error 21 at CMlMathSpeech::ReadItem"},
      {repeated("fraction ", 5000) + "a over b", "error 21 at CMlMathSpeech::ReadItem"},
      // The same item wrapped again and again, without any nesting of phrases.
      {"x" + repeated(" prime", 40), "ok"},
      {"x" + repeated(" prime", 100000), "error 21 at CMlMathSpeech::ReadModifier"},
      {"a" + repeated(" slash b", 100000), "error 21 at CMlMathSpeech::ReadSlash"},
      {"a" + repeated(" over b end over", 100000), "error 21 at CMlMathSpeech::ReadUnderOver"},
      // Wrapping and nesting together stay within what the editor reads.
      {repeated("squareroot ", 60) + "x" + repeated(" prime", 80), "error 21 at CMlMathSpeech::ReadMathSpeech"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(c.text), c.result) << c.text.substr(0, 60);
}

TEST_F(ReaderTest, SpeechTablesNoLargerThanAMatrix) {
  std::string table = "table 32 by 32";
  for (int row = 1; row <= 32; ++row) {
    table += " row " + std::to_string(row);
    for (int column = 1; column <= 32; ++column) table += " column " + std::to_string(column) + " x";
  }
  EXPECT_EQ(outcome(table + " end table"), "ok");
  for (const char* text : {"table 33 by 1 row 1 column 1 x", "table 1 by 33 row 1 column 1 x",
                           "table 99999999999999999999 by 1 row 1 column 1 x"}) {
    EXPECT_EQ(outcome(text), "error 22 at CMlMathSpeech::ReadTable") << text;
  }
  EXPECT_EQ(outcome("table +1 by 1 row 1 column 1 x", unchecked()), "ok");
}

TEST_F(ReaderTest, SpeechHugeAndManyLineTexts) {
  EXPECT_EQ(outcome(repeated("x plus y ", 20000)), "ok");
  EXPECT_EQ(outcome(repeated("x newline ", 2000)), "ok");
  // Empty lines are still lines of a pile.
  EXPECT_EQ(outcome(repeated("newline ", 1000)), "ok");
  EXPECT_EQ(outcome(std::string(100000, ' ')), "error 18 at CMlMathSpeech::OutputVqf");
}

TEST_F(ReaderTest, SpeechBinaryBytes) {
  // Every byte value, in a fixed pseudo-random order and in runs.
  std::string bytes;
  uint32_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>((state >> 16) & 0xFF);
  }
  for (int value = 0; value < 256; ++value) bytes += std::string(3, static_cast<char>(value));
  EXPECT_EQ(outcome(bytes), "error 18 at CMlMathSpeech::ReadTop");
  const std::string read = outcome(bytes, unchecked());
  EXPECT_TRUE(read == "ok" || read.rfind("error 18 at CMlMathSpeech::", 0) == 0) << read;
  // A zero byte is a blank, not the end of the text.
  EXPECT_EQ(outcome(std::string("x\0plus\0y", 8), unchecked()), "ok");
}

}  // namespace
