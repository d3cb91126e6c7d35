#pragma once
// The SVG writer's element tree and its text: elements with attributes, text
// and comments, written as the XML library's serialiser writes the same tree
// (attributes sorted by name, its escapes and character references, its
// pretty-printing with the blank lines around the root's children), in the
// 8-bit text the XML wrapper gives back. Building a library DOM per picture
// and serialising it through UTF-16 cost most of an export.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An element's start tag written once ahead of time ("<glyph d=\"...\"",
// without ">" or "/>"), for elements copied from the program's SVG fonts.
struct svg_written_tag {
  std::string name;
  std::string open;
};

// The serialiser's escape of one character in an attribute value ("&amp;",
// "&#xA;") or in text ("&gt;", "&#xD;"); null when it stands as it is.
const char* svg_attribute_escape(char32_t c);
const char* svg_text_escape(char32_t c);

class svg_markup {
 public:
  using node_id = int32_t;

  // Starts a new tree whose root element is `name`; returns the root.
  node_id reset(const char* name);

  node_id append_element(node_id parent, const char* name);
  node_id prepend_element(node_id parent, const char* name);
  // An element whose start tag was written ahead of time; children may follow.
  node_id append_written(node_id parent, const svg_written_tag* tag);
  void append_text(node_id element, std::string text);
  // A "--" in the text gets a blank between, as do a final "-".
  void prepend_comment(node_id parent, std::string text);
  // Names are string literals; a second value of a name replaces the first.
  void set_attribute(node_id element, const char* name, std::string value);

  // The tree's text (8-bit, Windows-1252), without an XML declaration,
  // appended to `out`; pretty-printed (two blanks a level) or on one line.
  void write(bool pretty, std::string& out) const;

 private:
  enum class kind : uint8_t { element, text, comment };
  struct attribute {
    const char* name;
    std::string value;
  };
  struct node {
    kind type = kind::element;
    const char* name = nullptr;
    const svg_written_tag* written = nullptr;
    std::string text;  // text and comments
    std::vector<attribute> attributes;
    node_id first = -1, last = -1, next = -1, previous = -1;
  };
  class writer;

  node_id make(kind type, const char* name);
  void link(node_id parent, node_id child, bool at_start);

  std::vector<node> nodes_;
};

// A handle on one element of a tree.
class svg_element {
 public:
  svg_element(svg_markup& markup, svg_markup::node_id id) : markup_(&markup), id_(id) {}
  void set_attribute(const char* name, std::string value) { markup_->set_attribute(id_, name, std::move(value)); }
  void append_text(std::string text) { markup_->append_text(id_, std::move(text)); }
  svg_markup::node_id id() const { return id_; }

 private:
  svg_markup* markup_;
  svg_markup::node_id id_;
};
