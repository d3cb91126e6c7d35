// The XML wrapper over the XML library: building, serialising, parsing with the
// local MathML DTD, refusing malformed text, the reading prefix and transcoding.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_node_writer.h"
#include "convert/tree/xml/xml_parse_guards.h"
#include "convert/tree/xml/xml_text.h"
#include "convert/tree/xml/xml_well_formed.h"

namespace {

class XmlWrapper : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_conversion_reports();
    set_xml_name_prefix("");
  }
  void TearDown() override { set_xml_name_prefix(""); }
};

TEST_F(XmlWrapper, BuildsAndSerialisesWithoutDeclaration) {
  for (int pretty : {0, 1}) {
    CMlXMLDocument doc;
    ASSERT_TRUE(doc.CreateByRoot("root", ""));
    CMlXMLElement root = doc.GetRootElement();
    CMlXMLElement child = doc.CreateElement("mi");
    ASSERT_FALSE(root.AppendChild(child).IsNull());
    child.SetAttribute("mathvariant", "bold");
    child.AppendChild(doc.CreateTextNode("x<y&z"));
    std::string xml = doc.GetXML(pretty);
    EXPECT_EQ(xml.rfind("<root>", 0), 0u) << xml;
    EXPECT_EQ(xml.find("<?xml"), std::string::npos);
    EXPECT_NE(xml.find("<mi mathvariant=\"bold\">x&lt;y&amp;z</mi>"), std::string::npos) << xml;
    EXPECT_EQ(pretty != 0, xml.find('\n') != std::string::npos) << xml;
  }
}

TEST_F(XmlWrapper, ElementPrefixAppliesToCreatedElementsOnly) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByRoot("root", ""));
  EXPECT_EQ(doc.CreateElement("mrow").GetNodeName(), "mrow");
  doc.SetNamePrefix("m");
  CMlXMLElement row = doc.CreateElement("mrow");
  EXPECT_EQ(row.GetNodeName(), "m:mrow");
  EXPECT_EQ(doc.GetRootElement().GetNodeName(), "root");
}

TEST_F(XmlWrapper, EntityReferencesAndCommentsSerialise) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByRoot("root", ""));
  CMlXMLElement root = doc.GetRootElement();
  root.AppendChild(doc.CreateEntityReference("infin"));
  root.AppendChild(doc.CreateComment("a--b-"));
  std::string xml = doc.GetXML(0);
  EXPECT_NE(xml.find("&infin;"), std::string::npos) << xml;
  // A comment cannot hold "--" nor end in "-": the text is spaced out.
  EXPECT_NE(xml.find("<!--a- -b- -->"), std::string::npos) << xml;
}

TEST_F(XmlWrapper, ParsesMathMLWithNamedEntitiesFromTheLocalDtd) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML("<!DOCTYPE math SYSTEM \"C:\\Users\\x\\mathml.dtd\">\n"
                              "<math><mo>&infin;</mo><mi>x</mi></math>"));
  CMlXMLElement math = doc.GetRootElement();
  EXPECT_EQ(math.GetNodeName(), "math");
  CMlXMLNode mo = math.GetChildNodes().Item(0);
  EXPECT_EQ(mo.GetNodeName(), "mo");
  CMlXMLNode text = mo.GetChildNodes().Item(0);
  EXPECT_EQ(text.GetNodeType(), 3);  // the reference became its text
  EXPECT_TRUE(text.HasNonAsciiValue());
  EXPECT_EQ(math.GetChildNodes().GetLength(), 2);
  EXPECT_TRUE(math.GetChildNodes().Item(2).IsNull());
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
}

// The first character of the first child of the document element, as UTF-16.
char16_t first_text_unit(CMlXMLDocument& doc) {
  CMlXMLNode text = doc.GetRootElement().GetChildNodes().Item(0).GetChildNodes().Item(0);
  int position = 0;
  bool non_ascii = false;
  uint16_t unit = 0;
  std::string local;
  text.ReadValueChar(non_ascii, unit, local, position);
  return unit;
}

TEST_F(XmlWrapper, ParsedDtdsAreKeptButNeverAnotherDocumentsDeclarations) {
  const std::string named = "<!DOCTYPE math SYSTEM \"mathml.dtd\">\n<math><mo>&sum;</mo></math>";
  for (int round = 0; round < 2; ++round) {
    // A document that declares the name for itself reads it so...
    CMlXMLDocument own;
    ASSERT_TRUE(own.CreateByXML("<!DOCTYPE math SYSTEM \"mathml.dtd\" [<!ENTITY sum \"&#x41;\">]>\n"
                                "<math><mo>&sum;</mo></math>"));
    EXPECT_EQ(first_text_unit(own), u'A');
    // ... and the next one that names the DTD alone still reads the DTD's.
    CMlXMLDocument next;
    ASSERT_TRUE(next.CreateByXML(named)) << round;
    EXPECT_EQ(first_text_unit(next), u'\u2211') << round;
  }
  // Documents naming ever new DTDs do not fill the cache without end, and
  // the MathML entities still resolve after them.
  for (int i = 0; i < 40; ++i) {
    CMlXMLDocument other;
    EXPECT_TRUE(other.CreateByXML("<!DOCTYPE math SYSTEM \"other" + std::to_string(i) + ".dtd\">\n<math/>"));
  }
  CMlXMLDocument last;
  ASSERT_TRUE(last.CreateByXML(named));
  EXPECT_EQ(first_text_unit(last), u'\u2211');
}

// Declarations a document's own DTD makes still shape the tree: defaulted
// attributes appear, declared entities expand, the first declaration binds.
TEST_F(XmlWrapper, DocumentsOwnDeclarationsShapeTheTree) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML("<!DOCTYPE a [<!ATTLIST b t CDATA \"d\"><!ENTITY e \"x\"><!ENTITY e \"y\">]>"
                              "<a><b>&e;</b><b t=\"own\"/></a>"));
  CMlXMLNode first = doc.GetRootElement().GetFirstChild();
  EXPECT_EQ(first.GetAttribute("t"), "d");
  EXPECT_EQ(first.GetFirstChild().GetNodeValue(), "x");
  EXPECT_EQ(first.GetNextSibling().GetAttribute("t"), "own");
}

TEST_F(XmlWrapper, DocumentWithoutDtdParses) {
  CMlXMLDocument doc;
  EXPECT_TRUE(doc.CreateByXML("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>x</mi></math>"));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
}

TEST_F(XmlWrapper, MalformedTextIsRefusedWithParseError) {
  const char* cases[] = {
      "",                                            // empty
      "<math><mi>x</math>",                          // mismatched tags
      "<math>",                                      // unclosed
      "not xml at all",                              // text only
      "<math><mo>&undefinedentity;</mo></math>",     // undeclared entity, no DTD
      "<!DOCTYPE a [<!ENTITY a \"&a;\">]><a>&a;</a>",  // recursive entity
  };
  for (const char* text : cases) {
    clear_conversion_reports();
    CMlXMLDocument doc;
    EXPECT_FALSE(doc.CreateByXML(text)) << text;
    EXPECT_EQ(CMlError::GetInstance().GetCode(), 2) << text;
    EXPECT_FALSE(doc.HasDocument()) << text;
    EXPECT_TRUE(doc.GetRootElement().IsNull());
  }
}

TEST_F(XmlWrapper, EntityExpansionBombIsRefused) {
  std::string bomb = "<!DOCTYPE b [<!ENTITY a \"\">";
  std::string prev = "a";
  for (int level = 1; level <= 8; ++level) {
    std::string name = "e" + std::to_string(level);
    bomb += "<!ENTITY " + name + " \"";
    for (int i = 0; i < 10; ++i) bomb += "&" + prev + ";";
    bomb += "\">";
    prev = name;
  }
  bomb += "]><b>&" + prev + ";</b>";
  CMlXMLDocument doc;
  EXPECT_FALSE(doc.CreateByXML(bomb));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 2);
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlXMLDocument::CreateByXML entity expansion");
  // Of text, not empty: refused before the parser, which makes a reader of its
  // own for each reference (unbearably slow under the sanitizers).
  const std::string lol = "<!DOCTYPE b [<!ENTITY a \"lol\"><!ENTITY e1 \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">";
  std::string worded = lol;
  for (int level = 2; level <= 9; ++level) {
    worded += "<!ENTITY e" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) worded += "&e" + std::to_string(level - 1) + ";";
    worded += "\">";
  }
  EXPECT_FALSE(doc.CreateByXML(worded + "]><b>&e9;</b>"));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlXMLDocument::CreateByXML entity expansion");
  // Entities of entities within the budget read as their text.
  ASSERT_TRUE(doc.CreateByXML(lol + "]><b t=\"&e1;\">&e1;</b>"));
  EXPECT_EQ(doc.GetRootElement().GetAttribute("t"), "lollollollollollollollollollol");
  EXPECT_EQ(doc.GetRootElement().GetChildNodes().Item(0).GetNodeValue(), "lollollollollollollollollollol");
}

TEST_F(XmlWrapper, NestingBeyondTheLimitIsRefusedBeforeParsing) {
  auto nested = [](std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += "<a x='>'>";
    out += "<!-- <b><b> --><![CDATA[<c>]]><d/>";
    for (std::size_t i = 0; i < n; ++i) out += "</a>";
    return out;
  };
  // The empty element innermost is a level of its own.
  CMlXMLDocument doc;
  EXPECT_TRUE(doc.CreateByXML(nested(k_xml_nesting_limit - 1)));
  EXPECT_EQ(doc.Refusal(), input_refusal::none);
  EXPECT_FALSE(doc.CreateByXML(nested(k_xml_nesting_limit)));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlXMLDocument::CreateByXML nested too deeply");
  EXPECT_EQ(doc.Refusal(), input_refusal::too_deep);
  // A hundred thousand levels are refused at once, not parsed.
  EXPECT_FALSE(doc.CreateByXML(nested(100000)));
  // The check that reads a text without a tree (a Word part) hears nothing
  // from the parser of a text that declares nothing: the scan alone holds it.
  EXPECT_TRUE(xml_is_well_formed(nested(k_xml_nesting_limit - 1)));
  EXPECT_FALSE(xml_is_well_formed(nested(k_xml_nesting_limit)));
}

// The same edge in UCS-4, either byte order: its closing tags close levels.
TEST_F(XmlWrapper, NestingInUcs4IsHeldAtTheSameLimit) {
  auto nested = [](std::size_t n, bool big) {
    std::string ascii = big ? "<?xml version=\"1.0\" encoding=\"UCS-4\"?>" : "<?xml version=\"1.0\" encoding=\"UCS-4LE\"?>";
    for (std::size_t i = 0; i < n; ++i) ascii += "<a>";
    ascii += "<d/>";
    for (std::size_t i = 0; i < n; ++i) ascii += "</a>";
    std::string out;
    for (const char c : ascii) out += big ? std::string(3, '\0') + c : c + std::string(3, '\0');
    return out;
  };
  for (const bool big : {true, false}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    // The scan before the parser, which the parser's own guard would stand in for.
    EXPECT_EQ(xml_shape_fault_of(nested(k_xml_nesting_limit - 1, big)), xml_shape_fault::none);
    EXPECT_EQ(xml_shape_fault_of(nested(k_xml_nesting_limit, big)), xml_shape_fault::too_deep);
    CMlXMLDocument doc;
    EXPECT_TRUE(doc.CreateByXML(nested(k_xml_nesting_limit - 1, big))) << CMlError::GetInstance().GetLocation();
    EXPECT_EQ(doc.Refusal(), input_refusal::none);
    EXPECT_FALSE(doc.CreateByXML(nested(k_xml_nesting_limit, big)));
    EXPECT_EQ(doc.Refusal(), input_refusal::too_deep);
  }
}

// An element's attributes: as many as the limit and a start tag as long as its
// limit read; one more of either is refused before the parser, which looked
// each new attribute up among all before it (a hundred thousand took minutes).
TEST_F(XmlWrapper, AttributesBeyondTheLimitsAreRefusedBeforeParsing) {
  // An element of `count` attributes (values holding '>'), or with a start
  // tag "<a z='zz...'/>" of `tag_size` bytes.
  auto element = [](int count, std::size_t tag_size) {
    std::string tag = "<a";
    for (int k = 0; k < count; ++k) tag += " b" + std::to_string(k) + "='>'";
    if (tag_size > 0) tag += " z='" + std::string(tag_size - tag.size() - 7, 'z') + "'";
    return "<r>" + tag + "/></r>";
  };
  const int most = k_max_markup_attributes;
  const std::size_t longest = k_max_markup_start_tag;
  const struct {
    const char* what;
    std::string text;
    input_refusal refusal;
  } cases[] = {
      {"attributes at the limit", element(most, 0), input_refusal::none},
      {"one attribute more", element(most + 1, 0), input_refusal::too_many_attributes},
      {"a start tag at the limit", element(0, longest), input_refusal::none},
      {"one byte more", element(0, longest + 1), input_refusal::too_many_attributes},
  };
  for (const auto& c : cases) {
    CMlXMLDocument doc;
    clear_conversion_reports();
    EXPECT_EQ(doc.CreateByXML(c.text), c.refusal == input_refusal::none) << c.what;
    EXPECT_EQ(doc.Refusal(), c.refusal) << c.what;
    if (c.refusal != input_refusal::none) {
      EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlXMLDocument::CreateByXML too many attributes") << c.what;
    }
  }
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML(element(most, 0)));
  EXPECT_EQ(doc.GetRootElement().GetFirstChild().GetAttribute("b255"), ">");
}

TEST_F(XmlWrapper, SecondParseReplacesTheFirstAndFailureKeepsIt) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML("<a/>"));
  ASSERT_TRUE(doc.CreateByXML("<b/>"));  // the first document is released (leak check)
  EXPECT_EQ(doc.GetRootElement().GetNodeName(), "b");
  EXPECT_FALSE(doc.CreateByXML("<c>"));
  EXPECT_EQ(doc.GetRootElement().GetNodeName(), "b");
  ASSERT_TRUE(doc.CreateByRoot("d", ""));
  EXPECT_EQ(doc.GetRootElement().GetNodeName(), "d");
}

TEST_F(XmlWrapper, ExternalReferencesAreNeverFetched) {
  // An unknown external DTD reads as empty (a fetch would fail here: the
  // address is unreachable); its entities are then merely undeclared.
  CMlXMLDocument doc;
  EXPECT_TRUE(doc.CreateByXML("<!DOCTYPE a SYSTEM \"http://192.0.2.1/x.dtd\"><a>x&infin;</a>"));
  EXPECT_EQ(doc.GetRootElement().GetChildNodes().Item(0).GetNodeValue(), "x");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
}

TEST_F(XmlWrapper, ReadingPrefixIsCutFromNames) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML("<mml:math xmlns:mml=\"http://www.w3.org/1998/Math/MathML\">"
                              "<mml:mi>x</mml:mi><mi>y</mi></mml:math>"));
  CMlXMLNodeList children = doc.GetRootElement().GetChildNodes();
  set_xml_name_prefix("mml:");
  EXPECT_EQ(doc.GetRootElement().GetNodeName(), "math");
  EXPECT_EQ(children.Item(0).GetNodeName(), "mi");
  EXPECT_EQ(children.Item(1).GetNodeName(), "mi");
  set_xml_name_prefix("m:");
  EXPECT_EQ(children.Item(0).GetNodeName(), "mml:mi");
  set_xml_name_prefix("");
  EXPECT_EQ(children.Item(0).GetNodeName(), "mml:mi");
}

TEST_F(XmlWrapper, ValuesAttributesAndInvisibleTimes) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML("<r><mfenced open=\"&#x2329;\" close=\")\"/><mo>&#x2062;x</mo>"
                              "<v> a b</v><t>caf&#xE9;&#x20AC;&#x2200;</t></r>"));
  CMlXMLNodeList items = doc.GetRootElement().GetChildNodes();
  CMlXMLNode fenced = items.Item(0);
  EXPECT_EQ(fenced.GetAttributeChar("open"), 0x2329);
  EXPECT_EQ(fenced.GetAttributeChar("missing"), 0);
  EXPECT_EQ(fenced.GetAttribute("close"), ")");
  EXPECT_EQ(fenced.GetAttribute("missing"), "");
  EXPECT_TRUE(fenced.HasAttribute("open"));
  EXPECT_FALSE(fenced.HasAttribute("missing"));
  EXPECT_EQ(items.Item(1).GetChildNodes().Item(0).GetNodeValue(), "");
  EXPECT_EQ(items.Item(3).GetChildNodes().Item(0).GetNodeValue(), "caf\xE9\x80?");
  EXPECT_EQ(fenced.GetNodeValue(), "");
  EXPECT_FALSE(fenced.HasNonAsciiValue());

  CMlXMLNode value = items.Item(2).GetChildNodes().Item(0);
  bool non_ascii = true;
  uint16_t unit = 0;
  std::string text;
  int pos = 0;
  EXPECT_FALSE(value.ReadValueChar(non_ascii, unit, text, pos));
  EXPECT_EQ(text, "a");
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(non_ascii);
  EXPECT_FALSE(value.ReadValueChar(non_ascii, unit, text, pos));
  EXPECT_EQ(text, "b");
  EXPECT_EQ(pos, 4);
  EXPECT_TRUE(value.ReadValueChar(non_ascii, unit, text, pos));
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(text, "b");
}

TEST_F(XmlWrapper, TreeEditingOperations) {
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByRoot("r", ""));
  CMlXMLElement root = doc.GetRootElement();
  CMlXMLNode b = root.AppendChild(doc.CreateElement("b"));
  CMlXMLNode a = root.InsertFirstChild(doc.CreateElement("a"));
  root.InsertBefore(doc.CreateElement("ab"), b);
  EXPECT_EQ(doc.GetXML(0), "<r><a/><ab/><b/></r>");
  EXPECT_EQ(b.GetPreviousSibling().GetNodeName(), "ab");
  EXPECT_EQ(a.GetParentNode().GetNodeName(), "r");
  EXPECT_TRUE(root.RemoveChild(a));
  EXPECT_FALSE(root.RemoveChild(a));  // no longer a child: refused, not thrown
  CMlXMLDocument other;
  ASSERT_TRUE(other.CreateByXML("<g><path d=\"M0 0\"/></g>"));
  CMlXMLNode copy = doc.ImportNode(other.GetRootElement(), true);
  root.AppendChild(copy);
  EXPECT_EQ(doc.GetXML(0), "<r><ab/><b/><g><path d=\"M0 0\"/></g></r>");
  // A node of another document cannot be appended without import.
  EXPECT_TRUE(root.AppendChild(other.GetRootElement()).IsNull());
}

TEST_F(XmlWrapper, NonAsciiTextRoundTripsThroughTheCodePage) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += static_cast<char>(0xC0 + i % 32);  // À..ß
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByRoot("r", ""));
  doc.GetRootElement().AppendChild(doc.CreateTextNode(text));
  EXPECT_EQ(doc.GetXML(0), "<r>" + text + "</r>");
}

TEST_F(XmlWrapper, Utf8WriterHandlesLongNonAsciiText) {
  std::u16string wide;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    wide += static_cast<char16_t>(0x3B1 + i % 20);  // Greek: two UTF-8 bytes each
    wide += u'\x221E';                              // three bytes
    expected += xml_text_to_utf8(std::u16string(1, static_cast<char16_t>(0x3B1 + i % 20)));
    expected += "\xE2\x88\x9E";
  }
  std::string utf8 = xml_text_to_utf8(wide);
  EXPECT_EQ(utf8.size(), 3000u * 5u);
  EXPECT_EQ(utf8, expected);
  EXPECT_EQ(xml_text_to_utf8(u"\x3B1"), "\xCE\xB1");

  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByXML("<w><m>&#x3B1;&#x221E;</m></w>"));
  xml_node_writer writer;
  ASSERT_TRUE(writer.init_xml_node_writer());
  EXPECT_EQ(writer.write_xml_node_utf8(doc.GetRootElement().GetChildNodes().Item(0)),
            "<m>\xCE\xB1\xE2\x88\x9E</m>");
  EXPECT_EQ(writer.write_xml_node_utf8(CMlXMLNode()), "");
}

TEST_F(XmlWrapper, ControlBytesNeverBreakWellFormedness) {
  EXPECT_EQ(xml_wide_text(std::string("a\x01\tb", 4)), u"a?\tb");
  CMlXMLDocument doc;
  ASSERT_TRUE(doc.CreateByRoot("r", ""));
  doc.GetRootElement().AppendChild(doc.CreateTextNode(std::string("x\x02y", 3)));
  std::string xml = doc.GetXML(0);
  EXPECT_EQ(xml, "<r>x?y</r>");
  CMlXMLDocument again;
  EXPECT_TRUE(again.CreateByXML(xml));
}

TEST_F(XmlWrapper, NullHandlesAnswerEmpty) {
  CMlXMLNode null_node;
  EXPECT_EQ(null_node.GetNodeType(), 0);
  EXPECT_EQ(null_node.GetNodeName(), "");
  EXPECT_EQ(null_node.GetChildNodes().GetLength(), 0);
  EXPECT_TRUE(null_node.AppendChild(null_node).IsNull());
  CMlXMLDocument empty;
  EXPECT_TRUE(empty.CreateElement("x").IsNull());
  EXPECT_EQ(empty.GetXML(1), "");
}

}  // namespace
