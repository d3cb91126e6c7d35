// MathML in UTF-16 and UCS-4 (Windows programs write UTF-16 with its byte
// order mark) reads as its UTF-8 twin does, held to the same limits. Without
// a byte order mark a text is read so only as XML tells its form: by its XML
// declaration, which names no encoding of other units.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "tests/readers/reader_fixture.h"
#include "tests/support/wide_text.h"

namespace {

using namespace readers_test;
using vq::test::in_wide_form;
using vq::test::k_wide_forms;
using vq::test::wide_form;

std::string repeat(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// What the reader makes of a text: the content of its native text, or the
// message the user reads (the limit's, or the error's).
std::string read(const std::string& text) {
  take_input_refusal();
  std::string native;
  if (convert_mathml_to_vqf(text, native, windows())) return "read " + content_of(native);
  const input_refusal refusal = take_input_refusal();
  return refusal != input_refusal::none ? input_refusal_message(refusal)
                                        : CMlError::GetInstance().GetMessageText() + " " + error_text();
}

const std::string k_math = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";

// The reproducer's equation, and one with a declaration, a subset of its own,
// an entity of the MathML DTD and characters past ASCII (one past UTF-16's
// single units).
const std::string k_sum = k_math + "<mi>x</mi><mo>+</mo><mn>1</mn></math>";
std::string declared(const std::string& encoding) {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<!DOCTYPE math SYSTEM \"mathml.dtd\" [<!ENTITY own \"q\">]>\n" + k_math +
         "<mi>&#x3B1;&own;</mi><mo>&alpha;</mo><mi>\xCE\xB2\xF0\x9D\x91\xA5</mi></math>";
}

TEST_F(ReaderTest, MathmlInUtf16OrUcs4ReadsAsItsUtf8Twin) {
  const std::string sum = read(k_sum);
  ASSERT_EQ(sum, "read \\B{\\C(x)\\S(378)\\C(1)}");
  const std::string twin = read(declared("UTF-8"));
  ASSERT_EQ(twin, "read \\B{\\S(57)\\C(q)\\S[,,,,,,,0,,](57)\\S(81)\\C(x)}");
  for (const wide_form form : k_wide_forms) {
    SCOPED_TRACE(vq::test::name_of(form));
    EXPECT_EQ(read(in_wide_form(k_sum, form)), sum);
    // The declaration names the text's own encoding, or one of other units:
    // the byte order mark decides.
    EXPECT_EQ(read(in_wide_form(declared(vq::test::name_of(form)), form)), twin);
    EXPECT_EQ(read(in_wide_form(declared("UTF-8"), form)), twin);
    EXPECT_EQ(read(in_wide_form(declared("ISO-8859-1"), form)), twin);
    // The other entry points read it so too.
    uint16_t count = 0;
    EXPECT_TRUE(count_mathml_equations(in_wide_form("<p>" + k_sum + k_sum + "</p>", form), windows(), count));
    EXPECT_EQ(count, 2);
    std::string translator, native, tex;
    const std::string annotated = k_math + "<semantics><mi>x</mi><annotation encoding=\"TeX\">x^2</annotation>"
                                           "</semantics></math>";
    EXPECT_TRUE(extract_vqf_from_mathml(in_wide_form(annotated, form), windows(), translator, native, tex));
    EXPECT_EQ(tex, "x^2");
  }
}

TEST_F(ReaderTest, WithoutAByteOrderMarkTheDeclarationTellsTheForm) {
  const std::string twin = read(declared("UTF-8"));
  const std::string parse_error = "Parse error error 2 at CMlXMLDocument::CreateByXML Parse Error";
  const struct {
    const char* what;
    wide_form form;
    std::string text;
    std::string verdict;
  } rows[] = {
      {"UTF-16LE declared", wide_form::utf16_little, declared("UTF-16"), twin},
      {"UTF-16BE declared", wide_form::utf16_big, declared("utf-16"), twin},
      {"UTF-16LE declared in its order", wide_form::utf16_little, declared("UTF-16LE"), twin},
      {"UCS-4LE declared", wide_form::ucs4_little, declared("UCS-4"), twin},
      {"UCS-4BE declared", wide_form::ucs4_big, declared("ISO-10646-UCS-4"), twin},
      {"a declaration naming no encoding", wide_form::utf16_little,
       "<?xml version=\"1.0\"?>" + k_sum, read("<?xml version=\"1.0\"?>" + k_sum)},
      {"no declaration", wide_form::utf16_little, k_sum, parse_error},
      {"no declaration, UCS-4", wide_form::ucs4_big, k_sum, parse_error},
      {"declared UTF-8", wide_form::utf16_little, declared("UTF-8"), parse_error},
      {"declared in the other order", wide_form::utf16_little, declared("UTF-16BE"), parse_error},
      {"declared UTF-16 in UCS-4", wide_form::ucs4_big, declared("UTF-16"), parse_error},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(read(in_wide_form(r.text, r.form, false)), r.verdict) << r.what;
  }
  // Units that are no characters are refused as the parser refuses bytes that are none.
  const std::string sum16 = in_wide_form(k_sum, wide_form::utf16_little);
  const std::string lone_surrogate = sum16.substr(0, 2 * 40) + std::string("\x00\xD8", 2) + sum16.substr(2 * 40);
  const std::string cut_unit = sum16 + "x";
  std::string past_unicode = in_wide_form(k_sum, wide_form::ucs4_big);
  past_unicode.replace(4 * 40, 4, std::string("\x00\x11\x00\x00", 4));
  for (const std::string& damaged : {lone_surrogate, cut_unit, past_unicode}) {
    EXPECT_EQ(read(damaged).substr(0, 20), "Parse error error 2 ");
  }
  EXPECT_EQ(read(k_math + "<mi>\xED\xA0\x80</mi></math>").substr(0, 20), "Parse error error 2 ");
}

// Each limit at its edge and one past it, in every form as in UTF-8: nesting,
// attributes and the length of a start tag, entities within entities and the
// declarations of a subset.
TEST_F(ReaderTest, EachLimitHoldsInUtf16AndUcs4AsInUtf8) {
  const auto attributes = [](int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += " a" + std::to_string(k) + "=\"1\"";
    return k_math + "<mi" + text + ">x</mi></math>";
  };
  const auto start_tag = [](std::size_t bytes) {
    const std::string head = "<mi a=\"";
    return k_math + head + std::string(bytes - head.size() - 2, 'v') + "\">x</mi></math>";
  };
  const auto chain = [](int opened) {
    std::string subset = "<!ENTITY e0 \"x\">";
    for (int k = 1; k < opened; ++k) subset += "<!ENTITY e" + std::to_string(k) + " \"&e" + std::to_string(k - 1) + ";\">";
    return "<!DOCTYPE math [" + subset + "]>" + k_math + "<mi>&e" + std::to_string(opened - 1) + ";</mi></math>";
  };
  const auto declarations = [](int count) {
    std::string subset;
    for (int k = 0; k < count; ++k) subset += "<!ENTITY d" + std::to_string(k) + " \"d\">";
    return "<!DOCTYPE math [" + subset + "]>" + k_math + "<mi>&d0;</mi></math>";
  };
  const auto refused = [](input_refusal why) { return input_refusal_message(why); };
  const struct {
    const char* what;
    std::string text;
    std::string verdict;  // empty: read
  } rows[] = {
      {"nesting at the limit", k_math + repeat("<mrow>", 255) + "<mi>x</mi>" + repeat("</mrow>", 255) + "</math>", ""},
      {"one level more", k_math + repeat("<mrow>", 256) + "<mi>x</mi>" + repeat("</mrow>", 256) + "</math>",
       refused(input_refusal::too_deep)},
      {"attributes at the limit", attributes(k_max_markup_attributes), ""},
      {"one attribute more", attributes(k_max_markup_attributes + 1), refused(input_refusal::too_many_attributes)},
      {"a start tag at the limit", start_tag(k_max_markup_start_tag), ""},
      {"one byte more", start_tag(k_max_markup_start_tag + 1), refused(input_refusal::too_many_attributes)},
      {"entities within entities at the limit", chain(k_max_entity_nesting), ""},
      {"one entity more", chain(k_max_entity_nesting + 1), refused(input_refusal::declaration_budget)},
      {"declarations at the limit", declarations(k_max_declarations), ""},
      {"one declaration more", declarations(k_max_declarations + 1), refused(input_refusal::declaration_budget)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string twin = read(r.text);
    if (r.verdict.empty()) {
      EXPECT_EQ(twin.substr(0, 7), "read \\B") << twin.substr(0, 200);
    } else {
      EXPECT_EQ(twin, r.verdict);
    }
    for (const wide_form form : k_wide_forms) {
      EXPECT_EQ(read(in_wide_form(r.text, form)), twin) << vq::test::name_of(form);
    }
  }
}

}  // namespace
