#pragma once
// A small XML tree that the MathML writers build and serialise without the
// XML library: the same calls as CMlXMLDocument's building side, and the very
// bytes the library's serialiser writes for the same tree (attribute order,
// escaping, indentation). The library's DOM costs far more per node (type
// checks on every append, UTF-16 copies of every name and text) than a whole
// formula's worth of writing.
//
// Text crosses as the converter holds it, 8-bit Windows-1252; it is mapped to
// characters only when written, by the same rules as the wrapper's
// (xml_wide_text: control bytes other than TAB, LF and CR become '?').
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class markup_document;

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
  bool SetAttribute(const std::string& name, const std::string& value);

 private:
  friend class markup_document;
  markup_element(markup_document* document, std::int32_t index) : document_(document), index_(index) {}

  markup_document* document_ = nullptr;
  std::int32_t index_ = -1;
};

class markup_document {
 public:
  markup_document() = default;
  markup_document(const markup_document&) = delete;
  markup_document& operator=(const markup_document&) = delete;

  // Starts the tree with that document element (no prefix applied); false
  // for a name XML does not allow, or a namespace URI (not supported here).
  bool CreateByRoot(const std::string& qualified_name, const std::string& namespace_uri);
  markup_element GetRootElement();

  // A new element named prefix + name, not yet attached; null for a name XML
  // does not allow or before CreateByRoot.
  markup_element CreateElement(const std::string& name);
  markup_element CreateTextNode(const std::string& text);
  // "--" inside and "-" at the end are parted by a blank, as XML requires.
  markup_element CreateComment(const std::string& text);
  markup_element CreateEntityReference(const std::string& name);

  // Every element created from now on is named name + ":" + its own name.
  void SetPrefix(const std::string& name) { prefix_ = name + ":"; }

  // The document element serialised (no XML declaration), pretty-printed when
  // the flag is non-zero; GetXML in Windows-1252 ('?' for what it lacks),
  // GetXMLAscii with every character above U+007E as a character reference.
  std::string GetXML(int pretty_print) const { return Serialize(pretty_print != 0, false); }
  std::string GetXMLAscii(int pretty_print) const { return Serialize(pretty_print != 0, true); }

  enum class node_kind : std::uint8_t { element, text, comment, entity_reference };
  struct node {
    node_kind kind = node_kind::element;
    std::int32_t parent = -1;
    std::int32_t first_child = -1;
    std::int32_t last_child = -1;
    std::int32_t previous = -1;
    std::int32_t next = -1;
    std::string name;   // element or entity name
    std::string value;  // text or comment
    std::vector<std::pair<std::string, std::string>> attributes;  // sorted by name, as the library keeps them
  };
  const node& at(std::int32_t index) const { return nodes_[static_cast<size_t>(index)]; }

 private:
  friend class markup_element;
  markup_element Add(node_kind kind, std::string name, std::string value);
  bool Append(std::int32_t parent, std::int32_t child);
  void Detach(std::int32_t child);
  bool SetAttribute(std::int32_t element, const std::string& name, const std::string& value);
  std::string Serialize(bool pretty, bool ascii) const;

  std::vector<node> nodes_;
  std::int32_t root_ = -1;
  bool created_ = false;
  std::string prefix_;
};

// True when the 8-bit text, read as the wrapper reads it, is an XML 1.0 name.
bool is_markup_name(const std::string& name);
