// What a document's own document type declaration asks for is held to the
// limits of every parse: attributes an attribute list declares or defaults,
// nesting through entities whose text holds markup, entities within entities,
// the text defaults add and the declarations themselves. At each limit the
// document reads; one past it, it is refused with the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_parse_guards.h"
#include "convert/tree/xml/xml_well_formed.h"

namespace {

std::string repeated(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// " p0 CDATA "1" p1 CDATA "1" ..." for an attribute list.
std::string declared(int count, const std::string& prefix = "a") {
  std::string out;
  for (int k = 0; k < count; ++k) out += " " + prefix + std::to_string(k) + " CDATA \"1\"";
  return out;
}

// " p0="1" p1="1" ..." for a start tag.
std::string written(int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += " w" + std::to_string(k) + "=\"1\"";
  return out;
}

// A root element nested `levels` deep in all, all but the root by entities of
// up to `per` levels each, each entity's text holding the next reference.
std::string nested_by_entities(std::size_t levels, std::size_t per) {
  std::string subset = "<!ENTITY e0 \"x\">";
  std::size_t made = 1, entities = 0;
  while (made < levels) {
    const std::size_t here = std::min(per, levels - made);
    subset += "<!ENTITY e" + std::to_string(entities + 1) + " \"" + repeated("<g>", here) + "&e" +
              std::to_string(entities) + ";" + repeated("</g>", here) + "\">";
    made += here;
    ++entities;
  }
  return "<!DOCTYPE a [" + subset + "]><a>&e" + std::to_string(entities) + ";</a>";
}

// A chain of `levels` plain entities, each naming the next.
std::string entity_chain(std::size_t levels) {
  std::string subset = "<!ENTITY e0 \"x\">";
  for (std::size_t k = 1; k < levels; ++k) {
    subset += "<!ENTITY e" + std::to_string(k) + " \"&e" + std::to_string(k - 1) + ";\">";
  }
  return "<!DOCTYPE a [" + subset + "]><a>&e" + std::to_string(levels - 1) + ";</a>";
}

// `count` attribute lists, one attribute each, of `count` different elements.
std::string declarations(int count) {
  std::string subset;
  for (int k = 0; k < count; ++k) subset += "<!ATTLIST e" + std::to_string(k) + " a CDATA \"1\">";
  return "<!DOCTYPE a [" + subset + "]><a/>";
}

// Elements that take a default of `size` characters each.
std::string defaulted(std::size_t elements, std::size_t size) {
  return "<!DOCTYPE a [<!ATTLIST b t CDATA \"" + std::string(size, 'd') + "\">]><a>" + repeated("<b/>", elements) +
         "</a>";
}

const int most = k_max_markup_attributes;
const std::size_t deepest = k_xml_nesting_limit;
const std::size_t longest_chain = k_max_entity_nesting;
const std::size_t megabyte = 1024 * 1024;
const std::size_t defaults_per_element = megabyte;
const std::size_t elements_at_limit = k_max_declared_text / defaults_per_element;

const struct {
  const char* what;
  std::string text;
  input_refusal refusal;
} k_cases[] = {
    {"declared attributes at the limit", "<!DOCTYPE a [<!ATTLIST b" + declared(most) + ">]><a><b/></a>",
     input_refusal::none},
    {"one declared attribute more", "<!DOCTYPE a [<!ATTLIST b" + declared(most + 1) + ">]><a><b/></a>",
     input_refusal::too_many_attributes},
    {"one more in a list of its own",
     "<!DOCTYPE a [<!ATTLIST b" + declared(most) + "><!ATTLIST b x CDATA #IMPLIED>]><a/>",
     input_refusal::too_many_attributes},
    {"written and defaulted at the limit",
     "<!DOCTYPE a [<!ATTLIST b" + declared(100, "d") + ">]><a><b" + written(most - 100) + "/></a>",
     input_refusal::none},
    {"written and defaulted one more",
     "<!DOCTYPE a [<!ATTLIST b" + declared(100, "d") + ">]><a><b" + written(most - 99) + "/></a>",
     input_refusal::too_many_attributes},
    {"nesting through entities at the limit", nested_by_entities(deepest, 100), input_refusal::none},
    {"one level more", nested_by_entities(deepest + 1, 100), input_refusal::too_deep},
    {"entities within entities at the limit", entity_chain(longest_chain), input_refusal::none},
    {"one entity more", entity_chain(longest_chain + 1), input_refusal::declaration_budget},
    {"entities of markup at the limit", nested_by_entities(longest_chain, 1), input_refusal::none},
    {"entities of markup one more", nested_by_entities(longest_chain + 1, 1), input_refusal::declaration_budget},
    {"declarations at the limit", declarations(k_max_declarations), input_refusal::none},
    {"one declaration more", declarations(k_max_declarations + 1), input_refusal::declaration_budget},
    {"default text at the limit", defaulted(elements_at_limit, defaults_per_element), input_refusal::none},
    {"one element more", defaulted(elements_at_limit + 1, defaults_per_element), input_refusal::declaration_budget},
};

TEST(XmlDeclaredLimits, EachLimitHoldsWhateverDeclaresIt) {
  for (const auto& c : k_cases) {
    clear_conversion_reports();
    CMlXMLDocument doc;
    EXPECT_EQ(doc.CreateByXML(c.text), c.refusal == input_refusal::none) << c.what;
    EXPECT_EQ(doc.Refusal(), c.refusal) << c.what;
    // The check that reads a text without a tree holds it to the same limits.
    EXPECT_EQ(xml_is_well_formed(c.text), c.refusal == input_refusal::none) << c.what;
  }
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML(k_cases[0].text));
  EXPECT_EQ(doc.GetRootElement().GetFirstChild().GetAttribute("a255"), "1");
}

// A refusal names its limit as the place that refused.
TEST(XmlDeclaredLimits, ARefusalNamesItsLimit) {
  const struct {
    std::string text;
    const char* location;
  } cases[] = {
      {k_cases[1].text, "CMlXMLDocument::CreateByXML too many attributes"},
      {k_cases[6].text, "CMlXMLDocument::CreateByXML nested too deeply"},
      {k_cases[8].text, "CMlXMLDocument::CreateByXML entity expansion"},
      {k_cases[14].text, "CMlXMLDocument::CreateByXML entity expansion"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    CMlXMLDocument doc;
    EXPECT_FALSE(doc.CreateByXML(c.text));
    EXPECT_EQ(CMlError::GetInstance().GetCode(), 2);
    EXPECT_EQ(CMlError::GetInstance().GetLocation(), c.location);
  }
}

// UTF-16 text.
std::string utf16le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// UCS-4 text, which the parser reads and the plan does not.
std::string ucs4be(const std::string& ascii) {
  std::string out;
  for (char c : "<?xml version=\"1.0\" encoding=\"UCS-4\"?>" + ascii) out += std::string(3, '\0') + c;
  return out;
}

// A subset in UTF-16 is read and held to the same limits; one in an encoding
// the program does not read before the parser is not read at all.
TEST(XmlDeclaredLimits, ASubsetIsReadInUtf16AndNotInAnEncodingTheProgramCannotRead) {
  const std::string own = "<!DOCTYPE a [<!ENTITY e \"<b/>\">]><a>&e;</a>";
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML(utf16le(own)));
  EXPECT_EQ(doc.GetRootElement().GetFirstChild().GetNodeName(), "b");
  EXPECT_FALSE(doc.CreateByXML(utf16le(entity_chain(longest_chain + 1))));
  EXPECT_EQ(doc.Refusal(), input_refusal::declaration_budget);
  ASSERT_TRUE(doc.CreateByXML(ucs4be("<a><b/></a>")));
  clear_conversion_reports();
  EXPECT_FALSE(doc.CreateByXML(ucs4be(own)));
  EXPECT_EQ(doc.Refusal(), input_refusal::none);
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlXMLDocument::CreateByXML Parse Error");
}

}  // namespace
