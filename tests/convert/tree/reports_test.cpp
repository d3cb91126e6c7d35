// The error record and the warning log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/tree/report/conversion_losses.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/report/warning_reading.h"
#include "core/base/input_refusal.h"

namespace {

TEST(ConversionError, MessageTextByCode) {
  // The codes run from 0 to 24 without a gap, and a number on either side, 25 or -1, gets the text
  // for unknown errors. Code 0 has a text of its own, so a message alone doesn't prove that
  // something failed.
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, "Empty file or No error"},   {1, "memory allocation error"},
      {2, "Parse error"},              {3, "Illegal Vqf format"},
      {4, "export parameter is not correct"},
      {5, "Illegal MathML format"},    {6, "import parameter is not correct"},
      {7, "The vqf version is not supported"},
      {8, "Illegal Latex format"},     {9, "Math data is not found"},
      {10, "Vqf data is not found"},   {11, "Illigal Parameter"},
      {12, "Logic error"},             {13, "Illegal MathType data"},
      {14, "Can not extract MTEF"},    {15, "Illegal MTEF format"},
      {16, "This MathType Version is not supported"},
      {17, "Not an ascii math data"},  {18, "Not a math speech data"},
      {19, "The equation is too large: Velmorant opens equations of at most 200000 parts."},
      {20, "The equation is empty: there is nothing in it to show"},
      {21, "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting."},
      {22, "The table is too large: Velmorant keeps at most 32 rows and 32 columns."},
      {23, "An element of the equation has too many attributes: Velmorant reads at most 256 attributes on one "
           "element, in at most 256 KB."},
      {24, "The document type declaration of the file asks for more than Velmorant reads: at most 8192 "
           "declarations, 20000 entity references, 32 entities one within another and 4 MB of text put in place."},
      {25, "Unknown error"},           {-1, "Unknown error"},
  };
  for (const auto& c : cases) {
    // A report replaces the one before it, so the loop needs no clearing between cases.
    report_error(c.code, "X::Y");
    EXPECT_EQ(CMlError::GetInstance().GetMessageText(), c.text) << c.code;
  }
}

TEST(ConversionError, ARefusalAtALimitNamesItAndIsNoted) {
  const struct {
    input_refusal why;
    int32_t code;
  } cases[] = {{input_refusal::too_large, 19},
               {input_refusal::too_deep, 21},
               {input_refusal::table_too_large, 22},
               {input_refusal::too_many_attributes, 23},
               {input_refusal::declaration_budget, 24}};
  for (const auto& c : cases) {
    // Taking the refusal also resets it. This call throws away whatever an earlier test left, so
    // that the one at the end of the loop can only return the reason noted by this report.
    take_input_refusal();
    report_refusal(c.why, "X::Y");
    EXPECT_EQ(CMlError::GetInstance().GetCode(), c.code);
    EXPECT_TRUE(CMlError::GetInstance().IsLimit());
    // The message for a limit's code and the message for its refusal have to be the same text, so
    // a change to one of them must reach the other.
    EXPECT_EQ(CMlError::GetInstance().GetMessageText(), input_refusal_message(c.why));
    EXPECT_EQ(take_input_refusal(), c.why);
  }
  // The limit codes are not one range: 20, the empty equation, lies between 19 and 21 and is no
  // limit. A test for 19 to 24 would wrongly include it.
  for (int32_t code : {0, 8, 17, 18, 20, 25}) EXPECT_FALSE(CMlError::IsLimitCode(code)) << code;
}

TEST(ConversionError, LastReportWinsAndClearResets) {
  // Code and location are replaced together, so the location always belongs to the code that is
  // read with it. Clearing resets both, to 0 and to an empty text.
  report_error(3, "CMlVqf::ReadVqf");
  report_error(8, "CMlLatex::OutputVqf");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 8);
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlLatex::OutputVqf");
  clear_conversion_reports();
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "");
}

TEST(ConversionWarning, JoinedTextKeepsOrderAndLongTexts) {
  clear_conversion_reports();
  EXPECT_EQ(CMlWarning::GetInstance().GetWarningText(), "");
  report_warning("The Equation was not converted", "fraction");
  // A number is written in decimal here, after the same " : " that separates two texts.
  report_warning_number("The Symbol was not converted", 42);
  // Texts of 255 characters and more come back whole (no fixed fields).
  std::string item(300, 'i');
  std::string message(300, 'm');
  report_warning(item, message);
  EXPECT_EQ(CMlWarning::GetInstance().GetWarningText(),
            "The Equation was not converted : fraction\n"
            "The Symbol was not converted : 42\n" +
                item + " : " + message + "\n");
  clear_conversion_reports();
  EXPECT_EQ(CMlWarning::GetInstance().GetWarningText(), "");
}

// What an import lost, named once each: a character by its code point in at least
// four upper-case hexadecimal digits.
TEST(ConversionLosses, CharactersAreNamedByTheirCodePointsInFourDigitsAtLeast) {
  clear_conversion_reports();
  const std::string unicode = "The Unicode is not supported. Converted to '?'";
  report_warning_number(unicode, 0x3A2);
  report_warning_number(unicode, 0xAB);
  report_warning_number(unicode, 0x1F600);
  report_warning_number(unicode, 0x3A2);  // named once
  // The item comes first here and the message second, the reverse of the character reports above,
  // where the message is the item and the code point follows. The tag is reported last, yet its
  // line is written first: the description goes by kind of loss, not by order of report.
  report_warning("mlabeledtr", "The Tag is not supported. Ignored.");
  EXPECT_EQ(describe_conversion_losses(conversion_losses(), "MathML"),
            "The MathML was imported with changes:\nLeft out: <mlabeledtr>\nShown as \"?\": U+03A2, U+00AB, U+1F600");
  clear_conversion_reports();
  // With nothing lost the description is empty, without even its heading, so a caller can test for
  // an empty text.
  EXPECT_EQ(describe_conversion_losses(conversion_losses(), "MathML"), "");
}

// A message names five characters, and of more the first four and how many
// more: a file of 24,000 of them is said in one line, not 216,000 characters.
TEST(ConversionLosses, PastFiveOfAKindTheFirstFourAreNamedAndTheRestCounted) {
  const std::string unicode = "The Unicode is not supported. Converted to '?'";
  // Six items show four names and 6 - 4 = 2 more, and 24000 leave 23996. Five are named in full,
  // so the smallest rest that can appear is 2.
  const struct {
    int count;
    const char* shown;
  } cases[] = {
      {5, "U+20000, U+20001, U+20002, U+20003, U+20004"},
      {6, "U+20000, U+20001, U+20002, U+20003 and 2 more"},
      {24000, "U+20000, U+20001, U+20002, U+20003 and 23996 more"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    // Each character twice, as a file that repeats them: counted once.
    for (int round = 0; round < 2; ++round)
      for (int k = 0; k < c.count; ++k) report_warning_number(unicode, 0x20000 + k);
    // Six attributes are left out in every case, whatever the number of characters. Each kind is
    // shortened by its own count, so these always read "and 2 more".
    for (int k = 0; k < 6; ++k) report_warning("a" + std::to_string(k), k_attribute_ignored);
    EXPECT_EQ(describe_conversion_losses(conversion_losses(), "MathML"),
              std::string("The MathML was imported with changes:\nLeft out: a0, a1, a2, a3 and 2 more\n"
                          "Shown as \"?\": ") +
                  c.shown)
        << c.count;
  }
  // The log is shared by the whole test program, so it is left empty for the tests that follow.
  clear_conversion_reports();
}

// The batch and Word logs write a line for each warning's item, once per
// equation: its messages named once each, five at most, the rest counted.
TEST(ConversionWarningLines, AnItemReportedManyTimesIsOneLineThatNamesAFew) {
  const std::string unicode = "The Unicode is not supported. Converted to '?'";
  // These lines keep the decimal form of the number, 0x20000 being 131072, where the description
  // of losses writes U+20000. The limit of five and the rest counted after four are the same in
  // both.
  const struct {
    int count;
    const char* line;
  } cases[] = {
      {1, "The Unicode is not supported. Converted to '?' : 131072"},
      {5, "The Unicode is not supported. Converted to '?' : 131072, 131073, 131074, 131075, 131076"},
      {6, "The Unicode is not supported. Converted to '?' : 131072, 131073, 131074, 131075 and 2 more"},
      {24000, "The Unicode is not supported. Converted to '?' : 131072, 131073, 131074, 131075 and 23996 more"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    report_warning("The Equation was not converted", "fraction");
    // Five rounds report each character five times. The rest must still come out as 2 for six
    // characters, and not grow with the repeats.
    for (int round = 0; round < 5; ++round)
      for (int k = 0; k < c.count; ++k) report_warning_number(unicode, 0x20000 + k);
    report_warning("For better output", "Use the package");
    // The same item and message again after others: it adds no line, and the first one keeps its
    // place at the top. Lines stand in the order in which their items were first reported.
    report_warning("The Equation was not converted", "fraction");
    const conversion_warnings w = read_conversion_warnings();
    EXPECT_EQ(w.lines, (std::vector<std::string>{"The Equation was not converted : fraction", c.line,
                                                  "For better output : Use the package"}))
        << c.count;
    // The flag tells that characters were turned into "?". Advice on better output alone, as
    // checked after the loop, doesn't set it.
    EXPECT_TRUE(w.replaced_characters);
  }
  clear_conversion_reports();
  report_warning("For better output", "Use the package");
  EXPECT_FALSE(read_conversion_warnings().replaced_characters);
  clear_conversion_reports();
}

}  // namespace
