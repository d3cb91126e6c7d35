// Entities a document declares for itself, put in place so that the document
// can be read with the kept DTD; everything else is left to the parser.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/xml/xml_internal_entities.h"

namespace {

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
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_TRUE(inline_internal_entities(c.document, 100, out)) << c.document;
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
      "<!DOCTYPE a [<!ENTITY e \"&f;\"><!ENTITY f \"x\">]><a>&e;</a>",   // another reference
      "<!DOCTYPE a [<!ENTITY e \"&#60;b/>\">]><a>&e;</a>",               // markup by reference
      "<!DOCTYPE a [<!ENTITY e \"&#x20;\">]><a t=\"&e;\"/>",             // white space by reference
      "<!DOCTYPE a [<!ENTITY e \"&#xZ;\">]><a/>",                        // broken reference
      "<!DOCTYPE a [<!ENTITY e \"x\">",                                  // unclosed subset
      "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;&e;&e;</a>",                // more references than allowed
  };
  for (const char* document : cases) {
    std::string out = "untouched";
    EXPECT_FALSE(inline_internal_entities(document, 2, out)) << document;
    EXPECT_EQ(out, "untouched");
  }
}

}  // namespace
