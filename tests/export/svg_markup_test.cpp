// The SVG writer's element tree writes what the XML library's serialiser
// writes for the same tree, byte for byte: built both ways here and compared,
// pretty-printed and on one line, for every byte in attribute values, text
// and comments, for nesting, comments among elements and alone, and for the
// program's SVG fonts copied whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_font_resources.h"
#include "export/svg/svg_markup.h"
#include "export/svg/svg_writer.h"

namespace {

// The operations the SVG writer performs on its tree, on either tree.
class tree_builder {
 public:
  virtual ~tree_builder() = default;
  // Returns a handle for the new element, to be passed back as parent or element to the same
  // builder. Handle 0 is the root in both builders, so a case can start from 0 without creating
  // anything.
  virtual int element(int parent, const char* name) = 0;
  // Puts the element ahead of the children the parent already has; element() puts it after them.
  virtual int first_element(int parent, const char* name) = 0;
  virtual void attribute(int element, const char* name, const std::string& value) = 0;
  virtual void text(int element, const std::string& text) = 0;
  virtual void first_comment(int parent, const std::string& text) = 0;
  virtual std::string write(bool pretty) = 0;
};

// Forwards each call to the writer's own tree. reset() has to come first because it makes the root
// that handle 0 stands for.
class markup_builder : public tree_builder {
 public:
  markup_builder() { markup_.reset("svg"); }
  int element(int parent, const char* name) override { return markup_.append_element(parent, name); }
  int first_element(int parent, const char* name) override { return markup_.prepend_element(parent, name); }
  void attribute(int element, const char* name, const std::string& value) override {
    markup_.set_attribute(element, name, value);
  }
  void text(int element, const std::string& text) override { markup_.append_text(element, text); }
  void first_comment(int parent, const std::string& text) override { markup_.prepend_comment(parent, text); }
  std::string write(bool pretty) override {
    std::string out;
    markup_.write(pretty, out);
    return out;
  }

 private:
  svg_markup markup_;
};

// A handle here is an index into elements_, which only grows, so a handle stays good for the
// builder's life. Text and comment nodes are not recorded, since nothing is ever added under them.
class dom_builder : public tree_builder {
 public:
  dom_builder() {
    // A constructor can't use ASSERT_TRUE, which returns on failure, so a failed creation is
    // recorded and construction goes on.
    EXPECT_TRUE(doc_.CreateByRoot("svg", ""));
    elements_.push_back(doc_.GetRootElement());
  }
  int element(int parent, const char* name) override {
    elements_.push_back(doc_.CreateElement(name));
    elements_[static_cast<size_t>(parent)].AppendChild(elements_.back());
    // The root took index 0, so the first element made gets 1.
    return static_cast<int>(elements_.size() - 1);
  }
  int first_element(int parent, const char* name) override {
    elements_.push_back(doc_.CreateElement(name));
    // Handles follow the order of creation, not of the document: an element put first after two
    // others still gets 3.
    elements_[static_cast<size_t>(parent)].InsertFirstChild(elements_.back());
    return static_cast<int>(elements_.size() - 1);
  }
  void attribute(int element, const char* name, const std::string& value) override {
    elements_[static_cast<size_t>(element)].SetAttribute(name, value);
  }
  void text(int element, const std::string& text) override {
    elements_[static_cast<size_t>(element)].AppendChild(doc_.CreateTextNode(text));
  }
  void first_comment(int parent, const std::string& text) override {
    elements_[static_cast<size_t>(parent)].InsertFirstChild(doc_.CreateComment(text));
  }
  std::string write(bool pretty) override { return doc_.GetXML(pretty ? 1 : 0); }
  CMlXMLDocument& document() { return doc_; }
  // The reference lasts only until the next element is added, which may move the vector's storage.
  CMlXMLElement& at(int element) { return elements_[static_cast<size_t>(element)]; }

 private:
  CMlXMLDocument doc_;
  std::vector<CMlXMLElement> elements_;
};

// The count constructor keeps byte 0 as a string of length one; building from a character pointer
// would give an empty string.
std::string byte_text(int b) { return std::string(1, static_cast<char>(b)); }

TEST(svg_markup, WritesWhatTheLibrarySerialiserWrites) {
  const struct {
    const char* name;
    std::function<void(tree_builder&)> build;
  } cases[] = {
      {"an empty root", [](tree_builder&) {}},
      {"every byte in an attribute value",
       [](tree_builder& t) {
         // The byte stands between two letters, so it is tested inside a value, not at its edge;
         // each gets a rect of its own.
         for (int b = 0; b < 256; ++b) t.attribute(t.element(0, "rect"), "fill", "a" + byte_text(b) + "b");
       }},
      // Text of blanks with a line break takes the next element's line break
      // and some of its indent.
      {"every byte as text",
       [](tree_builder& t) {
         for (int b = 0; b < 256; ++b) t.text(t.element(0, "text"), byte_text(b));
       }},
      {"texts of blanks and line breaks, deeper down",
       [](tree_builder& t) {
         const int g = t.element(t.element(0, "defs"), "g");
         for (const char* s : {" \n    ", "\r\n", "\n      x", "", "  "}) {
           t.text(t.element(g, "text"), s);
           t.element(g, "path");
         }
         // The last child of g, so the closing tag follows this text instead of another element.
         t.text(g, "\n");
       }},
      {"attributes sorted, a second value replaces the first",
       [](tree_builder& t) {
         const int e = t.element(0, "path");
         for (const char* n : {"stroke-width", "d", "xmlns:xlink", "xmlns", "fill", "d", "clip-path"}) {
           // Each value carries its own name and the characters that markup must escape: <, &, and
           // both quotes.
           t.attribute(e, n, std::string(n) + "=<&\"'>");
         }
       }},
      {"nesting, a comment and defs put first",
       [](tree_builder& t) {
         const int clip = t.element(t.element(0, "defs"), "clipPath");
         t.attribute(clip, "id", "clip0");
         t.attribute(t.element(clip, "path"), "d", "M 0 0 L 1 1");
         t.element(clip, "path");
         t.text(t.element(0, "text"), "&##8747;");
         // The root already holds a defs and a text, so this second defs goes ahead of both. The
         // comment below then goes ahead of that, leaving comment, defs with font, defs with
         // clipPath, text.
         t.element(t.first_element(0, "defs"), "font");
         // XML allows neither two hyphens in a row nor a hyphen at the end of a comment, so runs
         // of two, three and four and a final one must come out alike from both.
         t.first_comment(0, "VQFDATA--a-b---c----d-");
       }},
      {"a comment with no element beside it", [](tree_builder& t) { t.first_comment(0, "VQFDATA-"); }},
      {"a comment beside text only",
       [](tree_builder& t) {
         const int e = t.element(0, "text");
         t.text(e, "x");
         // A control byte and two bytes above 127, placed ahead of the text already there.
         t.first_comment(e, "c\x01\x81\xE9");
       }},
  };
  for (const auto& c : cases) {
    for (const bool pretty : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (pretty ? ", pretty" : ", one line"));
      // Both trees are built anew for each pass, since a case adds to whatever its builder already
      // holds.
      markup_builder ours;
      dom_builder library;
      c.build(ours);
      c.build(library);
      EXPECT_EQ(ours.write(pretty), library.write(pretty));
    }
  }
}

// Faces copied whole (a code no glyph has brings every glyph), against the
// library's copy of the parsed font element and its element children: text
// faces with glyphs for '"', '&' and '<', symbol faces with characters
// Windows-1252 lacks, bold and italic and script-size faces.
TEST(svg_markup, FontsAreCopiedAsTheLibraryCopiesThem) {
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
      dom_builder library;
      CMlXMLDocument& out = library.document();
      // A node belongs to its document, so it is imported before it can be appended. False copies
      // the font element without its children, which the loop adds selectively.
      CMlXMLNode copy = out.ImportNode(font.GetRootElement(), false);
      for (CMlXMLNode c = font.GetRootElement().GetFirstChild(); !c.IsNull(); c = c.GetNextSibling()) {
        // Type 1 is an element in the DOM; the blanks and comments between the font's children are
        // left out, while each element comes with its whole subtree.
        if (c.GetNodeType() == 1) copy.AppendChild(out.ImportNode(c, true));
      }
      // The font goes under a defs in the root so that its depth, and with it the pretty-printed
      // indent, matches the writer's.
      library.at(library.element(0, "defs")).AppendChild(copy);
      const std::string theirs = library.write(pretty);
      // Without this check a missing tag would make substr throw instead of failing with a
      // message.
      ASSERT_NE(ours.find("<defs>"), std::string::npos);
      // Compared from the defs to the end of the document, so what the writer puts before it, such
      // as the root's attributes, doesn't count.
      EXPECT_EQ(ours.substr(ours.find("<defs>")), theirs.substr(theirs.find("<defs>")));
    }
  }
}

}  // namespace
