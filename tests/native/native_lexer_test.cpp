/*
 * Checks the byte-level reading of native texts: escaping, argument lists, keywords, blocks and
 * numbers. Many tests run a table of short texts through a new native_lexer, whose position moves
 * on as it reads, so the order of calls within a test matters. The quick readings of plain
 * arguments and numbers are held against read_arguments; where they decline, the position must
 * still be 0 so that the full reading can start over. Errors are compared as vq_error codes.
 */
#include "core/native/native_lexer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/vq_error.h"
#include "core/native/native_escape.h"

namespace {

// Catches vq_error alone, so another exception still fails the test; 0 stands for nothing thrown.
uint32_t error_of(auto&& fn) {
  try {
    fn();
  } catch (const vq_error& e) {
    return e.code();
  }
  return 0;
}

std::vector<std::string> args_of(std::string_view text) {
  native_lexer lex(text);
  native_args args;
  lex.read_arguments('(', ')', args);
  std::vector<std::string> out;
  // The views may point into args, which ends with this function, so each argument is copied out.
  for (std::string_view a : args) out.emplace_back(a);
  return out;
}

TEST(NativeEscape, EscapesEverySpecialByteAndNothingElse) {
  for (int c = 0; c < 256; ++c) {
    bool special = std::string_view("(),[\\]{}").find(static_cast<char>(c)) != std::string_view::npos;
    EXPECT_EQ(needs_native_escape(c), special) << c;
  }
  // The low byte 0x28 is '(', so a check that cut the code down to a byte would wrongly answer
  // true.
  EXPECT_FALSE(needs_native_escape(0x128));  // codes above a byte are never special as a whole
  EXPECT_EQ(native_escaped("a(b),c{d}"), "a\\(b\\)\\,c\\{d\\}");
}

TEST(NativeEscape, SixteenBitCodeEscapesEachByte) {
  std::string out;
  append_native_code16(out, 0x815C);  // trail byte is the backslash
  EXPECT_EQ(out, "\x81\\\\");
  out.clear();
  append_native_code16(out, 0x007D);  // high byte 0 stays a byte of its own
  // The length is given because the expected text begins with a zero byte, where a plain C string
  // would end.
  EXPECT_EQ(out, std::string("\0\\}", 3));
}

TEST(NativeLexer, EscapedTextRoundTripsThroughArguments) {
  // Holds each byte value once, with 0 at the end; a comma left unescaped would split the list and
  // break the count of 2.
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  all.push_back('\0');
  std::vector<std::string> out = args_of("(" + native_escaped(all) + "," + native_escaped("x,y") + ")");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], all);
  EXPECT_EQ(out[1], "x,y");
}

TEST(NativeLexer, ArgumentsSplitAndUnescape) {
  struct Case {
    const char* text;
    std::vector<std::string> want;
  };
  // Empty brackets give one empty argument, not none. Blanks before the opening bracket are
  // skipped but those inside are kept, so "2 " and " 3" keep theirs. A comma splits only outside
  // nested brackets, and the brackets of f(x) stay in the argument.
  const Case cases[] = {
      {"()", {""}},
      {" \r\n(1,2 , 3)", {"1", "2 ", " 3"}},
      {"(a\\,b)", {"a,b"}},
      {"(a\\qb)", {"a\\qb"}},  // backslash before an ordinary byte stays
      {"(f(x),y)", {"f(x)", "y"}},
      // Copies (a dropped backslash) and views of the text side by side.
      {"(a\\,b,c,d\\)e\\q,\\(\\))", {"a,b", "c", "d)e\\q", "()"}},
      {"(0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\\,x,17)",
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16,x", "17"}},
  };
  for (const Case& c : cases) EXPECT_EQ(args_of(c.text), c.want) << c.text;
}

TEST(NativeLexer, ArgumentsWithoutDroppedBackslashesViewTheText) {
  const std::string text = "(ab,c\\qd,e\\,f)";
  native_lexer lex(text);
  native_args args;
  ASSERT_EQ(lex.read_arguments('(', ')', args), 3u);
  // An address inside the text's buffer proves a view; args[2] lost a backslash, so its bytes have
  // to lie elsewhere.
  const auto inside = [&](std::string_view a) { return a.data() >= text.data() && a.data() < text.data() + text.size(); };
  EXPECT_TRUE(inside(args[0]));
  EXPECT_TRUE(inside(args[1]));
  EXPECT_FALSE(inside(args[2]));
  EXPECT_EQ(args[2], "e,f");
  native_args copy = args;  // copies keep their own bytes
  args.clear();
  EXPECT_EQ(copy[2], "e,f");
  EXPECT_EQ(copy[0], "ab");
}

TEST(NativeLexer, PlainArgumentIsTakenOnlyWhenTheFullReadingAgrees) {
  struct Case {
    const char* text;
    bool plain;
    const char* arg;  // the argument either way
  };
  // A comma, a backslash or a nested bracket of the same kind makes the plain reading decline. In
  // those rows arg is just the first argument, as "a" for "(a,b)", and the z shows that exactly
  // the list was taken.
  const Case cases[] = {
      {"(abc)z", true, "abc"},   {" \r\n()z", true, ""},    {"(\x82\xa0)z", true, "\x82\xa0"},
      {"(a,b)z", false, "a"},    {"(a\\,b)z", false, "a,b"}, {"(f(x))z", false, "f(x)"},
      {"(a[b])z", true, "a[b]"},  // brackets of another kind are plain bytes
  };
  for (const Case& c : cases) {
    native_lexer lex(c.text);
    std::string_view arg;
    ASSERT_EQ(lex.read_plain_argument('(', ')', arg), c.plain) << c.text;
    if (c.plain) {
      EXPECT_EQ(arg, c.arg) << c.text;
      EXPECT_EQ(lex.peek(), 'z') << c.text;
    } else {
      native_args args;
      lex.read_arguments('(', ')', args);
      EXPECT_EQ(args[0], c.arg) << c.text;
      EXPECT_EQ(lex.peek(), 'z') << c.text;
    }
  }
  // Nothing that is not a whole list is taken.
  for (const char* text : {"x(1)", "(1", "(1\\", ""}) {
    // Broken lists are declined with false here, while read_arguments throws for the same texts.
    native_lexer lex(text);
    std::string_view arg;
    EXPECT_FALSE(lex.read_plain_argument('(', ')', arg)) << text;
    EXPECT_EQ(lex.position(), 0u) << text;
  }
}

TEST(NativeLexer, KeywordsEndAtTheFirstByteThatIsNotAnAsciiLetter) {
  // The bytes on either side of each letter range, and one above 127.
  for (const char* after : {"@", "[", "`", "{", "0", "\xc1", "\xe1", " "}) {
    // The keyword holds the ends of both letter ranges, so a range cut one short fails as well.
    const std::string text = std::string("\\AZaz") + after;
    native_lexer lex(text);
    EXPECT_EQ(lex.read_keyword(), "\\AZaz") << after;
    EXPECT_EQ(lex.peek(), static_cast<uint8_t>(after[0])) << after;
  }
}

// The one-pass number list agrees with reading the arguments and each as a
// plain number; anything else is left whole for the full reading.
TEST(NativeLexer, PlainNumberListsMatchTheGeneralReading) {
  std::string many = "(";
  for (int i = 0; i < 32; ++i) many += std::to_string(i) + ",";
  const std::string full = many.substr(0, many.size() - 1) + ")";  // 32 numbers
  const std::string over = many + "32)";                              // 33
  const std::string texts[] = {"(12,2,3.5)z", " (-1,.5,5.,-0)z", "(123456789012345)z", "(1234567890123456)z",
                               "(1,)z",       "()z",             "(-)z",                "(1.2.3)z",
                               "(1 ,2)z",     "( 1)z",           "(1,2",                "x",
                               "(--1)z",      "(1-)z",           "(1.)z",               full,
                               over,          "(99999999999999999999)z"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    native_args args;
    // The expected answer is worked out the long way: the list reads without error, fits the
    // capacity, and each argument passes plain_number::read. The loop below stops at the first
    // that does not.
    bool all_plain = error_of([&] { native_lexer(text).read_arguments('(', ')', args); }) == 0 &&
                     args.size() <= plain_number_list::capacity;
    std::vector<plain_number> want;
    for (size_t i = 0; all_plain && i < args.size(); ++i) {
      plain_number n{};
      all_plain = plain_number::read(args[i], n);
      want.push_back(n);
    }
    native_lexer lex(text);
    plain_number_list got;
    ASSERT_EQ(lex.read_plain_numbers('(', ')', got), all_plain);
    if (!all_plain) {
      EXPECT_EQ(lex.position(), 0u);
      continue;
    }
    ASSERT_EQ(got.count, want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got.items[i].minus, want[i].minus) << i;
      EXPECT_EQ(got.items[i].digits, want[i].digits) << i;
      EXPECT_EQ(got.items[i].count, want[i].count) << i;
      EXPECT_EQ(got.items[i].fraction, want[i].fraction) << i;
    }
    // The list of 32 numbers has no z after it, so this asks only that the closing bracket is
    // gone.
    EXPECT_NE(lex.peek(), ')');
  }
}

TEST(NativeLexer, MalformedArgumentsThrow) {
  // A wrong first byte is malformed text; text that runs out, even right after a backslash, is end
  // of data.
  EXPECT_EQ(error_of([] { args_of("x(1)"); }), vq_err_malformed_text);
  EXPECT_EQ(error_of([] { args_of("(1,2"); }), vq_err_end_of_data);
  EXPECT_EQ(error_of([] { args_of("(1\\"); }), vq_err_end_of_data);
  EXPECT_EQ(error_of([] { args_of(""); }), vq_err_end_of_data);
}

TEST(NativeLexer, KeywordsAndBlanks) {
  native_lexer lex(" \t\\CONTENT{ \\B");
  std::string kw;
  lex.read_keyword(kw);
  EXPECT_EQ(kw, "\\CONTENT");
  EXPECT_TRUE(lex.next_is('{'));
  lex.expect('{');
  lex.read_keyword(kw);
  EXPECT_EQ(kw, "\\B");
  lex.read_keyword(kw);
  EXPECT_EQ(kw, "");  // end of data
  EXPECT_EQ(error_of([&] { lex.skip_blanks(); }), vq_err_end_of_data);

  native_lexer bad("x");
  EXPECT_EQ(error_of([&] { bad.read_keyword(kw); }), vq_err_malformed_text);
}

TEST(NativeLexer, SkipBlanksCountsAndEndsCleanly) {
  native_lexer lex("  ");
  // Running out after some blanks is no error, whereas the call in the test above, made with
  // nothing left, throws.
  EXPECT_EQ(lex.skip_blanks(), 2u);
  EXPECT_TRUE(lex.at_end());
}

TEST(NativeLexer, SkipGroupHonoursBracesAndEscapes) {
  // The first group ends after b: the bracket inside braces and the escaped one do not close it.
  // In the second, {y} nests and the escaped brace is passed over. The last call takes [1] and
  // leaves the position at "rest".
  native_lexer lex("(a{)}\\)b) {x{y}\\}} [1] rest");
  lex.skip_group('(', ')');
  lex.skip_group('{', '}');
  lex.skip_element_args();
  std::string kw;
  EXPECT_TRUE(lex.next_is('r'));
}

TEST(NativeLexer, SkipElementArgsTakesAllThreeOptionalGroups) {
  native_lexer lex("[1,2](a{)}){\\C(x)}\\B");
  lex.skip_element_args();
  std::string kw;
  lex.read_keyword(kw);
  EXPECT_EQ(kw, "\\B");
}

TEST(NativeLexer, GroupTextKeepsDoubleByteTrailBytes) {
  // The backslashes before the two round brackets are dropped, the one after 0x81 stays, and the
  // braces are ordinary text here.
  native_lexer lex("(Pro \\(x\\) \x81\\ {b})");
  std::string out;
  ASSERT_TRUE(lex.read_group_text('(', ')', out));
  EXPECT_EQ(out, "Pro (x) \x81\\ {b}");
  native_lexer none("x");
  EXPECT_FALSE(none.read_group_text('(', ')', out));
  EXPECT_EQ(none.position(), 0u);
}

TEST(NativeLexer, BlocksYieldTheirKeywordsUpToTheirClose) {
  native_lexer lex(" \\SETTING { \\A(1) \\Bc }\\NEXT");
  lex.open_block("\\SETTING");
  std::string keyword;
  std::vector<std::string> seen;
  while (lex.next_in_block(keyword)) {
    seen.push_back(keyword);
    // Each keyword's groups must be taken before the next call: (1) for \A, none for \Bc, whose
    // closing brace is left for next_in_block.
    lex.skip_element_args();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"\\A", "\\Bc"}));
  lex.read_keyword(keyword);
  EXPECT_EQ(keyword, "\\NEXT");  // the close brace alone was taken

  struct bad_case {
    const char* text;
    uint32_t code;
  };
  // \SETTINGS fails although it begins with the wanted word, so the keyword is compared whole.
  const bad_case cases[] = {
      {"\\SETTINGS{}", 2},  // another keyword
      {"\\SETTING \\A", 2},  // no brace
      {"\\SETTING{\\A", 4},  // the data ends inside the block
      {"\\SETTING{", 4},
  };
  for (const bad_case& c : cases) {
    native_lexer bad(c.text);
    EXPECT_EQ(error_of([&] {
                bad.open_block("\\SETTING");
                while (bad.next_in_block(keyword)) {
                }
              }),
              c.code)
        << c.text;
  }
}

TEST(NativeNumbers, ParseTable) {
  struct Case {
    const char* text;
    int32_t i;
    double d;
  };
  // Blanks are ignored even between digits, so "1 0" is 10, and a minus may come last, so "7-" is
  // -7. parse_int drops the fraction: 10.75 gives 10 and -.5 gives 0. Leading zeros, however many
  // here, do not count as overflow.
  const Case cases[] = {
      {"12", 12, 12},       {" -3 ", -3, -3},   {"2.5", 2, 2.5},
      {"1 0", 10, 10},      {".5", 0, 0.5},     {"7-", -7, -7},
      {"2147483647", 2147483647, 2147483647.0}, {"10.75", 10, 10.75},
      {"-2147483648", INT32_MIN, -2147483648.0}, {"-.5", 0, -0.5},
      {"00000000000000000000000000000000000000000000000000000000000000000000000012.5", 12, 12.5},
      {"999999999", 999999999, 999999999.0}, {"0", 0, 0},  {"0012", 12, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_int(c.text), c.i) << c.text;
    EXPECT_DOUBLE_EQ(parse_double(c.text), c.d) << c.text;
  }
}

TEST(NativeNumbers, MalformedNumbersThrowFive) {
  // 2147483648 and -2147483649 lie one past the 32-bit range. 18446744073709551617 is 2^64 + 1,
  // which would wrap round to 1 in an unsigned 64-bit sum and look valid.
  for (const char* text : {"", " ", "-", ".", "1e3", "1.2.3", "--1", "x", "2147483648", "9999999999", "99999999999",
                           "-2147483649", "18446744073709551617"}) {
    EXPECT_EQ(error_of([&] { parse_int(text); }), vq_err_malformed_number) << text;
  }
  // Exponents are refused for doubles too, not just for integers.
  EXPECT_EQ(error_of([] { parse_double("1e+03"); }), vq_err_malformed_number);
}

TEST(NativeNumbers, BlankText) {
  // The length 5 keeps the final zero byte in the string, so it has to count as blank too.
  EXPECT_TRUE(is_blank_text(std::string(" \t\r\n\0", 5)));
  EXPECT_TRUE(is_blank_text(""));
  EXPECT_FALSE(is_blank_text(" 0"));
}

}  // namespace
