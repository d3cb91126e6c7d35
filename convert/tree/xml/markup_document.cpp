#include "convert/tree/xml/markup_document.h"

#include <xercesc/util/XMLChar.hpp>

#include <algorithm>
#include <array>

#include "convert/tree/xml/xml_text.h"

namespace {

constexpr bool is_ascii_name_start(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

constexpr bool is_ascii_name_char(unsigned char c) {
  return is_ascii_name_start(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Per byte: 1 starts a name, 2 goes on one, 4 lies beyond ASCII.
enum : std::uint8_t { k_name_start = 1, k_name_char = 2, k_beyond_ascii = 4 };
constexpr std::array<std::uint8_t, 256> k_name_bytes = [] {
  std::array<std::uint8_t, 256> t{};
  for (unsigned c = 0; c < 256; ++c) {
    if (c >= 0x80) t[c] = k_beyond_ascii;
    else t[c] = std::uint8_t((is_ascii_name_start(std::uint8_t(c)) ? k_name_start : 0) |
                             (is_ascii_name_char(std::uint8_t(c)) ? k_name_char : 0));
  }
  return t;
}();

enum class name_check { refused, ascii, beyond_ascii };

// The check of a name with a byte that is no ASCII name byte, or none at all.
name_check check_other_name(std::string_view name) {
  if (name.empty()) return name_check::refused;
  // The bytes' kinds combined. The first byte beyond ASCII sends the name to
  // the library.
  const std::uint8_t first = k_name_bytes[static_cast<unsigned char>(name[0])];
  std::uint8_t all = first;
  std::uint8_t missing = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    const std::uint8_t kind = k_name_bytes[static_cast<unsigned char>(name[i])];
    all |= kind;
    missing |= std::uint8_t(~kind & k_name_char);
  }
  if ((all & k_beyond_ascii) != 0) {
    // Letters beyond ASCII: the library's own table of name characters.
    const std::u16string wide = xml_wide_text(name);
    return XERCES_CPP_NAMESPACE::XMLChar1_0::isValidName(wide.c_str(), wide.size()) ? name_check::beyond_ascii
                                                                                       : name_check::refused;
  }
  return (first & k_name_start) != 0 && missing == 0 ? name_check::ascii : name_check::refused;
}

name_check check_markup_name(std::string_view name) {
  // The writers' every name is ASCII: a loop that stops at the first other
  // byte (a loop over all bytes was vectorised, and cost more than the name).
  if (name.empty() || (k_name_bytes[static_cast<unsigned char>(name[0])] & k_name_start) == 0) {
    return check_other_name(name);
  }
  for (size_t i = 1; i < name.size(); ++i) {
    if ((k_name_bytes[static_cast<unsigned char>(name[i])] & k_name_char) == 0) return check_other_name(name);
  }
  return name_check::ascii;
}

// A name of printable ASCII is written as it stands, in either text form.
bool is_plain_name(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

bool is_markup_name(const std::string& name) { return check_markup_name(name) != name_check::refused; }

const char* markup_escape(char32_t c, markup_escapes style) {
  if (style == markup_escapes::none) return nullptr;
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return style == markup_escapes::text ? "&gt;" : nullptr;
    case '"': return style == markup_escapes::attribute ? "&quot;" : nullptr;
    case '\n': return style == markup_escapes::attribute ? "&#xA;" : nullptr;
    case '\r': return "&#xD;";
    case '\t': return style == markup_escapes::attribute ? "&#x9;" : nullptr;
    default: return nullptr;
  }
}

markup_element markup_element::AppendChild(const markup_element& child) {
  if (document_ == nullptr || child.document_ != document_) return {};
  return document_->append(index_, child.index_) ? child : markup_element();
}

bool markup_element::SetAttribute(std::string_view name, std::string value) {
  if (document_ == nullptr || document_->at(index_).kind != markup_document::node_kind::element ||
      check_markup_name(name) == name_check::refused) {
    return false;
  }
  document_->set_value(index_, std::string(name), std::move(value));
  return true;
}

bool markup_document::CreateByRoot(const std::string& qualified_name, const std::string& namespace_uri) {
  if (!namespace_uri.empty() || !is_markup_name(qualified_name)) return false;
  if (qualified_name.find(':') != std::string::npos) return false;  // a prefix needs a namespace
  reset(qualified_name);
  return true;
}

markup_element markup_document::GetRootElement() { return root_ < 0 ? markup_element() : markup_element(this, root_); }

markup_document::node_id markup_document::add(node_kind kind, std::string name, std::string value) {
  nodes_.emplace_back(kind, std::move(name), std::move(value));
  return nodes_.size() - 1;
}

markup_element markup_document::CreateElement(std::string_view name) {
  if (!created_) return {};
  // Without a prefix the name is made in its node, not made and then moved there.
  node_id id = -1;
  if (prefix_.empty()) {
    const name_check check = check_markup_name(name);
    if (check == name_check::refused) return {};
    nodes_.emplace_back(node_kind::element, name);
    id = nodes_.size() - 1;
    at(id).plain_name = check == name_check::ascii;
  } else {
    std::string qualified;
    qualified.reserve(prefix_.size() + name.size());
    qualified += prefix_;
    qualified += name;
    const name_check check = check_markup_name(qualified);
    if (check == name_check::refused) return {};
    id = add(node_kind::element, std::move(qualified), {});
    at(id).plain_name = check == name_check::ascii;
  }
  return markup_element(this, id);
}

markup_element markup_document::CreateTextNode(std::string text) {
  if (!created_) return {};
  return markup_element(this, add(node_kind::text, {}, std::move(text)));
}

markup_element markup_document::CreateComment(const std::string& text) {
  if (!created_) return {};
  return markup_element(this, add(node_kind::comment, {}, xml_comment_text(text)));
}

markup_element markup_document::CreateEntityReference(const std::string& name) {
  if (!created_ || !is_markup_name(name)) return {};
  return markup_element(this, add(node_kind::entity_reference, name, {}));
}

markup_document::node_id markup_document::reset(std::string name) {
  nodes_.clear();
  attributes_.clear();
  created_ = true;
  const bool plain = is_plain_name(name);
  root_ = add(node_kind::element, std::move(name), {});
  at(root_).plain_name = plain;
  return root_;
}

markup_document::node_id markup_document::append_element(node_id parent, std::string name) {
  const bool plain = is_plain_name(name);
  const node_id id = add(node_kind::element, std::move(name), {});
  at(id).plain_name = plain;
  link(parent, id, false);
  return id;
}

markup_document::node_id markup_document::prepend_element(node_id parent, std::string name) {
  const bool plain = is_plain_name(name);
  const node_id id = add(node_kind::element, std::move(name), {});
  at(id).plain_name = plain;
  link(parent, id, true);
  return id;
}

markup_document::node_id markup_document::append_written(node_id parent, const markup_written_tag* tag) {
  const node_id id = add(node_kind::element, {}, {});
  at(id).written = tag;
  link(parent, id, false);
  return id;
}

void markup_document::append_text(node_id element, std::string text) {
  link(element, add(node_kind::text, {}, std::move(text)), false);
}

void markup_document::prepend_comment(node_id parent, std::string_view text) {
  link(parent, add(node_kind::comment, {}, xml_comment_text(text)), true);
}

void markup_document::set_attribute(node_id element, std::string name, std::string value) {
  set_value(element, std::move(name), std::move(value));
}

void markup_document::detach(node_id child) {
  node& c = at(child);
  if (child == root_) root_ = -1;  // the document element leaves the document
  if (c.parent < 0) return;
  node& p = at(c.parent);
  (c.previous >= 0 ? at(c.previous).next : p.first_child) = c.next;
  (c.next >= 0 ? at(c.next).previous : p.last_child) = c.previous;
  c.parent = c.previous = c.next = -1;
}

void markup_document::link(node_id parent, node_id child, bool at_start) {
  node& p = at(parent);
  node& c = at(child);
  c.parent = parent;
  if (at_start) {
    c.next = p.first_child;
    (p.first_child >= 0 ? at(p.first_child).previous : p.last_child) = child;
    p.first_child = child;
  } else {
    c.previous = p.last_child;
    (p.last_child >= 0 ? at(p.last_child).next : p.first_child) = child;
    p.last_child = child;
  }
}

bool markup_document::append(node_id parent, node_id child) {
  node& p = at(parent);
  if (p.kind != node_kind::element) return false;
  // No node goes below itself. A child without children of its own is no
  // ancestor of anything: the walk up is only needed for one that has them
  // (elements are mostly appended while still empty).
  if (parent == child) return false;
  node& c = at(child);
  if (c.first_child >= 0) {
    for (node_id up = parent; up >= 0; up = at(up).parent) {
      if (up == child) return false;
    }
  }
  // A new node (most appends) stands nowhere yet: nothing to take it from.
  if (c.parent >= 0 || child == root_) detach(child);
  c.parent = parent;
  c.previous = p.last_child;
  (p.last_child >= 0 ? at(p.last_child).next : p.first_child) = child;
  p.last_child = child;
  return true;
}

void markup_document::set_value(node_id element, std::string name, std::string value) {
  // Kept in name order, by UTF-16 units: the order the library writes them in.
  auto wide_less = [](const std::string& a, const std::string& b) {
    auto ascii = [](const std::string& s) {
      return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    return ascii(a) && ascii(b) ? a < b : xml_wide_text(a) < xml_wide_text(b);
  };
  // The link that points at the first attribute not before the name.
  attribute_id* link = &at(element).first_attribute;
  for (attribute_id a = *link; a >= 0; a = attributes_[a].next) {
    if (attributes_[a].name == name) {
      attributes_[a].value = std::move(value);
      return;
    }
  }
  while (*link >= 0 && !wide_less(name, attributes_[*link].name)) link = &attributes_[*link].next;
  attributes_.emplace_back(std::move(name), std::move(value), *link);
  *link = attributes_.size() - 1;
}
