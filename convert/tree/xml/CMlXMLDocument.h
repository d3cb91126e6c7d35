#pragma once
// An XML document built or parsed through the wrapper: the one place where the
// converter, the SVG writer and the Word importer touch the XML library.
// Failures are recorded as converter error 2 and answered with false, an empty
// text or a null handle; nothing throws out of here.
#include <memory>
#include <string>

#include "convert/tree/xml/CMlXMLNode.h"
#include "core/base/input_refusal.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
XERCES_CPP_NAMESPACE_END

class xml_platform_scope;

class CMlXMLDocument {
 public:
  CMlXMLDocument();
  virtual ~CMlXMLDocument();
  CMlXMLDocument(const CMlXMLDocument&) = delete;
  CMlXMLDocument& operator=(const CMlXMLDocument&) = delete;

  // Parses the text from memory. No network: external DTDs and schemas are
  // served from the program's resources (the MathML entity DTD) or read as
  // empty. True when the document has a document element; malformed or empty
  // text gives false, error 2 and leaves the wrapper as it was.
  bool CreateByXML(const std::string& xml);
  // The limit at which the last CreateByXML refused its text, before the
  // parser or as it parsed: nesting deeper than any document the program reads
  // (too_deep), an element with more attributes than any, defaults included
  // (too_many_attributes), or a document type declaration asking for more than
  // the budget of its entities, defaults and declarations (declaration_budget);
  // none when it did not. The reader of an equation then names that limit.
  input_refusal Refusal() const { return refusal_; }
  // A new, empty document with that root element (no prefix applied).
  bool CreateByRoot(const std::string& qualified_name, const std::string& namespace_uri);
  bool HasDocument() const { return document_ != nullptr; }

  CMlXMLElement GetRootElement();
  // The document element serialised (no XML declaration), pretty-printed when
  // the flag is non-zero.
  std::string GetXML(int pretty_print);
  // The same, with every character above U+007E as a character reference:
  // well-formed in UTF-8 whatever the characters.
  std::string GetXMLAscii(int pretty_print);

  // A new element named prefix + name, not yet attached.
  CMlXMLElement CreateElement(const std::string& name);
  CMlXMLText CreateTextNode(const std::string& text);
  CMlXMLComment CreateComment(const std::string& text);
  CMlXMLEntityReference CreateEntityReference(const std::string& name);
  // A deep (or shallow) copy of a node of another document.
  CMlXMLNode ImportNode(const CMlXMLNode& node, bool deep);

  // Every element created from now on is named name + ":" + its own name.
  void SetNamePrefix(const std::string& name);
  void SetPrefix(const std::string& name) { SetNamePrefix(name); }
  const std::string& GetNamePrefix() const { return prefix_; }

 private:
  void ReplaceDocument(XERCES_CPP_NAMESPACE::DOMDocument* document);
  // Error 2 from the place that names the limit; false.
  bool Refuse(input_refusal why);
  std::string Serialize(int pretty_print, bool ascii);

  std::unique_ptr<xml_platform_scope> platform_;
  XERCES_CPP_NAMESPACE::DOMDocument* document_ = nullptr;
  std::string prefix_;
  input_refusal refusal_ = input_refusal::none;
};
