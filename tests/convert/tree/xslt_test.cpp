// The XSLT wrapper: an identity stylesheet, UTF-8 output, refused stylesheets.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/xml/xslt_processor.h"

namespace {

// The template matches attributes and nodes alike, copies the one it is on and recurses, so a
// well-formed source comes back with the same content. The declared ISO-8859-1 is deliberate: that
// encoding has no Greek letters, which lets a test tell whether the stylesheet's encoding or UTF-8
// decides the bytes of the result.
const char* k_identity =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"xml\" encoding=\"ISO-8859-1\" omit-xml-declaration=\"yes\"/>"
    "<xsl:template match=\"@*|node()\"><xsl:copy><xsl:apply-templates select=\"@*|node()\"/>"
    "</xsl:copy></xsl:template></xsl:stylesheet>";

TEST(Xslt, IdentityTransformReplacesTheResultInUtf8) {
  xslt_processor processor;
  ASSERT_TRUE(processor.initialised());
  std::string result = "old text";
  ASSERT_TRUE(processor.xslt_transform("<a x=\"1\"><b>&#x3B1;</b></a>", k_identity, result));
  // The reference &#x3B1; is U+03B1, which UTF-8 writes as the two bytes CE B1. A search is used,
  // not equality, so a line break around the element does not matter.
  EXPECT_NE(result.find("<a x=\"1\"><b>\xCE\xB1</b></a>"), std::string::npos) << result;
  EXPECT_EQ(result.find("old text"), std::string::npos);
}

TEST(Xslt, FailedStylesheetIsReportedNotThrown) {
  xslt_processor processor;
  std::string result = "kept";
  EXPECT_FALSE(processor.xslt_transform("<a/>", "<xsl:stylesheet", result));
  // Here the stylesheet is good and the source is not well formed, so a failure on either side has
  // to come back as false.
  EXPECT_FALSE(processor.xslt_transform("<a>", k_identity, result));
  // This stylesheet is well formed; what must make the call fail is its import from a network
  // address.
  EXPECT_FALSE(processor.xslt_transform(
      "<a/>",
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:import href=\"http://192.0.2.1/x.xsl\"/></xsl:stylesheet>",
      result));
  // A failed call must leave the caller's string alone, whereas a successful one replaces it.
  EXPECT_EQ(result, "kept");
}

// The compiled stylesheet is kept between transformations: each call still
// uses the stylesheet it is given, also after one that did not compile.
TEST(Xslt, EachCallUsesItsOwnStylesheet) {
  const std::string rename =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:output method=\"xml\" omit-xml-declaration=\"yes\"/>"
      "<xsl:template match=\"/\"><renamed/></xsl:template></xsl:stylesheet>";
  xslt_processor processor;
  std::string result;
  // The second round starts with the identity stylesheet while the renaming one was the last to
  // succeed, so a wrapper that went on using its kept stylesheet would give <renamed/> here.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(processor.xslt_transform("<a/>", k_identity, result));
    EXPECT_NE(result.find("<a/>"), std::string::npos) << result;
    ASSERT_TRUE(processor.xslt_transform("<a/>", rename, result));
    EXPECT_NE(result.find("<renamed/>"), std::string::npos) << result;
    // The broken stylesheet sits between two uses of the same renaming one: the failure must
    // neither be hidden by the kept stylesheet nor spoil the next call.
    EXPECT_FALSE(processor.xslt_transform("<a/>", "<xsl:stylesheet", result));
    ASSERT_TRUE(processor.xslt_transform("<a/>", rename, result));
    EXPECT_NE(result.find("<renamed/>"), std::string::npos) << result;
  }
}

}  // namespace
