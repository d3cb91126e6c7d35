#pragma once
// A small XML tree that the MathML and SVG writers build and write without
// the XML library's DOM, in the very bytes the library's serialiser writes for
// the same tree (attribute order, escaping, character references, indentation,
// the extra line around the document element's children). The library's DOM
// costs far more per node (type checks on every append, UTF-16 copies of
// every name and text) than a whole formula's worth of writing.
//
// Two ways to build it. The checked calls (CreateByRoot, CreateElement,
// AppendChild, ...) are CMlXMLDocument's building side, with its answers on
// names XML does not allow and on appends the library refuses. The trusted
// calls (reset, append_element, ...) take names the writer itself spells and
// skip those checks; they also take elements whose start tag was written
// ahead of time (markup_written_tag).
//
// Text crosses as the writers hold it, 8-bit Windows-1252; it is mapped to
// characters only when written, by the same rules as the wrapper's
// (xml_wide_text: control bytes other than TAB, LF and CR become '?').
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/tree/xml/markup_store.h"

class markup_document;

// An element's start tag written ahead of time ("<glyph d=\"...\"", without
// ">" or "/>"), for elements copied as text from a parsed document.
struct markup_written_tag {
  std::string name;
  std::string open;
};

// The serialiser's escapes: "&", "<", ">" and CR in text; "&", "<", '"' and
// the three blanks that attribute normalisation would eat in attribute
// values; none in names and comments. Null where the character stands as it is.
enum class markup_escapes : std::uint8_t { none, text, attribute };
const char* markup_escape(char32_t c, markup_escapes style);

// A handle on one node of a markup_document, copied by value; valid while its
// document lives. Operations on a null handle answer null or false.
class markup_element {
 public:
  markup_element() = default;

  bool IsNull() const { return document_ == nullptr; }
  // Appends the child (taking it from where it stood); returns it, or a null
  // handle where the XML library would refuse it (a node that is not an
  // element as parent, the child an ancestor of this node, a node of another
  // document).
  markup_element AppendChild(const markup_element& child);
  // Sets or replaces the attribute; false on anything but an element or for
  // a name XML does not allow.
  bool SetAttribute(std::string_view name, std::string value);

 private:
  friend class markup_document;
  markup_element(markup_document* document, std::int32_t index) : document_(document), index_(index) {}

  markup_document* document_ = nullptr;
  std::int32_t index_ = -1;
};

class markup_document {
 public:
  using node_id = std::int32_t;

  markup_document() = default;
  markup_document(const markup_document&) = delete;
  markup_document& operator=(const markup_document&) = delete;

  // --- checked building, as the XML wrapper answers ---

  // Starts the tree with that document element (no prefix applied); false
  // for a name XML does not allow, or a namespace URI (not supported here).
  bool CreateByRoot(const std::string& qualified_name, const std::string& namespace_uri);
  markup_element GetRootElement();

  // A new element named prefix + name, not yet attached; null for a name XML
  // does not allow or before CreateByRoot.
  markup_element CreateElement(std::string_view name);
  markup_element CreateTextNode(std::string text);
  // "--" inside and "-" at the end are parted by a blank, as XML requires.
  markup_element CreateComment(const std::string& text);
  markup_element CreateEntityReference(const std::string& name);

  // Every element created from now on is named name + ":" + its own name.
  void SetPrefix(const std::string& name) { prefix_ = name + ":"; }
  // Elements are named as they are given again.
  void ClearPrefix() { prefix_.clear(); }
  // Nodes made since the tree was started.
  std::int32_t node_count() const { return nodes_.size(); }

  // The document element serialised (no XML declaration), pretty-printed when
  // the flag is non-zero; GetXML in Windows-1252 ('?' for what it lacks),
  // GetXMLAscii with every character above U+007E as a character reference.
  std::string GetXML(int pretty_print) const { return text(pretty_print != 0, false); }
  std::string GetXMLAscii(int pretty_print) const { return text(pretty_print != 0, true); }

  // --- trusted building: names are the writer's own, never checked ---

  // Starts a new tree whose document element is `name`; returns it.
  node_id reset(std::string name);
  node_id append_element(node_id parent, std::string name);
  node_id prepend_element(node_id parent, std::string name);
  // An element whose start tag was written ahead of time; `tag` must outlive
  // the tree. Children may follow.
  node_id append_written(node_id parent, const markup_written_tag* tag);
  void append_text(node_id element, std::string text);
  // Made safe for a comment as CreateComment makes it.
  void prepend_comment(node_id parent, std::string_view text);
  // A second value of a name replaces the first.
  void set_attribute(node_id element, std::string name, std::string value);

  // The document element's text appended to `out`, as GetXML (or, with
  // `ascii`, GetXMLAscii) gives it; nothing without a document element.
  void write(bool pretty, bool ascii, std::string& out) const;

 private:
  friend class markup_element;
  class serialiser;

  enum class node_kind : std::uint8_t { element, text, comment, entity_reference };
  using attribute_id = std::int32_t;
  struct node {
    node(node_kind k, std::string&& n, std::string&& v) : kind(k), name(std::move(n)), value(std::move(v)) {}
    node(node_kind k, std::string_view n) : kind(k), name(n) {}

    node_kind kind = node_kind::element;
    bool plain_name = false;  // the name is printable ASCII, written as it stands
    node_id parent = -1;
    node_id first_child = -1;
    node_id last_child = -1;
    node_id previous = -1;
    node_id next = -1;
    attribute_id first_attribute = -1;            // a list sorted by name, as the library keeps them
    const markup_written_tag* written = nullptr;  // an element's start tag and name, written ahead
    std::string name;                             // element or entity name
    std::string value;                            // text or comment
  };
  // The attributes of all elements in one store: an element's own list would
  // be an allocation for each element that has any.
  struct attribute {
    attribute(std::string&& n, std::string&& v, attribute_id following)
        : name(std::move(n)), value(std::move(v)), next(following) {}

    std::string name;
    std::string value;
    attribute_id next = -1;
  };

  node& at(node_id id) { return nodes_[id]; }
  const node& at(node_id id) const { return nodes_[id]; }
  node_id add(node_kind kind, std::string name, std::string value);
  // Links a detached child as the parent's first or last child.
  void link(node_id parent, node_id child, bool at_start);
  bool append(node_id parent, node_id child);
  void detach(node_id child);
  void set_value(node_id element, std::string name, std::string value);
  std::string text(bool pretty, bool ascii) const;

  // Chunked: a large document grows without moving the nodes it holds (a
  // vector moved every node at each doubling, most of an SVG picture's time),
  // and a formula's few dozen nodes take one allocation (a deque's blocks held
  // three nodes each).
  markup_store<node> nodes_;
  markup_store<attribute> attributes_;
  node_id root_ = -1;
  bool created_ = false;
  std::string prefix_;
};

// True when the 8-bit text, read as the wrapper reads it, is an XML 1.0 name.
bool is_markup_name(const std::string& name);
