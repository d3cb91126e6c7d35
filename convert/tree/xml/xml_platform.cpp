#include "convert/tree/xml/xml_platform.h"

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <memory>

namespace {

using XERCES_CPP_NAMESPACE::XMLGrammarPool;
using XERCES_CPP_NAMESPACE::XMLGrammarPoolImpl;
using XERCES_CPP_NAMESPACE::XMLPlatformUtils;

// Started once and stopped at exit, after every counted holder is gone; the
// grammar cache goes before the platform it lives in.
struct process_platform {
  bool ok = false;
  std::unique_ptr<XMLGrammarPool> grammars;
  process_platform() {
    try {
      XMLPlatformUtils::Initialize();
      ok = true;
    } catch (...) {
      return;
    }
    try {
      grammars = std::make_unique<XMLGrammarPoolImpl>(XMLPlatformUtils::fgMemoryManager);
    } catch (...) {
      grammars.reset();  // documents are then parsed without the cache
    }
  }
  ~process_platform() {
    grammars.reset();
    if (ok) XMLPlatformUtils::Terminate();
  }
};

process_platform& the_process_platform() {
  static process_platform p;
  return p;
}

bool start_process_platform() { return the_process_platform().ok; }

}  // namespace

xml_platform_scope::xml_platform_scope() {
  if (!start_process_platform()) return;
  try {
    XMLPlatformUtils::Initialize();
    ok_ = true;
  } catch (...) {
    ok_ = false;
  }
}

xml_platform_scope::~xml_platform_scope() {
  if (ok_) XMLPlatformUtils::Terminate();
}

XMLGrammarPool* xml_platform_scope::grammar_pool() const {
  return ok_ ? the_process_platform().grammars.get() : nullptr;
}
