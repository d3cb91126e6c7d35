#pragma once
// The XML library's platform is counted: every document, node writer and XSLT
// processor holds it up while it lives. The first start is kept for the life of
// the process, so building many small documents does not start and stop it each
// time.

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLGrammarPool;
XERCES_CPP_NAMESPACE_END

class xml_platform_scope {
 public:
  xml_platform_scope();
  ~xml_platform_scope();
  xml_platform_scope(const xml_platform_scope&) = delete;
  xml_platform_scope& operator=(const xml_platform_scope&) = delete;
  // False when the platform failed to start (the holder then works without it).
  bool ok() const { return ok_; }
  // This thread's cache of parsed DTDs (the MathML entity DTD above all):
  // a DTD is parsed once, not for every document that names it. The DTDs it
  // holds come from the program's resources (or are empty), so what a parse
  // gives does not depend on earlier parses. Null when the platform is down.
  XERCES_CPP_NAMESPACE::XMLGrammarPool* grammar_pool() const;

 private:
  bool ok_ = false;
};
