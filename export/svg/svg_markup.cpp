/*
 * Builds a small XML tree in memory and writes it out as text, on one line or indented. The nodes
 * lie in one vector and refer to each other by index, with -1 for none; reset() must come first,
 * as it makes the root at index 0, where write() starts. The append and prepend calls make a node
 * and then link it under its parent. The nested writer walks the tree recursively, passes text and
 * attribute values through a byte table and an escape function, and carries its line break state
 * from one node to the next.
 */
#include "export/svg/svg_markup.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "convert/tree/xml/xml_text.h"

namespace {

// What a byte of 8-bit text becomes on its way into the DOM and back: control
// bytes and the bytes Windows-1252 leaves undefined become '?', every other
// byte stays. Taken from the wrapper's own conversions, so the two agree.
const std::array<char, 256>& local_bytes() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const std::string back = xml_local_text(xml_wide_text(std::string(1, static_cast<char>(b))));
      // A result of any length but one becomes '?', so each byte maps to exactly one byte and
      // back[0] is not read from an empty string.
      t[static_cast<size_t>(b)] = back.size() == 1 ? back[0] : '?';
    }
    return t;
  }();
  return table;
}

bool is_xml_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// Null means that the character is written as it is. Line breaks and tabs are escaped because an
// XML parser turns them into spaces when they stand bare in an attribute value.
const char* svg_attribute_escape(char32_t c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '"': return "&quot;";
    case '\n': return "&#xA;";
    case '\r': return "&#xD;";
    case '\t': return "&#x9;";
    default: return nullptr;
  }
}

// A bare carriage return would be read back as a line feed, so it is escaped; line feeds, tabs and
// quotes survive in text as they are.
const char* svg_text_escape(char32_t c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#xD;";
    default: return nullptr;
  }
}

// The new node belongs to no parent until link() is called. Names are kept as pointers, so their
// strings must outlive the tree.
svg_markup::node_id svg_markup::make(kind type, const char* name) {
  nodes_.emplace_back();
  node& n = nodes_.back();
  n.type = type;
  n.name = name;
  return static_cast<node_id>(nodes_.size() - 1);
}

// Ids handed out earlier are void after this. The reserve only saves reallocations; the tree may
// grow past 64 nodes.
svg_markup::node_id svg_markup::reset(const char* name) {
  nodes_.clear();
  nodes_.reserve(64);
  return make(kind::element, name);
}

void svg_markup::link(node_id parent, node_id child, bool at_start) {
  node& p = nodes_[static_cast<size_t>(parent)];
  node& c = nodes_[static_cast<size_t>(child)];
  // The conditional picks the field to set: the neighbour's link, or the parent's other end if it
  // had no child. Prepending 7 before 3 sets 7.next, 3.previous and first; under an empty parent
  // first and last both become 7.
  if (at_start) {
    c.next = p.first;
    (p.first >= 0 ? nodes_[static_cast<size_t>(p.first)].previous : p.last) = child;
    p.first = child;
  } else {
    c.previous = p.last;
    (p.last >= 0 ? nodes_[static_cast<size_t>(p.last)].next : p.first) = child;
    p.last = child;
  }
}

svg_markup::node_id svg_markup::append_element(node_id parent, const char* name) {
  const node_id id = make(kind::element, name);
  link(parent, id, false);
  return id;
}

svg_markup::node_id svg_markup::prepend_element(node_id parent, const char* name) {
  const node_id id = make(kind::element, name);
  link(parent, id, true);
  return id;
}

// The tag is kept by pointer and must live until the tree is written. Its ready text replaces the
// name and attributes, so attributes set on this node are not written.
svg_markup::node_id svg_markup::append_written(node_id parent, const svg_written_tag* tag) {
  const node_id id = make(kind::element, nullptr);
  nodes_.back().written = tag;
  link(parent, id, false);
  return id;
}

void svg_markup::append_text(node_id element, std::string text) {
  const node_id id = make(kind::text, nullptr);
  nodes_.back().text = std::move(text);
  link(element, id, false);
}

void svg_markup::prepend_comment(node_id parent, std::string text) {
  const node_id id = make(kind::comment, nullptr);
  nodes_.back().text = xml_comment_text(text);
  link(parent, id, true);
}

void svg_markup::set_attribute(node_id element, const char* name, std::string value) {
  std::vector<attribute>& list = nodes_[static_cast<size_t>(element)].attributes;
  // Kept sorted by name, as the library keeps an element's attributes.
  auto at = std::lower_bound(list.begin(), list.end(), name,
                             [](const attribute& a, const char* n) { return std::strcmp(a.name, n) < 0; });
  // A name already present gets the new value in place, since XML allows an attribute only once
  // per element.
  if (at != list.end() && std::strcmp(at->name, name) == 0) {
    at->value = std::move(value);
    return;
  }
  list.insert(at, attribute{name, std::move(value)});
}

// The serialiser's walk: a new line (two at the root's level) and the indent
// before each element and each comment among elements; the end tag on a line
// of its own when anything inside began a line; a text child whose blanks hold
// a line break takes the place of the next line break.
class svg_markup::writer {
 public:
  writer(const svg_markup& markup, bool pretty, std::string& out)
      : markup_(markup), pretty_(pretty), out_(out), start_(out.size()), local_(local_bytes()) {}

  void write_node(node_id id, uint32_t level) {
    const node& n = markup_.nodes_[static_cast<size_t>(id)];
    switch (n.type) {
      case kind::element: write_element(n, level); break;
      case kind::text: write_text(n.text); break;
      case kind::comment: write_comment(n, level); break;
    }
  }

 private:
  // The serialiser opens with a line break; the wrapper's text starts at the
  // tag, so nothing is written before it.
  void new_line() {
    if (!pretty_) return;
    ++line_;
    // The break is counted even when it is held back at the start; the count is only compared, to
    // tell whether a child began a line.
    if (out_.size() != start_) out_ += '\n';
  }

  void indent(uint32_t level) {
    if (!pretty_) return;
    // The blanks already written count towards the indent. "\n" and two spaces make 3, halved to 1
    // level, so an element at level 2 adds only two spaces more.
    if (last_blanks_ != 0) {
      const uint32_t taken = last_blanks_ / 2;
      last_blanks_ = 0;
      level = taken < level ? level - taken : 0;
    }
    out_.append(2 * static_cast<size_t>(level), ' ');
  }

  void append_local(std::string_view text, const char* (*escape)(char32_t)) {
    for (const char byte : text) {
      // The cast matters where char is signed: a byte from 0x80 up would otherwise give a negative
      // index.
      const char c = local_[static_cast<unsigned char>(byte)];
      if (const char* e = escape ? escape(static_cast<unsigned char>(c)) : nullptr) {
        out_ += e;
      } else {
        out_ += c;
      }
    }
  }

  void write_element(const node& n, uint32_t level) {
    if (!line_break_in_text_) {
      if (level == 1) new_line();
      new_line();
    } else {
      line_break_in_text_ = false;
    }
    indent(level);
    // Taken after the element's own line break, so only breaks made by its children change the
    // count. Without pretty printing it stays 0 and the end tag follows directly.
    const int64_t start_line = line_;
    if (n.written) {
      out_ += n.written->open;
    } else {
      out_ += '<';
      out_ += n.name;
      for (const attribute& a : n.attributes) {
        out_ += ' ';
        out_ += a.name;
        out_ += "=\"";
        append_local(a.value, svg_attribute_escape);
        out_ += '"';
      }
    }
    if (n.first < 0) {
      out_ += "/>";
      return;
    }
    out_ += '>';
    for (node_id c = n.first; c >= 0; c = markup_.nodes_[static_cast<size_t>(c)].next) write_node(c, level + 1);
    if (start_line != line_) {
      if (!line_break_in_text_) {
        new_line();
      } else {
        line_break_in_text_ = false;
      }
      if (level == 0) new_line();
      indent(level);
    }
    out_ += "</";
    out_ += n.written ? std::string_view(n.written->name) : std::string_view(n.name);
    out_ += '>';
  }

  void write_text(const std::string& text) {
    if (pretty_) {
      line_break_in_text_ = false;
      last_blanks_ = 0;
      std::string local;
      local.reserve(text.size());
      for (const char byte : text) local += local_[static_cast<unsigned char>(byte)];
      if (std::all_of(local.begin(), local.end(), is_xml_space)) {
        // Only the blanks from the last line break on count, that break included. Empty text
        // passes the test above but holds no break, so it leaves the flag off.
        size_t at = local.rfind('\n');
        if (at == std::string::npos) at = local.rfind('\r');
        if (at != std::string::npos) {
          line_break_in_text_ = true;
          last_blanks_ = static_cast<uint32_t>(local.size() - at);
        }
      }
    }
    append_local(text, svg_text_escape);
  }

  bool has_element_sibling(const node& n) const {
    for (node_id s = n.next; s >= 0; s = markup_.nodes_[static_cast<size_t>(s)].next) {
      if (markup_.nodes_[static_cast<size_t>(s)].type == kind::element) return true;
    }
    for (node_id s = n.previous; s >= 0; s = markup_.nodes_[static_cast<size_t>(s)].previous) {
      if (markup_.nodes_[static_cast<size_t>(s)].type == kind::element) return true;
    }
    return false;
  }

  void write_comment(const node& n, uint32_t level) {
    // A comment alone or only among text stays inline, as added line breaks would become part of
    // the content.
    if (level == 0 || has_element_sibling(n)) {
      if (level == 1) new_line();
      new_line();
      indent(level);
    }
    out_ += "<!--";
    // No escaping here, because XML does not resolve entities inside comments.
    append_local(n.text, nullptr);
    out_ += "-->";
  }

  const svg_markup& markup_;
  const bool pretty_;
  std::string& out_;
  const size_t start_;
  const std::array<char, 256>& local_;
  int64_t line_ = 0;
  bool line_break_in_text_ = false;
  uint32_t last_blanks_ = 0;
};

void svg_markup::write(bool pretty, std::string& out) const {
  if (!nodes_.empty()) writer(*this, pretty, out).write_node(0, 0);
}
