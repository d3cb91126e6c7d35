#include "convert/native/CMlVqf.h"

#include <memory>
#include <utility>

#include "convert/native/mathml_entities.h"
#include "convert/native/mathml_text_passes.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/xml/markup_document.h"

namespace {

constexpr const char* k_mathml_namespace = "http://www.w3.org/1998/Math/MathML";
constexpr const char* k_xhtml_namespace = "http://www.w3.org/1999/xhtml";
constexpr const char* k_xhtml_doctype_ids =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\"  "
    "\"http://www.w3.org/Math/DTD/mathml2/xhtml-math11-f.dtd\"";
// Named entities need their declarations: the MathML DTD names them, and the
// internal subset declares each one used, so that no reader needs the DTD.
constexpr const char* k_mathml_doctype_ids =
    " PUBLIC \"-//W3C//DTD MathML 2.0//EN\" \"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\"";
constexpr const char* k_page_title = "<head>\n<title>Velmorant Equation - https://velmorant.example/ </title>\n";
constexpr const char* k_mathjax =
    "<script type=\"text/javascript\" "
    "src=\"https://cdn.jsdelivr.net/npm/mathjax@2/MathJax.js?config=TeX-AMS-MML_HTMLorMML\"></script>\n";

// A document to build one equation's MathML in. Its stores (the chunks of
// nodes and attributes) are kept for the thread's next equation: making and
// dropping them cost a good part of a small tree. A large tree's are let go.
class kept_document {
 public:
  kept_document() : document_(std::exchange(spare(), nullptr)) {
    if (!document_) document_ = std::make_unique<markup_document>();
    document_->ClearPrefix();
  }
  ~kept_document() {
    if (document_->node_count() <= k_largest_kept) spare() = std::move(document_);
  }
  kept_document(const kept_document&) = delete;
  kept_document& operator=(const kept_document&) = delete;

  markup_document& get() { return *document_; }

 private:
  static constexpr std::int32_t k_largest_kept = 4096;
  static std::unique_ptr<markup_document>& spare() {
    thread_local std::unique_ptr<markup_document> document;
    return document;
  }

  std::unique_ptr<markup_document> document_;
};

}  // namespace

CMlVqf::CMlVqf(const MathMLExportSettings& settings, std::string translator, std::string native_data,
               std::string tex)
    : vqf_reader(k_vqf_policy),
      settings_(settings),
      translator_(std::move(translator)),
      native_data_(std::move(native_data)),
      tex_(std::move(tex)) {
  SetCompactFormat(settings_.CompactFormat != 0);
  SetUnsupportedComments(settings_.MathExpWarningComment == 1);
}

bool CMlVqf::OutputMathML(std::string& out) {
  if (GetRoot() == nullptr) return false;
  kept_document kept;
  markup_document& doc = kept.get();
  if (settings_.MathMLExpFormat == 1) doc.SetPrefix("m");
  if (!doc.CreateByRoot("root", "")) return false;
  markup_element root = doc.GetRootElement();
  markup_element math = doc.CreateElement("math");
  root.AppendChild(math);
  // In a page the math element names its namespace even where the bare MathML does
  // not: the page's own elements are XHTML.
  const bool in_page = settings_.MathMLExpHTMLHeader != 0;
  if (settings_.MathMLExpFormat == 2 || (settings_.MathMLExpFormat == 0 && in_page)) {
    math.SetAttribute("xmlns", k_mathml_namespace);
  }
  if (settings_.MathMLExpFormat == 1) math.SetAttribute("xmlns:m", k_mathml_namespace);
  markup_element semantics = doc.CreateElement("semantics");
  math.AppendChild(semantics);
  if (!GetRoot()->GenerateMathML(doc, semantics, 0, 0, settings_)) return false;
  auto annotation = [&](const char* encoding, const std::string& text) {
    markup_element a = doc.CreateElement("annotation");
    semantics.AppendChild(a);
    a.SetAttribute("encoding", encoding);
    a.AppendChild(doc.CreateTextNode(text));
  };
  if (!native_data_.empty()) annotation("Velmorant", native_data_);
  if (!tex_.empty()) annotation("TeX", tex_);
  // Cut first: the restore then copies the math element alone.
  const std::string xml = doc.GetXMLAscii(settings_.MathMLImpIndentOutput == 1);
  const std::string mathml =
      restore_entity_references(math_element_of(xml, settings_.MathMLExpFormat == 1 ? "m:math" : "math"));
  // Empty when the math names no entity: it then needs no declarations.
  const std::string subset = named_entity_subset(mathml);
  std::string comment = translator_.empty() ? std::string() : "<!-- " + translator_ + " -->\n";
  if (settings_.MathMLExpHTMLHeader == 0) {
    out.clear();
    if (!subset.empty()) {
      out += "<!DOCTYPE ";
      out += settings_.MathMLExpFormat == 1 ? "m:math" : "math";
      out += k_mathml_doctype_ids;
      out += subset;
      out += ">\n";
    }
    out += comment;
    out += mathml;
    return true;
  }
  std::string page = std::string(k_xhtml_doctype_ids) + subset + ">\n";
  page += std::string("<html xmlns=\"") + k_xhtml_namespace + "\"";
  if (settings_.MathMLExpFormat == 1) page += std::string(" xmlns:m=\"") + k_mathml_namespace + "\"";
  page += " xml:lang=\"en\">\n";
  page += k_page_title;
  page += k_mathjax;
  page += "</head>\n\n<body>\n\n";
  page += comment + mathml + "\n\n</body>\n</html>\n";
  out = page;
  return true;
}
