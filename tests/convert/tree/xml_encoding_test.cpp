// An XML text in UTF-16 or UCS-4 as the UTF-8 text it stands for: by its byte
// order mark, or as its declaration tells; nothing for units that are no
// characters, whose bytes past U+10FFFF no UTF-8 writer may make up.
#include "convert/tree/xml/xml_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/wide_text.h"

namespace {

using vq::test::in_wide_form;
using vq::test::wide_form;

TEST(XmlEncoding, WideTextsReadAsTheUtf8TheyStandFor) {
  const std::string text = "<?xml version='1.0' encoding=\"UTF-16\"?><a>\xCE\xB1\xF0\x9D\x91\xA5</a>";
  const std::string utf8 = "<?xml version='1.0' encoding=\"UTF-8\"?><a>\xCE\xB1\xF0\x9D\x91\xA5</a>";
  for (const wide_form form : vq::test::k_wide_forms) {
    SCOPED_TRACE(vq::test::name_of(form));
    EXPECT_EQ(wide_xml_as_utf8(in_wide_form(text, form)), utf8);
    EXPECT_EQ(wide_xml_as_utf8(in_wide_form("<a/>", form)), "<a/>");
  }
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"UTF-8", text},
      {"a lone surrogate", in_wide_form("<a>", wide_form::utf16_big) + std::string("\xD8\x00", 2)},
      {"a code past U+10FFFF", in_wide_form("<a>", wide_form::ucs4_big) + std::string("\x01\x00\x00\x3C", 4)},
      {"a unit cut short", in_wide_form("<a>", wide_form::ucs4_little) + std::string("<\0\0", 3)},
      {"no declaration without a mark", in_wide_form("<a/>", wide_form::utf16_little, false)},
  };
  for (const auto& r : refused) EXPECT_EQ(wide_xml_as_utf8(r.bytes), std::nullopt) << r.what;
}

}  // namespace
