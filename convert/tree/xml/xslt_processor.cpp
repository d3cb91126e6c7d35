#include "convert/tree/xml/xslt_processor.h"

#include <xalanc/Include/PlatformDefinitions.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <sstream>
#include <streambuf>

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

// The stylesheet last used on this thread, compiled once: compiling it costs
// more than a transformation of one equation. The transformer owns what it
// compiled, and runs on one thread at a time.
class compiled_stylesheet {
 public:
  compiled_stylesheet() { transformer_.setXMLEntityResolver(&resolver_); }
  ~compiled_stylesheet() { forget(); }

  // The compiled form of `text`; null when it does not compile.
  const xalanc::XalanCompiledStylesheet* of(const std::string& text) {
    if (compiled_ != nullptr && text == text_) return compiled_;
    forget();
    std::istringstream style_stream(text);
    XSLTInputSource style_source(style_stream);
    const xalanc::XalanCompiledStylesheet* compiled = nullptr;
    if (transformer_.compileStylesheet(style_source, compiled) != 0 || compiled == nullptr) return nullptr;
    compiled_ = compiled;
    text_ = text;
    return compiled_;
  }

  XalanTransformer& transformer() { return transformer_; }

 private:
  void forget() {
    if (compiled_ != nullptr) transformer_.destroyStylesheet(compiled_);
    compiled_ = nullptr;
    text_.clear();
  }

  xml_local_resolver resolver_;
  XalanTransformer transformer_;
  const xalanc::XalanCompiledStylesheet* compiled_ = nullptr;
  std::string text_;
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
  try {
    thread_local compiled_stylesheet cache;
    const xalanc::XalanCompiledStylesheet* compiled = cache.of(stylesheet);
    if (compiled == nullptr) return false;
    text_view_buffer xml_buffer(xml);
    std::istream xml_stream(&xml_buffer);
    XSLTInputSource xml_source(xml_stream);
    std::string written;
    string_sink_buffer output_buffer(written);
    std::ostream output(&output_buffer);
    XSLTResultTarget target(output);
    target.setEncoding(xalanc::XalanDOMString("UTF-8"));
    if (cache.transformer().transform(xml_source, compiled, target) != 0) return false;
    output.flush();
    result.swap(written);
    return true;
  } catch (...) {
    return false;
  }
}
