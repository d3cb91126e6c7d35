#include "convert/tree/xml/xml_platform.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace {

using XERCES_CPP_NAMESPACE::XMLPlatformUtils;

// Started once and stopped at exit, after every counted holder is gone.
struct process_platform {
  bool ok = false;
  process_platform() {
    try {
      XMLPlatformUtils::Initialize();
      ok = true;
    } catch (...) {
      ok = false;
    }
  }
  ~process_platform() {
    if (ok) XMLPlatformUtils::Terminate();
  }
};

bool start_process_platform() {
  static process_platform p;
  return p.ok;
}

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
