#include "convert/tree/xml/markup_document.h"

#include <xercesc/util/XMLChar.hpp>

#include <algorithm>

#include "convert/tree/xml/xml_text.h"

namespace {

bool is_ascii_name_start(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool is_ascii_name_char(unsigned char c) {
  return is_ascii_name_start(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

bool is_markup_name(const std::string& name) {
  if (name.empty()) return false;
  const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    if (!is_ascii_name_start(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return is_ascii_name_char(static_cast<unsigned char>(c)); });
  }
  // Letters beyond ASCII: the library's own table of name characters.
  const std::u16string wide = xml_wide_text(name);
  return XERCES_CPP_NAMESPACE::XMLChar1_0::isValidName(wide.c_str(), wide.size());
}

markup_element markup_element::AppendChild(const markup_element& child) {
  if (document_ == nullptr || child.document_ != document_) return {};
  return document_->Append(index_, child.index_) ? child : markup_element();
}

bool markup_element::SetAttribute(const std::string& name, const std::string& value) {
  return document_ != nullptr && document_->SetAttribute(index_, name, value);
}

bool markup_document::CreateByRoot(const std::string& qualified_name, const std::string& namespace_uri) {
  if (!namespace_uri.empty() || !is_markup_name(qualified_name)) return false;
  if (qualified_name.find(':') != std::string::npos) return false;  // a prefix needs a namespace
  nodes_.clear();
  created_ = true;
  root_ = Add(node_kind::element, qualified_name, {}).index_;
  return true;
}

markup_element markup_document::GetRootElement() { return root_ < 0 ? markup_element() : markup_element(this, root_); }

markup_element markup_document::Add(node_kind kind, std::string name, std::string value) {
  node n;
  n.kind = kind;
  n.name = std::move(name);
  n.value = std::move(value);
  nodes_.push_back(std::move(n));
  return markup_element(this, static_cast<std::int32_t>(nodes_.size() - 1));
}

markup_element markup_document::CreateElement(const std::string& name) {
  if (!created_) return {};
  std::string qualified = prefix_ + name;
  if (!is_markup_name(qualified)) return {};
  return Add(node_kind::element, std::move(qualified), {});
}

markup_element markup_document::CreateTextNode(const std::string& text) {
  if (!created_) return {};
  return Add(node_kind::text, {}, text);
}

markup_element markup_document::CreateComment(const std::string& text) {
  if (!created_) return {};
  return Add(node_kind::comment, {}, xml_comment_text(text));
}

markup_element markup_document::CreateEntityReference(const std::string& name) {
  if (!created_ || !is_markup_name(name)) return {};
  return Add(node_kind::entity_reference, name, {});
}

void markup_document::Detach(std::int32_t child) {
  node& c = nodes_[static_cast<size_t>(child)];
  if (child == root_) root_ = -1;  // the document element leaves the document
  if (c.parent < 0) return;
  node& p = nodes_[static_cast<size_t>(c.parent)];
  if (c.previous >= 0) nodes_[static_cast<size_t>(c.previous)].next = c.next;
  else p.first_child = c.next;
  if (c.next >= 0) nodes_[static_cast<size_t>(c.next)].previous = c.previous;
  else p.last_child = c.previous;
  c.parent = c.previous = c.next = -1;
}

bool markup_document::Append(std::int32_t parent, std::int32_t child) {
  if (nodes_[static_cast<size_t>(parent)].kind != node_kind::element) return false;
  // No node goes below itself.
  for (std::int32_t up = parent; up >= 0; up = nodes_[static_cast<size_t>(up)].parent) {
    if (up == child) return false;
  }
  Detach(child);
  node& p = nodes_[static_cast<size_t>(parent)];
  node& c = nodes_[static_cast<size_t>(child)];
  c.parent = parent;
  c.previous = p.last_child;
  if (p.last_child >= 0) nodes_[static_cast<size_t>(p.last_child)].next = child;
  else p.first_child = child;
  p.last_child = child;
  return true;
}

bool markup_document::SetAttribute(std::int32_t element, const std::string& name, const std::string& value) {
  node& e = nodes_[static_cast<size_t>(element)];
  if (e.kind != node_kind::element || !is_markup_name(name)) return false;
  // Kept in name order, by UTF-16 units: the order the library writes them in.
  auto wide_less = [](const std::string& a, const std::string& b) {
    auto ascii = [](const std::string& s) {
      return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    return ascii(a) && ascii(b) ? a < b : xml_wide_text(a) < xml_wide_text(b);
  };
  auto& attributes = e.attributes;
  auto at = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == name; });
  if (at != attributes.end()) {
    at->second = value;
    return true;
  }
  auto place = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) {
    return wide_less(name, a.first);
  });
  attributes.emplace(place, name, value);
  return true;
}
