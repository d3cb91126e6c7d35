// Entities a document declares for itself, put in place so that the document
// can be read with the kept DTD; everything else is left to the parser.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/xml/xml_internal_entities.h"

namespace {

constexpr entity_budget k_roomy = {100, 32, 1u << 20};

TEST(XmlInternalEntities, ReferencesArePutInPlaceAndTheSubsetDropped) {
  const struct {
    const char* document;
    const char* inlined;
  } cases[] = {
      // As the MathML writer declares them; undeclared names are the DTD's.
      {"<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" \"mathml2.dtd\" [\n<!ENTITY equals \"&#x3D;\">\n"
       "<!ENTITY minus '&#8722;'>\n]>\n<math><mo>&equals;</mo><mo>&minus;</mo><mo>&alpha;</mo></math>",
       "<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" \"mathml2.dtd\" >\n"
       "<math><mo>&#x3D;</mo><mo>&#8722;</mo><mo>&alpha;</mo></math>"},
      // Attribute values too; comments, CDATA and instructions are copied as written.
      {"<?xml version=\"1.0\"?><!DOCTYPE a[<!-- ] > --><!ENTITY e \"x>y\">]><a t=\"&e;\"><!-- &e; -->"
       "<![CDATA[&e;]]><?pi &e;?>&e;&amp;&#38;</a>",
       "<?xml version=\"1.0\"?><!DOCTYPE a><a t=\"x>y\"><!-- &e; --><![CDATA[&e;]]><?pi &e;?>x>y&amp;&#38;</a>"},
      // The first declaration of a name binds.
      {"<!DOCTYPE a SYSTEM \"a.dtd\"[<!ENTITY e \"1\"> <!ENTITY e \"2\">]><a>&e;</a>",
       "<!DOCTYPE a SYSTEM \"a.dtd\"><a>1</a>"},
      // References inside a text are put in place too, a name declared later as
      // well; the DTD's names and the predefined ones stay for the parser.
      {"<!DOCTYPE a[<!ENTITY e \"&f;&#x3D;&f;\"><!ENTITY f \"x&alpha;&amp;\">]><a t=\"&e;\">&e;</a>",
       "<!DOCTYPE a><a t=\"x&alpha;&amp;&#x3D;x&alpha;&amp;\">x&alpha;&amp;&#x3D;x&alpha;&amp;</a>"},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(inline_internal_entities(c.document, k_roomy, out), entity_inlining::inlined) << c.document;
    EXPECT_EQ(out, c.inlined);
  }
}

TEST(XmlInternalEntities, AnythingElseIsLeftToTheParser) {
  const char* cases[] = {
      "<!DOCTYPE math SYSTEM \"m.dtd\"><math/>",                       // no subset
      "<math/>",                                                          // no DOCTYPE
      "<!DOCTYPE a [<!ENTITY % p \"x\">]><a/>",                          // parameter entity
      "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>",                             // element declaration
      "<!DOCTYPE a [<!ATTLIST a t CDATA \"d\">]><a/>",                   // default attributes
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"e.xml\">]><a>&e;</a>",           // external entity
      "<!DOCTYPE a [<!ENTITY e \"<b/>\">]><a>&e;</a>",                   // markup
      "<!DOCTYPE a [<!ENTITY e \"&#60;b/>\">]><a>&e;</a>",               // markup by reference
      "<!DOCTYPE a [<!ENTITY e \"&#x20;\">]><a t=\"&e;\"/>",             // white space by reference
      "<!DOCTYPE a [<!ENTITY e \"&#xZ;\">]><a/>",                        // broken reference
      "<!DOCTYPE a [<!ENTITY e \"x\">",                                  // unclosed subset
      "<!DOCTYPE a [<!ENTITY e \"&f\">]><a>&e;</a>",                    // broken name reference
  };
  for (const char* document : cases) {
    std::string out = "untouched";
    EXPECT_EQ(inline_internal_entities(document, k_roomy, out), entity_inlining::left) << document;
    EXPECT_EQ(out, "untouched");
  }
}

// Each reference counts, those inside other entities' texts too, and so do the
// levels of entities inside entities and the text they add: at the budget the
// document is inlined, one past it refused unparsed.
TEST(XmlInternalEntities, AnInliningPastTheBudgetIsRefused) {
  const std::string chain = "<!DOCTYPE a [<!ENTITY e3 \"x\"><!ENTITY e2 \"&e3;\"><!ENTITY e1 \"&e2;\">]>";
  const std::string hundred = "<!DOCTYPE a [<!ENTITY h \"" + std::string(100, 'x') + "\">]>";
  const std::string two_hundred = "<!DOCTYPE a ><a>" + std::string(200, 'x') + "</a>";
  const std::size_t growth = two_hundred.size() - (hundred + "<a>&h;&h;</a>").size();
  const struct {
    const char* what;
    std::string document;
    entity_budget at, past;
  } cases[] = {
      {"references", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;&e;&e;</a>", {3, 32, 100}, {2, 32, 100}},
      {"nested references", chain + "<a>&e1;&e2;</a>", {5, 32, 100}, {4, 32, 100}},
      {"levels", chain + "<a>&e1;</a>", {100, 3, 100}, {100, 2, 100}},
      {"text", hundred + "<a>&h;&h;</a>", {100, 32, growth}, {100, 32, growth - 1}},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(inline_internal_entities(c.document, c.at, out), entity_inlining::inlined) << c.what;
    out = "untouched";
    EXPECT_EQ(inline_internal_entities(c.document, c.past, out), entity_inlining::refused) << c.what;
    EXPECT_EQ(out, "untouched");
  }
  std::string out;
  ASSERT_EQ(inline_internal_entities(hundred + "<a>&h;&h;</a>", k_roomy, out), entity_inlining::inlined);
  EXPECT_EQ(out, two_hundred);
  // Ten entities of ten references to the next, and entities that refer to each
  // other, are refused at once.
  std::string bomb = "<!DOCTYPE a [<!ENTITY l0 \"lol\">";
  for (int level = 1; level < 10; ++level) {
    bomb += "<!ENTITY l" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) bomb += "&l" + std::to_string(level - 1) + ";";
    bomb += "\">";
  }
  EXPECT_EQ(inline_internal_entities(bomb + "]><a>&l9;</a>", {20000, 32, 4u << 20}, out), entity_inlining::refused);
  EXPECT_EQ(inline_internal_entities("<!DOCTYPE a [<!ENTITY e \"&f;\"><!ENTITY f \"&e;\">]><a>&e;</a>", k_roomy, out),
            entity_inlining::refused);
}

}  // namespace
