#pragma once
// Runs an XSLT stylesheet over an XML text held in memory (the Word importer
// turns OMML into MathML with it). Build one on the stack around the
// transformations; a processor whose start failed answers false to every call.
#include <memory>
#include <string>

class xml_platform_scope;

class xslt_processor {
 public:
  xslt_processor();
  ~xslt_processor();
  xslt_processor(const xslt_processor&) = delete;
  xslt_processor& operator=(const xslt_processor&) = delete;

  bool initialised() const { return initialised_ != 0; }

  // True when the stylesheet ran; `result` is then replaced by the output,
  // in UTF-8. A failed transformation leaves `result` as it was. External
  // documents and imports are not fetched from the network. A document past
  // the limits of every parse, or with a document type declaration of its
  // own, is refused.
  bool xslt_transform(const std::string& xml, const std::string& stylesheet, std::string& result);

 private:
  std::unique_ptr<xml_platform_scope> platform_;
  unsigned char initialised_ = 0;
};
