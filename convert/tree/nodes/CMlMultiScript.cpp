/*
 * Writes one base with any number of script pairs before and after it. Kinds and boxes sit in
 * parallel lists, where one index means the same pair, and each pair owns both a subscript and a
 * superscript box whatever its kind. Kinds start at 0 and a pair of that kind writes no scripts,
 * so a reader sets the kinds after construction. The MathML, LaTeX and AsciiMath writers reduce
 * both sides to the shapes 15 to 17 through pair_shape. Query text and speech cover just one post
 * pair without pre pairs and otherwise return a warning result.
 */
#include "convert/tree/nodes/CMlMultiScript.h"

#include <algorithm>

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

// The shared range check of the four box getters: a negative index or one past the end gives null.
CMlBox* box_at(const pooled_vector<CMlBox*>& boxes, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(boxes.size())) return nullptr;
  return boxes[static_cast<size_t>(index)];
}

// Pre kinds 18-20 behave as post kinds 15-17: both scripts, subscript, superscript.
int32_t pair_shape(int32_t kind, bool pre) {
  // Pre kind 19 becomes 16, a subscript alone. A post kind of 19 stays 19 and falls out of the
  // range, as does an unset 0 on either side, so both give shape 0.
  int32_t k = pre ? kind - 3 : kind;
  return (k >= 15 && k <= 17) ? k : 0;
}

}  // namespace

CMlMultiScript::CMlMultiScript(int32_t pre_count, int32_t post_count) : CMlTemplate(cml_multi_script) {
  // Negative counts become 0 before the casts to size_t below, where -1 would turn into a huge
  // size.
  pre_count = std::max(pre_count, 0);
  post_count = std::max(post_count, 0);
  // The child order is the base, then subscript and superscript for each pre pair, then the same
  // for each post pair.
  base_ = AddChild(new CMlBox());
  pre_kinds_.assign(static_cast<size_t>(pre_count), 0);
  post_kinds_.assign(static_cast<size_t>(post_count), 0);
  for (int32_t i = 0; i < pre_count; ++i) {
    pre_sub_.push_back(AddChild(new CMlBox()));
    pre_super_.push_back(AddChild(new CMlBox()));
  }
  for (int32_t i = 0; i < post_count; ++i) {
    post_sub_.push_back(AddChild(new CMlBox()));
    post_super_.push_back(AddChild(new CMlBox()));
  }
}

CMlMultiScript::~CMlMultiScript() {
  pre_kinds_.clear();
  post_kinds_.clear();
  pre_sub_.clear();
  pre_super_.clear();
  post_sub_.clear();
  post_super_.clear();
}

// The kind is stored unchecked; a number that does not fit its side shows up later as shape 0.
void CMlMultiScript::SetPreScriptKind(int32_t index, int32_t kind) {
  if (index >= 0 && index < GetPreCount()) pre_kinds_[static_cast<size_t>(index)] = kind;
}

void CMlMultiScript::SetPostScriptKind(int32_t index, int32_t kind) {
  if (index >= 0 && index < GetPostCount()) post_kinds_[static_cast<size_t>(index)] = kind;
}

// A result of 0 means either an index outside the side or a pair whose kind was never set.
int32_t CMlMultiScript::GetPreScriptKind(int32_t index) const {
  return (index >= 0 && index < GetPreCount()) ? pre_kinds_[static_cast<size_t>(index)] : 0;
}

int32_t CMlMultiScript::GetPostScriptKind(int32_t index) const {
  return (index >= 0 && index < GetPostCount()) ? post_kinds_[static_cast<size_t>(index)] : 0;
}

// The getters ignore the kind, so a pair with a subscript alone still returns its unused
// superscript box.
CMlBox* CMlMultiScript::GetPreSubscript(int32_t index) const { return box_at(pre_sub_, index); }
CMlBox* CMlMultiScript::GetPreSuperscript(int32_t index) const { return box_at(pre_super_, index); }
CMlBox* CMlMultiScript::GetPostSubscript(int32_t index) const { return box_at(post_sub_, index); }
CMlBox* CMlMultiScript::GetPostSuperscript(int32_t index) const { return box_at(post_super_, index); }

void CMlMultiScript::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                         double sub_size, const std::string& sub_unit) {
  base_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  // The base keeps the incoming level and the scripts on both sides share the next one. The level
  // is passed by reference, so the decrement at the end is needed to give the caller back its own
  // value.
  ++level;
  for (int32_t i = 0; i < GetPreCount(); ++i) {
    pre_sub_[static_cast<size_t>(i)]->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
    pre_super_[static_cast<size_t>(i)]->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  }
  for (int32_t i = 0; i < GetPostCount(); ++i) {
    post_sub_[static_cast<size_t>(i)]->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
    post_super_[static_cast<size_t>(i)]->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  }
  --level;
}

bool CMlMultiScript::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                    const MathMLExportSettings& options) {
  markup_element target = OpenContentWrapper(parent, content, doc);
  auto append = [&](markup_element& to, const char* name) {
    markup_element e = doc.CreateElement(name);
    to.AppendChild(e);
    return e;
  };
  if (GetPreCount() == 0 && GetPostCount() == 1) {
    int32_t shape = pair_shape(post_kinds_[0], false);
    if (shape == 0) return true;
    // A single post pair uses the plain script elements. Their children are positional, base,
    // subscript, superscript, so the number written has to match the element name.
    markup_element e = append(target, shape == 15 ? "msubsup" : shape == 16 ? "msub" : "msup");
    if (!WriteBox(base_, doc, e, options)) return false;
    if (shape != 17 && !WriteBox(post_sub_[0], doc, e, options)) return false;
    if (shape != 16 && !WriteBox(post_super_[0], doc, e, options)) return false;
    return true;
  }
  markup_element multi = append(target, "mmultiscripts");
  if (!WriteBox(base_, doc, multi, options)) return false;
  // Inside mmultiscripts each pair must fill two slots, subscript first. A missing script is
  // therefore held open by an empty "none": shape 17 writes "none" and the superscript, shape 16
  // the subscript and "none". Without it the later scripts would move into the wrong slots. A pair
  // of shape 0 writes neither slot, which keeps the count even.
  auto pair = [&](int32_t shape, CMlBox* sub, CMlBox* super) {
    if (shape == 0) return true;
    if (shape == 17) {
      append(multi, "none");
    } else if (!WriteBox(sub, doc, multi, options)) {
      return false;
    }
    if (shape == 16) {
      append(multi, "none");
      return true;
    }
    return WriteBox(super, doc, multi, options);
  };
  for (int32_t i = 0; i < GetPostCount(); ++i) {
    if (!pair(pair_shape(post_kinds_[static_cast<size_t>(i)], false), post_sub_[static_cast<size_t>(i)],
              post_super_[static_cast<size_t>(i)])) {
      return false;
    }
  }
  // MathML reads the pairs after this marker as pre-scripts, so it has to come after the last post
  // pair and before the first pre pair.
  if (GetPreCount() > 0) append(multi, "mprescripts");
  for (int32_t i = 0; i < GetPreCount(); ++i) {
    if (!pair(pair_shape(pre_kinds_[static_cast<size_t>(i)], true), pre_sub_[static_cast<size_t>(i)],
              pre_super_[static_cast<size_t>(i)])) {
      return false;
    }
  }
  return true;
}

void CMlMultiScript::WriteVqf(const ImportSettings& settings, std::string& out) {
  // A pair whose kind was never set has no template to be written as.
  auto write_pair = [&](int32_t kind, bool pre, CMlBox* sub, CMlBox* super) {
    if (pair_shape(kind, pre) == 0) return;
    out += "\\T";
    out += GenerateVqfTemplateAttribute(settings);
    out += '(';
    // The kind goes out with its own number, not the shape, so pre-scripts stay 18 to 20 in the
    // native text.
    out += vq::platform::format_int(kind);
    out += "){";
    // For a pre pair of kind 19 the first test holds and the second fails, so just the subscript
    // is written; kind 20 writes just the superscript.
    int32_t both = pre ? 18 : 15, sub_only = pre ? 19 : 16;
    if (kind == both || kind == sub_only) sub->WriteVqf(settings, out);
    if (kind != sub_only) super->WriteVqf(settings, out);
    out += '}';
  };
  for (int32_t i = 0; i < GetPreCount(); ++i) {
    size_t k = static_cast<size_t>(i);
    write_pair(pre_kinds_[k], true, pre_sub_[k], pre_super_[k]);
  }
  // The base box's contents without its "\B{" and "}".
  const std::string base = base_->GenerateVqf(settings);
  // "\B{x}" has 5 characters, so one is copied from position 3. An empty "\B{}" has 4 and copies
  // nothing; the size test also keeps the unsigned subtraction from wrapping.
  if (base.size() >= 4) out.append(base, 3, base.size() - 4);
  for (int32_t i = 0; i < GetPostCount(); ++i) {
    size_t k = static_cast<size_t>(i);
    write_pair(post_kinds_[k], false, post_sub_[k], post_super_[k]);
  }
}

std::string CMlMultiScript::GenerateLatex(const LatexExportSettings& settings) {
  auto arg = [&](CMlBox* box) { return WrapArgument(box->GenerateLatex(settings), 1); };
  std::string text;
  for (int32_t i = 0; i < GetPreCount(); ++i) {
    size_t k = static_cast<size_t>(i);
    switch (pair_shape(pre_kinds_[k], true)) {
      // The empty group "{}" gives the scripts something to hang on, so they stand before the base
      // and do not attach to the text that precedes it.
      case 15: text += "{}_" + arg(pre_sub_[k]) + "^" + arg(pre_super_[k]); break;
      case 16: text += "{}_" + arg(pre_sub_[k]); break;
      case 17: text += "{}^" + arg(pre_super_[k]); break;
      default: break;
    }
  }
  // The base is written once: here when there are no post pairs, otherwise in the first round of
  // the loop.
  if (GetPostCount() == 0) text += arg(base_);
  for (int32_t i = 0; i < GetPostCount(); ++i) {
    size_t k = static_cast<size_t>(i);
    // The first pair attaches to the base itself. Later pairs each need a fresh "{}", because
    // LaTeX rejects a second subscript or superscript on the same base.
    std::string prefix = i == 0 ? "" : "{}";
    if (i == 0) text += arg(base_);
    switch (pair_shape(post_kinds_[k], false)) {
      case 15: text += prefix + "_" + arg(post_sub_[k]) + "^" + arg(post_super_[k]); break;
      case 16: text += prefix + "_" + arg(post_sub_[k]); break;
      case 17: text += prefix + "^" + arg(post_super_[k]); break;
      default: break;
    }
  }
  return ApplyLatexStyle(text, settings);
}

std::string CMlMultiScript::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  auto P = [&](CMlBox* box) { return Parenthesize(box->GenerateAsciiMath(settings)); };
  std::string text;
  for (int32_t i = 0; i < GetPreCount(); ++i) {
    size_t k = static_cast<size_t>(i);
    switch (pair_shape(pre_kinds_[k], true)) {
      // "{::}" is an invisible bracket pair that serves as the empty base of a pre-script.
      case 15: text += "{::}_" + P(pre_sub_[k]) + "^" + P(pre_super_[k]); break;
      case 16: text += "{::}_" + P(pre_sub_[k]); break;
      case 17: text += "{::}^" + P(pre_super_[k]); break;
      default: break;
    }
  }
  std::string base = base_->GenerateAsciiMath(settings);
  if (GetPostCount() == 0) text += base;
  for (int32_t i = 0; i < GetPostCount(); ++i) {
    size_t k = static_cast<size_t>(i);
    std::string prefix = i == 0 ? "" : "{}";
    if (i == 0) text += base;
    switch (pair_shape(post_kinds_[k], false)) {
      case 15: text += prefix + "_" + P(post_sub_[k]) + "^" + P(post_super_[k]); break;
      case 16: text += prefix + "_" + P(post_sub_[k]); break;
      case 17: text += prefix + "^" + P(post_super_[k]); break;
      default: break;
    }
  }
  return text;
}

std::string CMlMultiScript::GenerateQuery(const AsciiMathExportSettings& settings) {
  if (GetPreCount() != 0 || GetPostCount() != 1) return warn_not_converted("mid");
  std::string q = base_->GenerateQuery(settings);
  // The comparison needs the bare text with its blanks, so it comes before the parentheses are
  // added.
  bool is_log = q == " log ";
  // Without parentheses a script on a longer base would apply to its last character alone: "ab"
  // with a superscript starts as "(ab)^".
  if (!base_->IsSingleCharacter()) q = "(" + q + ")";
  auto P = [&](CMlBox* box) { return Parenthesize(box->GenerateQuery(settings)); };
  switch (post_kinds_[0]) {
    case 15: return q + "_" + P(post_sub_[0]) + "^" + P(post_super_[0]);
    // A logarithm takes its base directly after " log", without the underscore or the parentheses
    // just put around q.
    case 16: return is_log ? " log" + P(post_sub_[0]) : q + "_" + P(post_sub_[0]);
    case 17: return q + "^" + P(post_super_[0]);
    default: return {};
  }
}

std::string CMlMultiScript::GenerateMathSpeech(const SpeechExportSettings& settings) {
  if (GetPreCount() != 0 || GetPostCount() != 1) return warn_not_converted("script");
  auto W = [&](const char* word, int side) { return SpaceSpeechWord(word, settings, side); };
  // The texts of all three boxes are built before the kind is looked at, also those the kind does
  // not speak.
  std::string B = base_->GenerateMathSpeech(settings);
  std::string S = post_sub_[0]->GenerateMathSpeech(settings);
  std::string T = post_super_[0]->GenerateMathSpeech(settings);
  switch (post_kinds_[0]) {
    case 15: return B + W("sub", 3) + S + W("super", 3) + T + speech_closing("end subsuper", settings);
    case 16: return B + W("sub", 3) + S + speech_closing("end sub", settings);
    case 17:
      // Just a superscript whose whole speech is "2" or "3" gets the short word; anything longer,
      // such as "2 n", is read as a power.
      if (T == "2") return B + W("squared", 1) + " ";
      if (T == "3") return B + W("cubed", 1);
      return B + W("to the power of", 3) + T + ",";
    default: return {};
  }
}

// Uses the same " log " comparison as GenerateQuery, so the two have to change together.
bool CMlMultiScript::IsLogWithBase(const AsciiMathExportSettings& settings) {
  return GetPreCount() == 0 && GetPostCount() == 1 && post_kinds_[0] == 16 &&
         base_->GenerateQuery(settings) == " log ";
}
