#include "convert/tree/xml/xslt_processor.h"

#include <xalanc/Include/PlatformDefinitions.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <sstream>

#include "convert/tree/xml/xml_parse_guards.h"
#include "convert/tree/xml/xml_platform.h"

using xalanc::XalanTransformer;
using xalanc::XSLTInputSource;
using xalanc::XSLTResultTarget;

namespace {

// The transformer's process-wide state is started once and kept until exit,
// as the XML platform is: starting and stopping it per Word document costs
// more than the transformations themselves.
struct process_transformer {
  bool ok = false;
  process_transformer() {
    try {
      XalanTransformer::initialize();
      ok = true;
    } catch (...) {
      ok = false;
    }
  }
  ~process_transformer() {
    if (!ok) return;
    try {
      XalanTransformer::terminate();
    } catch (...) {
    }
  }
};

bool start_transformer() {
  static xml_platform_scope platform;  // the transformer runs on the XML platform
  if (!platform.ok()) return false;
  static process_transformer transformer;
  return transformer.ok;
}

}  // namespace

xslt_processor::xslt_processor() : platform_(std::make_unique<xml_platform_scope>()) {
  initialised_ = (platform_->ok() && start_transformer()) ? 1 : 0;
}

xslt_processor::~xslt_processor() = default;

bool xslt_processor::xslt_transform(const std::string& xml, const std::string& stylesheet,
                                    std::string& result) {
  if (!initialised()) return false;
  try {
    std::istringstream xml_stream(xml);
    std::istringstream style_stream(stylesheet);
    XSLTInputSource xml_source(xml_stream);
    XSLTInputSource style_source(style_stream);
    std::stringstream output;
    XSLTResultTarget target(output);
    target.setEncoding(xalanc::XalanDOMString("UTF-8"));
    xml_local_resolver resolver;
    XalanTransformer transformer;
    transformer.setXMLEntityResolver(&resolver);
    if (transformer.transform(xml_source, style_source, target) != 0) return false;
    result = output.str();
    return true;
  } catch (...) {
    return false;
  }
}
