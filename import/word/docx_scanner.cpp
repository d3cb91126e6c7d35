#include "import/word/docx_scanner.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_node_writer.h"
#include "convert/tree/xml/xml_tag_scan.h"
#include "convert/tree/xml/xml_well_formed.h"
#include "import/word/empty_equations.h"
#include "import/word/office_math_bounds.h"
#include "import/word/word_xml_nodes.h"
#include "import/word/word_import_log.h"

namespace {

constexpr int k_element = 1;
constexpr const char* k_mathtype_prog_id = "Equation.DSMT4";
constexpr std::string_view k_office_math = "m:oMath";
constexpr std::string_view k_ole_object = "w:object";
constexpr std::string_view k_picture_fill = "pic:blipFill";

// Along the sibling links: a body of thousands of paragraphs is walked once.
template <typename Visit>
void for_each_element(const CMlXMLNode& node, Visit visit) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (child.GetNodeType() == k_element) visit(child);
  }
}

// The records of the elements a scan finds, from their trees.
class record_maker {
 public:
  explicit record_maker(std::vector<docx_record>& records) : records_(records) {}

  void add_ole_object(const CMlXMLNode& object) {
    docx_record r;
    r.kind = docx_record::ole_equation;
    for_each_element(object, [&](const CMlXMLNode& e) {
      const std::string name = written_name(e);
      if (name == "v:shape") {
        bool found = false;
        for_each_element(e, [&](const CMlXMLNode& s) {
          if (found || written_name(s) != "v:imagedata") return;
          r.image_id = s.GetAttribute("r:id");
          found = true;
        });
      } else if (name == "o:OLEObject") {
        r.prog_id = e.GetAttribute("ProgID");
        r.object_id = e.GetAttribute("r:id");
      }
    });
    if (r.prog_id == k_mathtype_prog_id) records_.push_back(std::move(r));
  }

  void add_picture(const CMlXMLNode& fill) {
    docx_record r;
    r.kind = docx_record::picture;
    bool found = false;
    for_each_element(fill, [&](const CMlXMLNode& e) {
      if (found || written_name(e) != "a:blip") return;
      r.image_id = e.GetAttribute("r:embed");
      found = true;
    });
    records_.push_back(std::move(r));
  }

  void add_omml(const CMlXMLNode& math) {
    docx_record r;
    r.kind = docx_record::office_math;
    r.nested_too_deeply = math.HasAttribute(k_nested_too_deeply);
    if (!r.nested_too_deeply) {
      writer_.init_xml_node_writer();  // made at the first element, kept for the others
      r.omml = writer_.write_xml_node_utf8(math);
      r.empty = omml_is_empty(math);
    }
    records_.push_back(std::move(r));
  }

  void add_omml_text(std::string omml, bool nested_too_deeply) {
    docx_record r;
    r.kind = docx_record::office_math;
    r.nested_too_deeply = nested_too_deeply;
    if (!nested_too_deeply) {
      r.empty = omml_text_is_empty(omml);
      r.omml = std::move(omml);
    }
    records_.push_back(std::move(r));
  }

 private:
  std::vector<docx_record>& records_;
  xml_node_writer writer_;
};

// The walk of a parsed part: the first of the three elements on each path
// from the document element down, in document order.
void walk_tree(const CMlXMLNode& node, record_maker& make) {
  for_each_element(node, [&](const CMlXMLNode& e) {
    const std::string name = written_name(e);
    if (name == k_ole_object) make.add_ole_object(e);
    else if (name == k_picture_fill) make.add_picture(e);
    else if (name == k_office_math) make.add_omml(e);
    else walk_tree(e, make);
  });
}

std::string_view prefix_of(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// A namespace declaration as written: "xmlns" or "xmlns:p", its value and quote.
struct declaration {
  std::string_view name;
  std::string_view value;
  char quote = '"';
  // The prefix it binds: "" for the default namespace.
  std::string_view prefix() const { return name.size() > 5 ? name.substr(6) : std::string_view(); }
};

bool is_declaration(std::string_view attribute) { return attribute == "xmlns" || attribute.starts_with("xmlns:"); }

// The scan of a part's text: the same elements as the walk of its tree, each
// taken as its own text. An Office Math element's text keeps the namespace
// declarations it uses from the elements around it, so that it reads alone
// as it read in the part; the other two are small and are read as trees.
class text_scan {
 public:
  text_scan(std::string_view xml, record_maker& make) : xml_(xml), make_(make) {}

  bool run() {
    bool ok = true;
    scan_xml_tags(xml_, [&](const xml_tag& tag) {
      if (match_depth_ != 0) return ok = inside_match(tag);
      if (tag.kind == xml_tag::closing) {
        if (!scopes_.empty()) scopes_.pop_back();
        return true;
      }
      // The document element itself is never taken: the walk starts below it.
      if (!scopes_.empty() && (tag.name == k_office_math || tag.name == k_ole_object || tag.name == k_picture_fill)) {
        start_match(tag);
        return ok = tag.kind == xml_tag::opening || end_match(tag.end);
      }
      if (tag.kind == xml_tag::opening) scopes_.push_back(declarations_of(tag));
      return true;
    });
    return ok;
  }

 private:
  std::vector<declaration> declarations_of(const xml_tag& tag) const {
    std::vector<declaration> out;
    scan_xml_attributes(xml_.substr(tag.begin, tag.end - tag.begin),
                       [&](std::string_view name, std::string_view value, char quote) {
                         if (is_declaration(name)) out.push_back({name, value, quote});
                       });
    return out;
  }

  // The prefixes an element and its attributes use (declarations and "xml" aside).
  void note_prefixes(const xml_tag& tag) {
    used_.push_back(prefix_of(tag.name));
    scan_xml_attributes(xml_.substr(tag.begin, tag.end - tag.begin), [&](std::string_view name, std::string_view,
                                                                        char) {
      const std::string_view prefix = prefix_of(name);
      if (!is_declaration(name) && !prefix.empty()) used_.push_back(prefix);
    });
  }

  void start_match(const xml_tag& tag) {
    match_name_ = tag.name;
    match_begin_ = tag.begin;
    match_tag_end_ = tag.end;
    match_depth_ = 1;
    used_.clear();
    note_prefixes(tag);
  }

  bool inside_match(const xml_tag& tag) {
    if (tag.kind == xml_tag::closing) return --match_depth_ != 0 || end_match(tag.end);
    if (tag.kind == xml_tag::opening) ++match_depth_;
    note_prefixes(tag);
    return true;
  }

  // The binding of `prefix` ("" for the default namespace) around the match.
  const declaration* binding(std::string_view prefix) const {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
      for (const declaration& d : *scope)
        if (d.prefix() == prefix) return &d;
    }
    return nullptr;
  }

  bool end_match(size_t end) {
    match_depth_ = 0;
    const std::string_view start_tag = xml_.substr(match_begin_, match_tag_end_ - match_begin_);
    std::vector<declaration> own;
    bool nested_too_deeply = false;
    scan_xml_attributes(start_tag, [&](std::string_view name, std::string_view value, char quote) {
      if (is_declaration(name)) own.push_back({name, value, quote});
      if (name == k_nested_too_deeply) nested_too_deeply = true;
    });
    // The start tag with the declarations it takes from around it.
    std::string text(start_tag.substr(0, 1 + match_name_.size()));
    std::vector<std::string_view> added;
    for (const std::string_view prefix : used_) {
      if (prefix == "xml") continue;
      if (std::any_of(own.begin(), own.end(), [&](const declaration& d) { return d.prefix() == prefix; })) continue;
      if (std::find(added.begin(), added.end(), prefix) != added.end()) continue;
      const declaration* d = binding(prefix);
      if (d == nullptr) continue;
      added.push_back(prefix);
      text += ' ';
      text += d->name;
      text += '=';
      text += d->quote;
      text += d->value;
      text += d->quote;
    }
    text += xml_.substr(match_begin_ + 1 + match_name_.size(), end - match_begin_ - 1 - match_name_.size());
    if (match_name_ == k_office_math) {
      make_.add_omml_text(std::move(text), nested_too_deeply);
      return true;
    }
    CMlXMLDocument element;
    if (!element.CreateByXML(text)) return false;
    if (match_name_ == k_ole_object) make_.add_ole_object(element.GetRootElement());
    else make_.add_picture(element.GetRootElement());
    return true;
  }

  std::string_view xml_;
  record_maker& make_;
  std::vector<std::vector<declaration>> scopes_;  // of the open elements outside a match
  std::string_view match_name_;
  size_t match_begin_ = 0, match_tag_end_ = 0, match_depth_ = 0;
  std::vector<std::string_view> used_;  // prefixes used inside the match
};

// Whether a part declares a document type before its document element. Word
// never writes one, and its entities are what an "entity bomb" is made of: such
// a part is refused unread.
bool declares_document_type(std::string_view part) {
  size_t first_element = part.size();
  scan_xml_tags(part, [&](const xml_tag& tag) {
    first_element = tag.begin;
    return false;
  });
  return part.substr(0, first_element).find("<!DOCTYPE") != std::string_view::npos;
}

// Whether a part's elements may be taken from its text: UTF-8 (a text in
// another encoding would be read wrongly once cut from its declaration).
bool readable_as_text(const std::string& part) {
  if (part.size() >= 2 && (static_cast<unsigned char>(part[0]) >= 0xFE || part[0] == '\0' || part[1] == '\0'))
    return false;
  if (!part.starts_with("<?xml")) return true;
  const std::string_view declaration = std::string_view(part).substr(0, part.find("?>"));
  const size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return true;
  const size_t quote = declaration.find_first_of("\"'", at);
  if (quote == std::string_view::npos) return false;
  const size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string_view::npos) return false;
  std::string encoding(declaration.substr(quote + 1, end - quote - 1));
  for (char& c : encoding) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return encoding == "utf-8" || encoding == "utf8";
}

}  // namespace

bool scan_docx_document(const std::string& xml, word_import_log& log, std::vector<docx_record>& records) {
  if (declares_document_type(xml)) {
    log.code = 10;
    return false;
  }
  const std::string part = set_aside_deep_office_math(xml);
  record_maker make(records);
  // A part that cannot be cut into texts is read as one tree, its elements found there.
  if (!readable_as_text(part)) {
    CMlXMLDocument document;
    if (!document.CreateByXML(part)) {
      log.code = 10;
      return false;
    }
    walk_tree(document.GetRootElement(), make);
    return true;
  }
  // Otherwise the part is only checked, and its elements are taken from its
  // text: a tree of the whole part cost more than converting its equations.
  const size_t before = records.size();
  if (!xml_is_well_formed(part) || !text_scan(part, make).run()) {
    records.resize(before);
    log.code = 10;
    return false;
  }
  return true;
}

bool relationship_table::parse(const std::string& xml, word_import_log& log) {
  CMlXMLDocument document;
  if (declares_document_type(xml) || !document.CreateByXML(xml)) {
    log.code = 10;
    return false;
  }
  for_each_element(document.GetRootElement(), [&](const CMlXMLNode& e) {
    if (written_name(e) == "Relationship")
      targets_.push_back({e.GetAttribute("Id"), e.GetAttribute("Target"), e.GetAttribute("Type")});
  });
  return true;
}

bool relationship_table::find_target(const std::string& id, std::string& target) const {
  for (const relationship& r : targets_) {
    if (r.id != id) continue;
    target = r.target;
    return true;
  }
  return false;
}

std::vector<std::string> relationship_table::targets_of_type(const std::string& type) const {
  std::vector<std::string> out;
  const std::string suffix = "/" + type;
  for (const relationship& r : targets_) {
    if (r.type.size() >= suffix.size() && r.type.compare(r.type.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(r.target);
  }
  return out;
}
