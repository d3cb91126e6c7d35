#pragma once
// The converter node. A reader builds a tree of these, asks the root for one
// target format and deletes it. Each node class writes itself through one
// virtual operation per format; the helpers below are shared by all classes.
#include <cstdint>
#include <string>

#include "convert/tree/nodes/CMlAttribute.h"
#include "convert/tree/settings/conversion_settings.h"
#include "core/base/block_pool_allocator.h"

class CMlTemplate;
class markup_document;
class markup_element;

// Node kinds that writers test to recognise a neighbour.
enum cml_node_kind : int32_t {
  cml_other = 0,
  cml_top_equation = 1,
  cml_multi_line = 2,
  cml_box = 3,
  cml_symbol = 4,
  cml_space = 5,
  cml_fence = 6,
  cml_accent = 7,
  cml_under_over = 8,
  cml_character = 9,
  cml_script = 10,
  cml_multi_script = 11,
  cml_fraction = 12,
};

class CMlBase {
 public:
  // Every node counts against the node budget of the read that makes it: one
  // past the budget throws node_budget_spent (core/base/node_budget.h).
  CMlBase() : CMlBase(cml_other) {}
  virtual ~CMlBase() = default;
  // Nodes come from the thread's block pool: a read makes a tree of them by
  // the dozen and the conversion drops it whole.
  static void* operator new(size_t size) { return take_pooled_block(size); }
  static void operator delete(void* block, size_t size) noexcept { block_pool::give_back(block, size); }
  CMlBase(const CMlBase&) = delete;
  CMlBase& operator=(const CMlBase&) = delete;

  // Appends the node's MathML under `parent`; false means the conversion
  // failed below this node and the caller stops.
  virtual bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                              const MathMLExportSettings& options);
  // The node's native text, appended to `out`: a tree is written into one text.
  virtual void WriteVqf(const ImportSettings& settings, std::string& out);
  std::string GenerateVqf(const ImportSettings& settings) {
    std::string out;
    WriteVqf(settings, out);
    return out;
  }
  // Gives unsized nodes with their own style the size of their script level.
  virtual void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                   double sub_size, const std::string& sub_unit);
  virtual std::string GenerateLatex(const LatexExportSettings& settings);
  virtual std::string GenerateAsciiMath(const AsciiMathExportSettings& settings);
  virtual std::string GenerateQuery(const AsciiMathExportSettings& settings);
  virtual std::string GenerateMathSpeech(const SpeechExportSettings& settings);
  // With apply 1 the node takes the colour and its mode becomes 1.
  virtual void PropagateColor(uint32_t color, int32_t color_index, uint8_t apply);
  // An unset style (-1) becomes plain (0).
  virtual void DefaultFontStyle();

  int32_t GetKind() const { return kind_; }
  // Whether the node is a CMlTemplate (has children): a test that costs no cast.
  bool IsComposite() const { return composite_; }
  CMlTemplate* GetParent() const { return parent_; }
  void SetParent(CMlTemplate* parent) { parent_ = parent; }
  CMlAttribute& Attribute() { return attribute_; }
  const CMlAttribute& Attribute() const { return attribute_; }
  void SetAttribute(const CMlAttribute& attribute) { attribute_ = attribute; }
  bool ParentHasChildOfKind(int32_t kind) const;

  // --- Shared output helpers -------------------------------------------------
  std::string GetColorText() const;    // "#%06x"
  std::string GetSizeText() const;     // "%.1fpt" or "%.1f" + unit
  std::string GetVariantText() const;  // "bold", "italic", "bold-italic" or ""

  static void AppendEntity(const std::string& entity, markup_document& doc, markup_element& parent);
  static void AppendNumberComment(const std::string& text, int32_t number, markup_document& doc,
                                  markup_element& parent);
  // The parent itself, or (content flag 1) a new semantics/annotation-xml
  // wrapper whose annotation-xml receives the presentation markup.
  static markup_element OpenContentWrapper(markup_element& parent, uint8_t content, markup_document& doc);
  // The wrapper, then an "mstyle" when colour or size differ from the inherited style.
  markup_element OpenStyle(markup_element& parent, uint8_t content, markup_document& doc) const;

  // Compares with the nearest ancestor whose mode is not 0 (a default
  // attribute when there is none); all false for a node with mode 0.
  void CompareWithInherited(bool& color, bool& size, bool& style, bool compare_variant) const;
  CMlAttribute GetInheritedAttribute() const;
  // The same record, not copied; valid while the tree lives.
  const CMlAttribute& InheritedAttribute() const;

  // The native attribute block of this node (field sets 0, 1, 2).
  std::string GenerateVqfAttribute(const ImportSettings& settings, int field_set, bool with_size) const;
  // The same for a given attribute (fence delimiters).
  static std::string GenerateVqfAttributeFor(const ImportSettings& settings, const CMlAttribute& attribute,
                                             int field_set, bool with_size);
  // Field set 2 with the size on Mac; empty on Windows.
  std::string GenerateVqfTemplateAttribute(const ImportSettings& settings) const;

  std::string ApplyLatexStyle(const std::string& text, const LatexExportSettings& settings) const;

  static std::string WrapArgument(const std::string& text, int kind);  // 1 braces, 2 brackets
  // Text that may follow a command word ("\alpha", "\quad"): its leading letters
  // braced, so that they do not run into the word. Only the letters: an operator
  // inside braces would become an ordinary atom and lose its spacing in TeX.
  static std::string SeparateFromCommandWord(const std::string& text);
  static std::string Parenthesize(const std::string& text);
  static std::string TrimBlanks(const std::string& text);
  static std::string StripOuterParentheses(const std::string& text);
  static std::string GetSpeechJoiner(const SpeechExportSettings& settings);
  // Inner blanks become "-" with "MathSpeechDashBetween"; side 1 blank
  // before, 2 after, 3 both.
  static std::string SpaceSpeechWord(const std::string& word, const SpeechExportSettings& settings, int side);
  static std::string GetPackageAdvice(uint32_t packages);
  static std::string MakeLatexComment(const std::string& item, const std::string& message,
                                      const std::string& line_end);

 protected:
  explicit CMlBase(int32_t kind, bool composite = false);
  void SetKindValue(int32_t kind) { kind_ = kind; }

 private:
  static std::string AttributeBlock(const ImportSettings& settings, const CMlAttribute& a, int field_set,
                                    bool with_size, bool unconditional_tail);

  int32_t kind_ = cml_other;
  bool composite_ = false;
  CMlTemplate* parent_ = nullptr;
  CMlAttribute attribute_;
};

// Native units per length unit of the LaTeX reader ("em" 220, "ex" 140, "pt" 50, ...).
double get_size_unit_factor(const std::string& unit);

// The warning item of a construct a format cannot express.
inline constexpr const char* k_not_converted = "The Equation was not converted";
