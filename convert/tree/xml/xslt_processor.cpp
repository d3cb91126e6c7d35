#include "convert/tree/xml/xslt_processor.h"

#include <xalanc/Include/PlatformDefinitions.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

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

namespace {

// The stylesheets compiled in this process, shared by its threads: compiling
// one costs more than transforming a few hundred equations, and a compiled
// stylesheet serves the transformers of several threads at once (each thread
// transforms with its own). One transformer compiles them, under a lock, and
// the last few used stay compiled; one a thread still uses goes when it is done.
class compiled_stylesheets {
 public:
  using handle = std::shared_ptr<const xalanc::XalanCompiledStylesheet>;

  compiled_stylesheets() { compiler_.setXMLEntityResolver(&resolver_); }

  // The compiled form of `text`; null when it does not compile.
  handle of(const std::string& text) {
    handle evicted;  // let go after the lock, which its end takes again
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->first != text) continue;
      std::rotate(kept_.begin(), it, it + 1);  // the last used first
      return kept_.front().second;
    }
    std::istringstream style_stream(text);
    XSLTInputSource style_source(style_stream);
    const xalanc::XalanCompiledStylesheet* compiled = nullptr;
    if (compiler_.compileStylesheet(style_source, compiled) != 0 || compiled == nullptr) return nullptr;
    handle shared(compiled, [this](const xalanc::XalanCompiledStylesheet* done) {
      std::lock_guard<std::mutex> lock(mutex_);
      compiler_.destroyStylesheet(done);
    });
    kept_.insert(kept_.begin(), {text, shared});
    if (kept_.size() > k_kept) {
      evicted = std::move(kept_.back().second);
      kept_.pop_back();
    }
    return shared;
  }

 private:
  static constexpr size_t k_kept = 4;
  std::mutex mutex_;
  xml_local_resolver resolver_;
  XalanTransformer compiler_;
  // Declared last, so gone first: its ends take the lock and the compiler.
  std::vector<std::pair<std::string, handle>> kept_;
};

compiled_stylesheets& process_stylesheets() {
  static compiled_stylesheets stylesheets;
  return stylesheets;
}

// The transformer of this thread: a transformer runs on one thread at a time.
class thread_transformer {
 public:
  thread_transformer() { transformer_.setXMLEntityResolver(&resolver_); }
  XalanTransformer& get() { return transformer_; }

 private:
  xml_local_resolver resolver_;
  XalanTransformer transformer_;
};

// The document read where it is held, not copied into a stream of its own.
class text_view_buffer : public std::streambuf {
 public:
  explicit text_view_buffer(const std::string& text) {
    char* begin = const_cast<char*>(text.data());  // only read: no put area is set
    setg(begin, begin, begin + text.size());
  }
};

// The output appended to a string as it comes, not kept in a stream's buffer
// and copied out at the end.
class string_sink_buffer : public std::streambuf {
 public:
  explicit string_sink_buffer(std::string& out) : out_(out) {}

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) out_.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    out_.append(text, static_cast<size_t>(count));
    return count;
  }

 private:
  std::string& out_;
};

}  // namespace

bool xslt_processor::xslt_transform(const std::string& xml, const std::string& stylesheet,
                                    std::string& result) {
  if (!initialised()) return false;
  // The transformer parses the document with a parser of its own, which cannot
  // be held to the limits as it parses: a document passing them as written, or
  // declaring anything for itself (Office Math declares nothing), is refused.
  const xml_parse_plan plan = plan_xml_parse(xml);
  if (plan.refused() || plan.inlined || plan.keeps_internal_subset) return false;
  try {
    const compiled_stylesheets::handle compiled = process_stylesheets().of(stylesheet);
    if (compiled == nullptr) return false;
    thread_local thread_transformer transformer;
    text_view_buffer xml_buffer(xml);
    std::istream xml_stream(&xml_buffer);
    XSLTInputSource xml_source(xml_stream);
    std::string written;
    string_sink_buffer output_buffer(written);
    std::ostream output(&output_buffer);
    XSLTResultTarget target(output);
    target.setEncoding(xalanc::XalanDOMString("UTF-8"));
    if (transformer.get().transform(xml_source, compiled.get(), target) != 0) return false;
    output.flush();
    result.swap(written);
    return true;
  } catch (...) {
    return false;
  }
}
