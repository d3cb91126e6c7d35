#include "convert/tree/xml/xml_platform.h"

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <memory>
#include <mutex>

namespace {

using XERCES_CPP_NAMESPACE::XMLGrammarPool;
using XERCES_CPP_NAMESPACE::XMLGrammarPoolImpl;
using XERCES_CPP_NAMESPACE::XMLPlatformUtils;

// Started once and stopped at exit, after every counted holder is gone.
struct process_platform {
  bool ok = false;
  process_platform() {
    try {
      XMLPlatformUtils::Initialize();
      ok = true;
    } catch (...) {
    }
  }
  ~process_platform() {
    if (ok) XMLPlatformUtils::Terminate();
  }
};

// The grammar cache of one thread: a cache is not safe to fill from two
// threads at once. A thread's caches go at its end, before the platform they
// live in (the main thread's before the process's statics).
struct thread_grammars {
  std::unique_ptr<XMLGrammarPool> pool;
  thread_grammars() {
    try {
      pool = std::make_unique<XMLGrammarPoolImpl>(XMLPlatformUtils::fgMemoryManager);
    } catch (...) {
      pool.reset();  // documents are then parsed without the cache
    }
  }
};

process_platform& the_process_platform() {
  static process_platform p;
  return p;
}

bool start_process_platform() { return the_process_platform().ok; }

// The platform counts its starts and stops in a plain counter: threads take
// turns with it.
std::mutex& platform_count_lock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

xml_platform_scope::xml_platform_scope() {
  if (!start_process_platform()) return;
  const std::lock_guard<std::mutex> lock(platform_count_lock());
  try {
    XMLPlatformUtils::Initialize();
    ok_ = true;
  } catch (...) {
    ok_ = false;
  }
}

xml_platform_scope::~xml_platform_scope() {
  if (!ok_) return;
  const std::lock_guard<std::mutex> lock(platform_count_lock());
  XMLPlatformUtils::Terminate();
}

XMLGrammarPool* xml_platform_scope::grammar_pool() const {
  if (!ok_) return nullptr;
  thread_local thread_grammars grammars;
  return grammars.pool.get();
}
