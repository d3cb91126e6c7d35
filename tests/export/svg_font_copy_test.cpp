// The SVG fonts copied into a picture as text (each element's start tag
// written once, when the font is parsed) give what the XML library's
// serialiser writes for a copy of the parsed font element and its element
// children, byte for byte, pretty-printed and on one line.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_font_resources.h"
#include "export/svg/svg_writer.h"

namespace {

// Faces copied whole (a code no glyph has brings every glyph): text faces with
// glyphs for '"', '&' and '<', symbol faces with characters Windows-1252
// lacks, bold and italic and script-size faces.
TEST(svg_font_copy, FontsAreCopiedAsTheLibraryCopiesThem) {
  for (const char* key : {"VQTimes", "VQTimes-bold-italic", "VQExtra", "VQa Arrow S", "VQa GreekSS-italic"}) {
    SCOPED_TRACE(key);
    const std::string_view text = find_svg_font_resource(key);
    ASSERT_FALSE(text.empty());
    for (const bool pretty : {true, false}) {
      ceqn_editor doc;
      svg_options options;
      options.indent = pretty;
      options.xml_header = false;
      svg_writer w(doc, options);
      w.add_used_glyph(key, 7);
      std::string ours;
      ASSERT_TRUE(w.write_document(nullptr, "VQF.x.vqf", ours));

      CMlXMLDocument font;
      ASSERT_TRUE(font.CreateByXML(std::string(text)));
      CMlXMLDocument library;
      ASSERT_TRUE(library.CreateByRoot("svg", ""));
      CMlXMLNode copy = library.ImportNode(font.GetRootElement(), false);
      for (CMlXMLNode c = font.GetRootElement().GetFirstChild(); !c.IsNull(); c = c.GetNextSibling()) {
        if (c.GetNodeType() == 1) copy.AppendChild(library.ImportNode(c, true));
      }
      CMlXMLElement defs = library.CreateElement("defs");
      library.GetRootElement().AppendChild(defs);
      defs.AppendChild(copy);
      const std::string theirs = library.GetXML(pretty ? 1 : 0);
      ASSERT_NE(ours.find("<defs>"), std::string::npos);
      EXPECT_EQ(ours.substr(ours.find("<defs>")), theirs.substr(theirs.find("<defs>")));
    }
  }
}

}  // namespace
