// The declarations a written MathML text carries for its named entities.
#include <gtest/gtest.h>

#include <string>

#include "convert/native/mathml_entities.h"

namespace {

TEST(MathMLEntitySubset, DeclaresEachNamedReferenceOfTheMathOnceInNameOrder) {
  const struct {
    const char* xml;
    const char* subset;
  } cases[] = {
      {"<mo>&#x3D;</mo><mi>x</mi>", ""},                           // character references need nothing
      {"<mi>&amp;&lt;&gt;&quot;&apos;</mi>", ""},                  // nor do XML's own five
      {"<mo>&sum;</mo><mo>&alpha;</mo><mo>&sum;</mo>",             // sorted, once each
       " [\n<!ENTITY alpha \"&#x3B1;\">\n<!ENTITY sum \"&#x2211;\">\n]"},
      {"<mo>&blk12;</mo>", " [\n<!ENTITY blk12 \"&#x2592;\">\n]"},  // digits inside a name
      {"<mo>&nosuchname;</mo>", " [\n<!ENTITY nosuchname \"&#x3F;\">\n]"},
      {"<mo>&1a;&a b;&sum</mo>", ""},  // no name, or no end
      {"<mo>&sum;</mo><annotation encoding=\"TeX\">&alpha;</annotation>",  // annotations are not the math
       " [\n<!ENTITY sum \"&#x2211;\">\n]"},
  };
  for (const auto& c : cases) EXPECT_EQ(named_entity_subset(c.xml), c.subset) << c.xml;
}

}  // namespace
