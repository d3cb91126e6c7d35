// Entities a document declares for itself, put in place so that the document
// can be read with the kept DTD; any other subset is read whole, counted
// within the budget and left to the parser.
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

TEST(XmlInternalEntities, AnyOtherSubsetIsReadWholeAndLeftToTheParser) {
  const struct {
    const char* document;
    entity_inlining outcome;
  } cases[] = {
      {"<!DOCTYPE math SYSTEM \"m.dtd\"><math/>", entity_inlining::left},                  // no subset
      {"<math/>", entity_inlining::left},                                                     // no DOCTYPE
      {"<!DOCTYPE a [<!ENTITY e \"x\">", entity_inlining::left},                            // unclosed subset
      {"<a/><!DOCTYPE a [<!ENTITY e \"&f;\">]>", entity_inlining::left},                    // not in the prolog
      {"<!-- <!DOCTYPE a [ --><a/>", entity_inlining::left},                                  // in a comment
      {"<!DOCTYPE a [<!ENTITY % p \"x\">]><a/>", entity_inlining::vetted},                  // parameter entity
      {"<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", entity_inlining::vetted},                       // element declaration
      {"<!DOCTYPE a [<!ATTLIST a t CDATA \"d\" u (x|y) #IMPLIED>]><a/>", entity_inlining::vetted},  // defaults
      {"<!DOCTYPE a [<!NOTATION n SYSTEM \"n\"><?pi x?>]><a/>", entity_inlining::vetted},   // notation, instruction
      {"<!DOCTYPE a [<!ENTITY e SYSTEM \"e.xml\">]><a>&e;</a>", entity_inlining::vetted},   // external entity
      {"<!DOCTYPE a [<!ENTITY e PUBLIC \"p\" \"e\" NDATA n>]><a/>", entity_inlining::vetted},  // unparsed entity
      {"<!DOCTYPE a [<!ENTITY e \"<b/>\">]><a>&e;</a>", entity_inlining::vetted},           // markup
      {"<!DOCTYPE a [<!ENTITY e \"&#60;b/>\">]><a>&e;</a>", entity_inlining::vetted},       // markup by reference
      {"<!DOCTYPE a [<!ENTITY e \"&#x20;\">]><a t=\"&e;\"/>", entity_inlining::vetted},   // white space by reference
      {"<!DOCTYPE a [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><a>&e;</a>", entity_inlining::vetted},
      {"<!DOCTYPE a [<!ENTITY e \"&#xZ;\">]><a/>", entity_inlining::unreadable},            // broken reference
      {"<!DOCTYPE a [<!ENTITY e \"&f\">]><a>&e;</a>", entity_inlining::unreadable},        // broken name reference
      {"<!DOCTYPE a [%p;]><a/>", entity_inlining::unreadable},                                // undeclared
      {"<!DOCTYPE a [<!ENTITY % p \"x\"><!ATTLIST a %p; CDATA \"\">]><a/>", entity_inlining::unreadable},
      {"<!DOCTYPE a [<!ENTITY e \"%p;\">]><a/>", entity_inlining::unreadable},              // inside a value
      {"<!DOCTYPE a [<!BOGUS>]><a/>", entity_inlining::unreadable},
      {"<!DOCTYPE a [<!ENTITY % p SYSTEM \"p\" NDATA n>]><a/>", entity_inlining::unreadable},  // unparsed parameter
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(inline_internal_entities(c.document, k_roomy, out), c.outcome) << c.document;
    EXPECT_EQ(out, "untouched");
  }
}

// A subset left to the parser is held to the same budget, counted as the
// parser would expand it: in content, in attribute values and in attribute
// defaults, character references made into references ("&#38;") too, and the
// declarations its parameter entities make.
TEST(XmlInternalEntities, ASubsetLeftToTheParserIsCountedAsTheParserExpandsIt) {
  const std::string markup = "<!DOCTYPE a [<!ELEMENT a ANY><!ENTITY e \"<b/>\">";
  const struct {
    const char* what;
    std::string document;
    entity_budget at, past;
  } cases[] = {
      {"content", markup + "]><a>&e;&e;&e;</a>", {3, 32, 100}, {2, 32, 100}},
      {"attribute values", markup + "<!ENTITY f \"x\">]><a t=\"&f;&f;\">&e;</a>", {3, 32, 100}, {2, 32, 100}},
      {"attribute defaults", markup + "<!ENTITY f \"x\"><!ATTLIST a t CDATA \"&f;&f;\">]><a/>", {2, 32, 100},
       {1, 32, 100}},
      {"made by a character reference", markup + "<!ENTITY f \"&#38;e;&#38;e;\">]><a>&f;</a>", {3, 32, 100},
       {2, 32, 100}},
      {"levels", markup + "<!ENTITY f \"&e;\"><!ENTITY g \"&f;\">]><a>&g;</a>", {100, 3, 100}, {100, 2, 100}},
      {"parameter entities", "<!DOCTYPE a [<!ENTITY % p \"<!ELEMENT a ANY>\">%p;%p;]><a/>", {2, 32, 100, 3},
       {1, 32, 100, 3}},
      {"declarations", "<!DOCTYPE a [<!ENTITY % p \"<!ELEMENT a ANY>\">%p;%p;]><a/>", {100, 32, 100, 3},
       {100, 32, 100, 2}},
      {"parameter entity levels",
       "<!DOCTYPE a [<!ENTITY % p0 \"<!ELEMENT a ANY>\"><!ENTITY % p1 \"&#37;p0;\"><!ENTITY % p2 \"&#37;p1;\">%p2;]><a/>",
       {100, 3, 100}, {100, 2, 100}},
      // What the resolver may bring in counts as the most it brings.
      {"an external parameter entity", "<!DOCTYPE a [<!ENTITY % m SYSTEM \"mathml.dtd\">%m;]><a/>",
       {100, 32, 100, 4097}, {100, 32, 100, 4096}},
      // The names the parser knows without a declaration are no references.
      {"predefined names", markup + "]><a t=\"&amp;&lt;\">&e;&gt;&e;&quot;&apos;</a>", {2, 32, 100}, {1, 32, 100}},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(inline_internal_entities(c.document, c.at, out), entity_inlining::vetted) << c.what;
    EXPECT_EQ(inline_internal_entities(c.document, c.past, out), entity_inlining::refused) << c.what;
    EXPECT_EQ(out, "untouched");
  }
  // The text the parser would add: a hundred bytes of markup twice, in place
  // of two references and of the subset that declares them.
  const std::string markup_text = "<b>" + std::string(93, 'x') + "</b>";
  const std::string subset = "[<!ELEMENT a ANY><!ENTITY h \"" + markup_text + "\">]>";
  const std::string hundred = "<!DOCTYPE a " + subset;
  const std::string body = "<a>&h;&h;</a>";
  const std::size_t growth = 2 * markup_text.size() - 2 * std::string("&h;").size() - subset.size();
  std::string out;
  EXPECT_EQ(inline_internal_entities(hundred + body, {100, 32, growth}, out), entity_inlining::vetted);
  EXPECT_EQ(inline_internal_entities(hundred + body, {100, 32, growth - 1}, out), entity_inlining::refused);
}

TEST(XmlInternalEntities, TheDoctypeIsFoundWholePastTheTextsInIt) {
  const std::string xml = "<?xml version=\"1.0\"?><!-- <!DOCTYPE no> --><!DOCTYPE a PUBLIC \"p[\" 'q>' "
                          "[<!ENTITY e \"]>\"><!-- ]> --><?pi ]>?>] ><a/>";
  doctype_extent extent;
  ASSERT_TRUE(find_doctype(xml, extent));
  EXPECT_EQ(xml.substr(extent.begin, extent.end - extent.begin),
            "<!DOCTYPE a PUBLIC \"p[\" 'q>' [<!ENTITY e \"]>\"><!-- ]> --><?pi ]>?>] >");
  EXPECT_EQ(xml.substr(extent.subset_begin, extent.subset_end - extent.subset_begin),
            "[<!ENTITY e \"]>\"><!-- ]> --><?pi ]>?>]");
  ASSERT_TRUE(find_doctype("<!DOCTYPE a SYSTEM \"a.dtd\"><a/>", extent));
  EXPECT_EQ(extent.subset_begin, extent.subset_end);
  EXPECT_EQ(extent.end, std::string("<!DOCTYPE a SYSTEM \"a.dtd\">").size());
  for (const char* none : {"<a/>", "<!DOCTYPE a [<!ENTITY e \"x\">", "<!DOCTYPE a [] x>", "<!-- <!DOCTYPE a>"}) {
    EXPECT_FALSE(find_doctype(none, extent)) << none;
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
  // A parameter entity that puts itself in place, within a budget of more
  // references than any stack has room for levels.
  EXPECT_EQ(inline_internal_entities("<!DOCTYPE a [<!ENTITY % p \"&#37;p;\">%p;]><a/>", {1u << 30, 32, 100}, out),
            entity_inlining::refused);
}

}  // namespace
