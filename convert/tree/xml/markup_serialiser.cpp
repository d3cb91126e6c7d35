// Writing a markup_document: the bytes the XML library's LS serialiser writes
// for the same tree through CMlXMLDocument::GetXML / GetXMLAscii, with its
// pretty-printing rules (a line per element, two blanks per level, an extra
// line before each child of the written element and before its end tag, the
// end tag on a line of its own when anything inside began a line, text kept
// inline).
#include <array>
#include <string_view>

using namespace std::string_view_literals;

#include "convert/tree/xml/markup_document.h"
#include "convert/tree/xml/xml_text.h"

namespace {

// What each byte becomes in the written text, as the wrapper maps it: the
// byte's character (xml_wide_text), then for the ASCII form every character
// above U+007E as a reference, for the 8-bit form the character's
// Windows-1252 byte or '?'.
struct byte_table {
  std::array<std::string, 256> ascii;
  std::array<std::string, 256> local;
  byte_table() {
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const std::u16string wide = xml_wide_text(std::string_view(&byte, 1));
      ascii[static_cast<size_t>(b)] = xml_ascii_text(wide);
      local[static_cast<size_t>(b)] = xml_local_char(wide[0]);
    }
  }
};

// Bytes written as they stand, per text form and escape style: most of any
// document, copied in runs.
struct plain_table {
  std::array<std::array<bool, 256>, 3> ascii{};
  std::array<std::array<bool, 256>, 3> local{};
  explicit plain_table(const byte_table& bytes) {
    for (size_t style = 0; style < 3; ++style) {
      for (size_t b = 0; b < 256; ++b) {
        const bool unescaped = markup_escape(static_cast<char32_t>(b), static_cast<markup_escapes>(style)) == nullptr;
        const char self = static_cast<char>(b);
        ascii[style][b] = unescaped && bytes.ascii[b] == std::string_view(&self, 1);
        local[style][b] = unescaped && bytes.local[b] == std::string_view(&self, 1);
      }
    }
  }
};

const byte_table& bytes() {
  static const byte_table table;
  return table;
}

const plain_table& plain_bytes() {
  static const plain_table table(bytes());
  return table;
}

}  // namespace

class markup_document::serialiser {
 public:
  serialiser(const markup_document& document, bool pretty, bool ascii, std::string& out)
      : document_(document),
        pretty_(pretty),
        map_(ascii ? bytes().ascii : bytes().local),
        plain_(ascii ? plain_bytes().ascii : plain_bytes().local),
        out_(out),
        start_(out.size()) {}

  void run(node_id root) { node(root, 0); }

 private:
  using kind = node_kind;
  using node_type = markup_document::node;

  const node_type& at(node_id index) const { return document_.nodes_[index]; }

  void put(std::string_view text, markup_escapes style) {
    const std::array<bool, 256>& plain = plain_[static_cast<size_t>(style)];
    size_t plain_from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      if (plain[b]) continue;
      out_.append(text.data() + plain_from, i - plain_from);
      plain_from = i + 1;
      const char* escaped = markup_escape(b, style);
      if (escaped != nullptr) {
        out_ += escaped;
      } else {
        out_ += map_[b];
      }
    }
    out_.append(text.data() + plain_from, text.size() - plain_from);
  }

  // A name of printable ASCII stands as it is in either text form.
  void put_name(const node_type& n) {
    if (n.plain_name) {
      out_.append(n.name);
    } else {
      put(n.name, markup_escapes::none);
    }
  }

  // The serialiser opens with a line break; the wrapper's text starts at the
  // tag, so nothing is written before it.
  void new_line() {
    if (!pretty_) return;
    ++line_;
    if (out_.size() != start_) out_ += '\n';
  }

  void indent(int level) {
    if (!pretty_) return;
    if (last_blanks_ != 0) {
      // Blanks a text node already wrote after its last line break count.
      const int written = static_cast<int>(last_blanks_ / 2);
      last_blanks_ = 0;
      level = written < level ? level - written : 0;
    }
    out_.append(static_cast<size_t>(level) * 2, ' ');
  }

  bool has_element_sibling(const node_type& n) const {
    for (node_id s = n.next; s >= 0; s = at(s).next) {
      if (at(s).kind == kind::element) return true;
    }
    for (node_id s = n.previous; s >= 0; s = at(s).previous) {
      if (at(s).kind == kind::element) return true;
    }
    return false;
  }

  void node(node_id index, int level) {
    const node_type& n = at(index);
    switch (n.kind) {
      case kind::element: element(n, level); break;
      case kind::text: text(n); break;
      case kind::comment:
        if (level == 0 || has_element_sibling(n)) {
          if (level == 1) new_line();
          new_line();
          indent(level);
        }
        out_.append("<!--"sv);
        put(n.value, markup_escapes::none);
        out_.append("-->"sv);
        break;
      case kind::entity_reference:
        out_ += '&';
        put(n.name, markup_escapes::none);
        out_ += ';';
        break;
    }
  }

  void text(const node_type& n) {
    if (pretty_) {
      line_break_in_text_ = false;
      last_blanks_ = 0;
      const std::string& v = n.value;
      const bool all_blank = v.find_first_not_of(" \t\r\n") == std::string::npos;
      if (all_blank) {
        size_t pos = v.rfind('\n');
        if (pos == std::string::npos) pos = v.rfind('\r');
        if (pos != std::string::npos) {
          line_break_in_text_ = true;
          last_blanks_ = static_cast<unsigned>(v.size() - pos);
        }
      }
    }
    put(n.value, markup_escapes::text);
  }

  void element(const node_type& n, int level) {
    if (!line_break_in_text_) {
      if (level == 1) new_line();
      new_line();
    } else {
      line_break_in_text_ = false;
    }
    indent(level);
    const int start_line = line_;
    if (n.written != nullptr) {
      out_ += n.written->open;
    } else {
      out_ += '<';
      put_name(n);
      for (attribute_id a = n.first_attribute; a >= 0; a = document_.attributes_[a].next) {
        const attribute& attr = document_.attributes_[a];
        out_ += ' ';
        put(attr.name, markup_escapes::none);
        out_.append("=\""sv);
        put(attr.value, markup_escapes::attribute);
        out_ += '"';
      }
    }
    if (n.first_child < 0) {
      out_.append("/>"sv);
      return;
    }
    out_ += '>';
    for (node_id c = n.first_child; c >= 0; c = at(c).next) node(c, level + 1);
    if (start_line != line_) {
      if (!line_break_in_text_) {
        new_line();
      } else {
        line_break_in_text_ = false;
      }
      if (level == 0) new_line();
      indent(level);
    }
    out_.append("</"sv);
    if (n.written != nullptr) {
      out_ += n.written->name;
    } else {
      put_name(n);
    }
    out_ += '>';
  }

  const markup_document& document_;
  const bool pretty_;
  const std::array<std::string, 256>& map_;
  const std::array<std::array<bool, 256>, 3>& plain_;
  std::string& out_;
  const size_t start_;
  int line_ = 0;
  bool line_break_in_text_ = false;
  unsigned last_blanks_ = 0;
};

void markup_document::write(bool pretty, bool ascii, std::string& out) const {
  if (root_ >= 0) serialiser(*this, pretty, ascii, out).run(root_);
}

std::string markup_document::text(bool pretty, bool ascii) const {
  std::string out;
  out.reserve(1024);
  write(pretty, ascii, out);
  return out;
}
