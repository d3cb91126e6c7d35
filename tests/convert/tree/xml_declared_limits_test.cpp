// What a document's own document type declaration asks for is held to the
// limits of every parse: attributes an attribute list declares or defaults,
// nesting through entities whose text holds markup, entities within entities,
// the text defaults add and the declarations themselves. At each limit the
// document reads; one past it, it is refused with the limit.
#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <algorithm>
#include <string>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_guarded_parser.h"
#include "convert/tree/xml/xml_parse_guards.h"
#include "convert/tree/xml/xml_platform.h"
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
    // Empty elements and entities closed again are no levels for what follows them.
    {"empty elements and entities side by side past each limit",
     "<!DOCTYPE a [<!ENTITY e \"<b/>\">]><a>" + repeated("<b/>&e;", deepest + 1) + "</a>", input_refusal::none},
    // Only the defaults count: text written in the document is its own.
    {"written attribute text past the default budget",
     "<!DOCTYPE a [<!ATTLIST b t CDATA \"d\">]><a>" +
         repeated("<b u=\"" + std::string(k_max_markup_start_tag / 2, 'w') + "\"/>",
                  k_max_declared_text / (k_max_markup_start_tag / 2) + 1) +
         "</a>",
     input_refusal::none},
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
  // UTF-16 without a byte order mark, known by the zero byte of its first character.
  for (const bool little : {true, false}) {
    std::string unmarked;
    for (char c : "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + own) {
      unmarked += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    ASSERT_TRUE(doc.CreateByXML(unmarked)) << little;
    EXPECT_EQ(doc.GetRootElement().GetFirstChild().GetNodeName(), "b") << little;
  }
}

// Every limit holds the same for a text in UTF-16, for the check without a tree too.
TEST(XmlDeclaredLimits, EachLimitHoldsInUtf16) {
  for (const auto& c : k_cases) {
    CMlXMLDocument doc;
    EXPECT_EQ(doc.CreateByXML(utf16le(c.text)), c.refusal == input_refusal::none) << c.what;
    EXPECT_EQ(doc.Refusal(), c.refusal) << c.what;
    EXPECT_EQ(xml_is_well_formed(utf16le(c.text)), c.refusal == input_refusal::none) << c.what;
  }
  // Entities of plain text, put in place in a UTF-8 text, are left to the parser here.
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML(utf16le("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>")));
  EXPECT_EQ(doc.GetRootElement().GetChildNodes().Item(0).GetNodeValue(), "x");
}

// References to the entities of the DTD a document names (the MathML one) are
// no declarations of its own: the parser counts them. In content the guard
// names the budget one past it; in attribute values, where the parser tells
// the guard nothing, its own limit stops them one further.
TEST(XmlDeclaredLimits, ReferencesToTheNamedDtdsEntitiesAreHeldToTheBudget) {
  const std::size_t budget = k_max_entity_references;
  auto math = [](std::size_t in_attribute, std::size_t in_content) {
    return "<!DOCTYPE math SYSTEM \"mathml.dtd\"><math><mi t=\"" + repeated("&alpha;", in_attribute) + "\">" +
           repeated("&alpha;", in_content) + "</mi></math>";
  };
  const struct {
    const char* what;
    std::string text;
    bool reads;
    input_refusal refusal;
    const char* location;
  } cases[] = {
      {"at both limits", math(1, budget), true, input_refusal::none, ""},
      {"one more in content", math(0, budget + 1), false, input_refusal::declaration_budget,
       "CMlXMLDocument::CreateByXML entity expansion"},
      {"one more than the parser's limit", math(k_xml_entity_expansion_limit + 1, 0), false, input_refusal::none,
       "CMlXMLDocument::CreateByXML Parse Error"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    CMlXMLDocument doc;
    EXPECT_EQ(doc.CreateByXML(c.text), c.reads) << c.what;
    EXPECT_EQ(doc.Refusal(), c.refusal) << c.what;
    EXPECT_EQ(CMlError::GetInstance().GetLocation(), c.location) << c.what;
  }
}

// The limit a guarded parse names for a text given to the parser as it
// stands (no plan before it); none when it reads.
template <class Parser>
input_refusal guarded_refusal(Parser& parser, const std::string& text) {
  XERCES_CPP_NAMESPACE::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                                 u"memory_buffer", false);
  try {
    parser.parse(source);
  } catch (const xml_limit_reached& limit) {
    return limit.why;
  }
  return input_refusal::none;
}

// Parsers tell of an empty element each their own way (the DOM parser without
// namespaces tells "<x/>" empty and ends it, with them as a start and an end):
// each is a level of its own and no more, whichever parser reads it.
TEST(XmlDeclaredLimits, TheGuardCountsEmptyElementsAsLevelsWhicheverParserReads) {
  using namespace XERCES_CPP_NAMESPACE;
  xml_platform_scope platform;
  ASSERT_TRUE(platform.ok());
  // Levels of "<g>" each holding an empty element: the innermost one at `levels`.
  auto nested = [](std::size_t levels) {
    return "<a>" + repeated("<g><x/>", levels - 2) + repeated("</g>", levels - 2) + "</a>";
  };
  const std::string side_by_side = "<a>" + repeated("<x/>", deepest + 1) + "</a>";
  const struct {
    const char* what;
    std::string text;
    input_refusal refusal;
  } cases[] = {
      {"empty elements at the limit", nested(deepest), input_refusal::none},
      {"one level more", nested(deepest + 1), input_refusal::too_deep},
      {"empty elements side by side", side_by_side, input_refusal::none},
  };
  for (const auto& c : cases) {
    for (const bool namespaces : {false, true}) {
      guarded_xml_parser<XercesDOMParser> dom;
      dom.setDoNamespaces(namespaces);
      EXPECT_EQ(guarded_refusal(dom, c.text), c.refusal) << c.what << ", DOM, namespaces " << namespaces;
      DefaultHandler heard;
      guarded_xml_parser<SAX2XMLReaderImpl> sax;
      sax.setFeature(XMLUni::fgSAX2CoreNameSpaces, namespaces);
      sax.setContentHandler(&heard);
      sax.setLexicalHandler(&heard);
      sax.setDeclarationHandler(&heard);
      EXPECT_EQ(guarded_refusal(sax, c.text), c.refusal) << c.what << ", SAX2, namespaces " << namespaces;
    }
  }
}

}  // namespace
