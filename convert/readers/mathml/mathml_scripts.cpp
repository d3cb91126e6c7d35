// Scripts, limits and multiscripts. MathML writes them all alike; the
// characters of base and scripts tell integrals and sums with limits, primes,
// accents, arrows with text, braces and bars apart from ordinary scripts.
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_document.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

// What a script reader needs to know of one element: whether it is there, its
// first character and how many text pieces it holds.
constexpr int32_t k_wide_tilde = 41;  // over templates drawn across the whole base
constexpr int32_t k_wide_hat = 42;

// A missing element keeps the defaults, so its pieces count is 0 and it passes a test such as
// "pieces <= 1". Check present or single() before relying on unit or node.
struct examined {
  bool present = false;
  CMlXMLNode node;
  std::string text;
  uint16_t unit = 0;
  int pieces = 0;
  bool single() const { return present && pieces == 1; }
};

// The prime accent a script of primes stands for (5 one, 6 two, 7 three):
// one character or several, in one token or a row of them ("f''"); -1.
int32_t primes_of(const CMlXMLNode& script, int platform, int version) {
  struct primes : markup_visitor {
    int platform, version;
    int32_t count = 0;
    primes(int p, int v) : platform(p), version(v) {}
    bool character(uint16_t unit, const std::string&) override {
      // The plain apostrophe is taken as one prime without asking the table; other characters need
      // a table code from 5 to 7, and code - 4 is the number of primes they are worth.
      const int32_t code = unit == '\'' ? 5 : find_prime_by_unicode(unit, platform, version);
      if (code < 5 || code > 7) return false;  // the degree sign stands alone
      count += code - 4;
      return true;
    }
  } below(platform, version);
  // One refused character spoils the whole script: a prime next to a letter or digit is not a
  // script of primes, and the caller must read it in the ordinary way.
  if (!visit_below(script, below)) return -1;
  return below.count >= 1 && below.count <= 3 ? below.count + 4 : -1;
}

// Whether an element draws nothing: spaces and empty groups only (a
// producer's padding under or over an arrow).
bool draws_nothing(const CMlXMLNode& element) {
  struct blank : markup_visitor {
    bool element(const std::string& name) override {
      static const char* const k_invisible[] = {"mspace", "mrow", "mstyle", "mpadded", "mphantom", "none"};
      for (const char* n : k_invisible) {
        if (name == n) return true;
      }
      return false;
    }
    bool character(uint16_t, const std::string&) override { return false; }
  } below;
  return visit_below(element, below);
}

// The element holds one character: one text child of one character (a
// surrogate pair counts once), as a letter under TeX's \hat.
bool holds_one_character(const CMlXMLNode& element) {
  const CMlXMLNode text = element.GetFirstChild();
  if (text.IsNull() || text.GetNodeType() != 3 || !text.GetNextSibling().IsNull()) return false;
  int characters = 0, position = 0;
  bool non_ascii = false;
  uint16_t unit = 0;
  std::string one;
  // ReadValueChar returns true once the text is used up, and position carries the place from one
  // call to the next. It yields UTF-16 units, so a letter beyond the basic plane, such as D835
  // DC65, comes in two turns but adds one to the count.
  while (!text.ReadValueChar(non_ascii, unit, one, position)) {
    if (unit < 0xDC00 || unit > 0xDFFF) ++characters;  // a low surrogate ends its pair
  }
  return characters == 1;
}

// n counts from 1 over the element nodes of the list: 1 is the base, 2 the first script. The text
// is looked at only when the element was found, which keeps the defaults for a missing one.
examined examine(const xml_node_list& list, int n) {
  examined e;
  e.present = CMlMathML::GetElementNode(list, n, 0, e.node);
  if (e.present) CMlMathML::GetFirstCharacter(e.node, e.text, e.unit, e.pieces);
  return e;
}

}  // namespace

// Tries the special forms first and ends with a plain script node, so the order of the tests
// decides the result. The base is child 1 and the scripts follow it, the lower before the upper.
// ReadMUnderOver also calls this for limits that move to the operator's side.
bool CMlMathML::ReadMScript(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                            bool lower, bool upper, const CMlXMLNode* next, bool* consumed) {
  // Cleared before any return, so an early exit leaves the next element to the caller. Only the
  // large operator branch hands the pointer on, to ReadOperand.
  if (consumed != nullptr) *consumed = false;
  xml_node_list list = child_nodes_of(element);
  examined base = examine(list, 1);
  // Nothing has been added to parent yet, so a missing base fails without leaving a half-built
  // node behind.
  if (!base.present) return report_error(5, "CMlMathML::ReadChildNode"), false;
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  const int scripts = lower && upper ? 2 : 1;
  // One place is for the base, the rest for scripts. An msub with four children has 4 > 2 and goes
  // to the surplus reader, which takes the last as the subscript and the first three as the base.
  if (CountElementNodes(list, 0) > scripts + 1) return ReadSurplusScripts(list, styled, parent, lower, upper, false);

  // A large operator with limits at its side: an integral or sum whose operand
  // is the element after it.
  if (base.pieces <= 1 && lower) {
    // CreateLargeOperator sets these three to the boxes of the new node. When it returns false
    // they stay unused and the base goes on to the tests below.
    CMlTemplate *operand = nullptr, *low = nullptr, *high = nullptr;
    if (base.pieces == 1 && CreateLargeOperator(base.unit, upper ? 32 : 31, upper ? 37 : 36, styled, parent,
                                                operand, low, high)) {
      {
        // The inner braces end this guard before ReadOperand runs. Without them the operand would
        // be read as if it stood in a script.
        script_position in_script(*this);
        if (!ReadChildNode(list, styled, low, 2, 0)) return false;
        if (upper && !ReadChildNode(list, styled, high, 3, 0)) return false;
      }
      return ReadOperand(next, styled, operand, consumed);
    }
  }
  examined second = examine(list, 2);
  int32_t prime = second.present ? primes_of(second.node, Platform(), Version()) : -1;
  if (prime == -1 && second.single()) prime = find_prime_by_unicode(second.unit, Platform(), Version());
  if (prime != -1) {
    auto* accent = parent->AddChild(new CMlAccent(1, prime, base.pieces <= 1 ? -1 : 50));
    accent->SetAttribute(attribute);
    return ReadChildNode(list, attribute, accent->GetBase(), 1, 0);
  }
  // Any other base, one character or a whole group, takes plain scripts.
  auto* script = parent->AddChild(new CMlMultiScript(0, 1));
  script->SetAttribute(styled);
  // The base is read before the guard below is made, so it is not treated as a script itself; the
  // scripts after it are.
  if (!ReadChildNode(list, styled, script->GetBase(), 1, 0)) return false;
  script_position in_script(*this);
  if (lower && upper) {
    // Kind 15 is a pair with both scripts, 16 a subscript alone and 17 a superscript alone.
    // ReadSurplusScripts and ReadMMultiScript use the same codes, so they must be changed
    // together.
    script->SetPostScriptKind(0, 15);
    return ReadChildNode(list, styled, script->GetPostSubscript(0), 2, 0) &&
           ReadChildNode(list, styled, script->GetPostSuperscript(0), 3, 0);
  }
  script->SetPostScriptKind(0, lower ? 16 : 17);
  // With one script, child 2 is that script on either side; only the box it goes into differs.
  CMlTemplate* box = lower ? script->GetPostSubscript(0) : script->GetPostSuperscript(0);
  return ReadChildNode(list, styled, box, 2, 0);
}

// The guard lasts for this one call. Callers can therefore mix it with ReadChildNode for the base,
// or ReadOperand for the operand, in a single && chain without these being read in script
// position.
bool CMlMathML::ReadScriptChild(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* box, int n) {
  script_position in_script(*this);
  return ReadChildNode(list, attribute, box, n, 0);
}

// The list must hold more elements than there are scripts, or the iterator arithmetic below would
// run out of range; both callers check this with CountElementNodes. The limits flag chooses
// between scripts over and under the base and scripts at its side.
bool CMlMathML::ReadSurplusScripts(const xml_node_list& list, const CMlAttribute& styled, CMlTemplate* parent,
                                   bool lower, bool upper, bool limits) {
  // More children than the element has places: the last ones are its scripts
  // and all before them its base, read as a row.
  std::vector<CMlXMLNode> elements;
  // Text and comment nodes between the elements are dropped, so that counting from the end finds
  // the scripts.
  for (const CMlXMLNode& node : list) {
    if (node.GetNodeType() == 1) elements.push_back(node);
  }
  const size_t scripts = lower && upper ? 2 : 1;
  const xml_node_list base(elements.begin(), elements.end() - static_cast<std::ptrdiff_t>(scripts));
  // With two scripts these are different nodes: of five children a b c d e, the base is a b c,
  // first is d and last is e. With one script both name the same last element, so either side
  // below may use its own name for it.
  const CMlXMLNode& first = elements[elements.size() - scripts];
  const CMlXMLNode& last = elements.back();
  CMlTemplate* base_box = nullptr;
  CMlTemplate* low = nullptr;
  CMlTemplate* high = nullptr;
  if (limits) {
    // Codes 21, 22 and 23 stand for both limits, the lower alone and the upper alone, as in the
    // plain endings of the three under and over readers.
    auto* script = parent->AddChild(new CMlScript(lower && upper ? 21 : lower ? 22 : 23));
    script->SetAttribute(styled);
    base_box = script->GetBase();
    low = script->GetLower();
    high = script->GetUpper();
  } else {
    auto* script = parent->AddChild(new CMlMultiScript(0, 1));
    script->SetAttribute(styled);
    script->SetPostScriptKind(0, lower && upper ? 15 : lower ? 16 : 17);
    base_box = script->GetBase();
    low = script->GetPostSubscript(0);
    high = script->GetPostSuperscript(0);
  }
  // The surplus elements become one row in the base box, read ahead of the guard so that they keep
  // the position of the surrounding formula.
  if (!ReadRow(base, styled, base_box, false)) return false;
  script_position in_script(*this);
  if (lower && !ReadPresentation(first, styled, low, nullptr, nullptr, false)) return false;
  return !upper || ReadPresentation(last, styled, high, nullptr, nullptr, false);
}

// Sorts out surplus children, blank limits and limits at the side, then hands over to one reader
// for each shape. The surplus test comes first because the later steps rely on children 2 and 3
// being the scripts.
bool CMlMathML::ReadMUnderOver(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                               bool lower, bool upper, const CMlXMLNode* next, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  xml_node_list list = child_nodes_of(element);
  if (CountElementNodes(list, 0) > (lower && upper ? 3 : 2)) {
    CMlAttribute styled = attribute;
    ReadStyleAttributes(element, styled);
    return ReadSurplusScripts(list, styled, parent, lower, upper, true);
  }
  // A limit that draws nothing is padding: the base alone.
  CMlXMLNode script;
  // Holds for a single limit only. An munderover with one blank limit goes on to
  // ReadMUnderOverBoth, since its other limit may still have something to draw.
  if (!(lower && upper) && GetElementNode(list, 2, 0, script) && draws_nothing(script)) {
    return ReadChildNode(list, attribute, parent, 1, 0);
  }
  // In text style a sum's limits move to its side, as msub and msubsup write them.
  if (lower && LimitsAtSide(list)) return ReadMScript(element, attribute, parent, lower, upper, next, consumed);
  if (lower && upper) return ReadMUnderOverBoth(element, list, attribute, parent, next, consumed);
  if (lower) return ReadMUnder(element, list, attribute, parent, next, consumed);
  return ReadMOver(element, list, attribute, parent);
}

// The answer comes from the display style, then the operator's own attribute, then the character
// table. It is asked only when there is a lower limit, so a lone upper one stays above its base.
bool CMlMathML::LimitsAtSide(const xml_node_list& list) const {
  // In display style limits stay above and below, even when the operator says
  // movablelimits="true".
  if (display_ == display_style::display) return false;
  CMlXMLNode base;
  if (!GetElementNode(list, 1, 0, base)) return false;
  // The operator, alone in rows of its own or not.
  for (CMlXMLNode only = base; base.GetNodeName() == "mrow"; base = only) {
    // Each turn strips one row that holds a single element, so a sum inside two nested mrow
    // elements is still found. A row with two elements is not a lone operator and ends the search.
    xml_node_list row = child_nodes_of(base);
    if (CountElementNodes(row, 0) != 1 || !GetElementNode(row, 1, 0, only)) return false;
  }
  if (base.GetNodeName() != "mo") return false;
  const std::string movable = base.GetAttribute("movablelimits");
  // An explicit "true" is enough without the table, so a named operator such as "lim" written in
  // an mo moves its limit as well. Any other value that is not empty keeps the limits in place.
  if (movable == "true") return true;
  // MathJax leaves a sum's moving limits to the operator dictionary.
  if (!movable.empty() ||
      (display_ != display_style::text_declared && base.GetAttribute("data-mjx-texclass") != "OP")) {
    return false;
  }
  // Without the attribute, only a single character from the big operator table qualifies. The
  // record is filled as a by-product; just the found flag matters here.
  examined op = examine(list, 1);
  big_operator_record big{};
  return op.single() && find_big_operator_by_unicode(op.unit, Platform(), Version(), big);
}

// The mark over the base is tried first as a template, then as an arrow, then as a wide template.
// After that come a base that is itself a long arrow, an accent, and last a plain upper script. A
// character may be in several tables, so moving a test changes what such a mark becomes. Large
// operators have no branch here: a sum with an upper limit alone ends as a plain script.
bool CMlMathML::ReadMOver(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                          CMlTemplate* parent) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  int platform = Platform(), version = Version();
  examined base = examine(list, 1);
  examined over = examine(list, 2);
  const bool base_is_arrow = base.single() && find_long_arrow_by_unicode(base.unit, platform, version) != -1;
  // A mark over the base: the base keeps the inherited style.
  auto mark = [&](CMlTemplate* node, CMlTemplate* box) {
    node->SetAttribute(styled);
    return ReadChildNode(list, attribute, box, 1, 0);
  };
  if (over.single()) {
    int32_t value = find_over_template_by_unicode(over.unit, platform, version);
    // A hat or tilde over one character that the producer does not stretch is
    // the accent (TeX's \hat, \tilde); stretched, or over more, the wide one.
    const bool wide_mark = value == k_wide_tilde || value == k_wide_hat;
    // Setting -1 skips the template and lets the mark reach the accent test further down. A hat
    // over "x" takes that way; over "AB", or with stretchy="true", it keeps its template.
    if (wide_mark && holds_one_character(base.node) && over.node.GetAttribute("stretchy") != "true") value = -1;
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(46, value));
      return mark(node, node->GetBox());
    }
    // An arrow over an arrow is one long arrow with the other over it; over
    // any other base it is the arrow accent, marked as one or not (TeX's
    // overrightarrow as most producers write it).
    value = base_is_arrow ? find_long_arrow_by_unicode(over.unit, platform, version) : -1;
    if (value != -1) {
      // The new node is the upper arrow, and the base arrow becomes the content of its under box.
      // Kind 41 is used with the under box, 42 with the over box and 40 with both, so kind and box
      // must be changed together.
      auto* arrow = parent->AddChild(new CMlLongArrow(41, value));
      arrow->SetAttribute(styled);
      return ReadChildNode(list, styled, arrow->GetUnder(), 1, 0);
    }
    value = find_over_arrow_by_unicode(over.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(44, value));
      return mark(node, node->GetBox());
    }
    value = find_wide_template_by_unicode(over.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlWide(value));
      return mark(node, node->GetBox());
    }
  }
  int32_t arrow_kind = base.single() ? find_long_arrow_by_unicode(base.unit, platform, version) : -1;
  if (arrow_kind != -1) {
    // Here the base is the arrow and draws itself through arrow_kind, so child 1 is not read
    // again; only the text over it is, as a script.
    auto* arrow = parent->AddChild(new CMlLongArrow(42, arrow_kind));
    arrow->SetAttribute(styled);
    return ReadScriptChild(list, styled, arrow->GetOver(), 2);
  }
  // An accent normally needs a base of one text piece at most. Platform 1 from version 510 on also
  // takes longer bases, and the accent then gets 49 in place of -1. Elsewhere a longer base falls
  // through to the upper script.
  bool small_base = base.pieces <= 1 || (platform == 1 && version >= 510);
  int32_t accent_code = over.single() && small_base ? find_accent_by_unicode(over.unit, platform, version) : -1;
  if (accent_code != -1) {
    auto* accent = parent->AddChild(new CMlAccent(2, accent_code, base.pieces <= 1 ? -1 : 49));
    accent->SetAttribute(attribute);
    return ReadChildNode(list, attribute, accent->GetBase(), 1, 0);
  }
  auto* script = parent->AddChild(new CMlScript(23));
  script->SetAttribute(styled);
  return ReadChildNode(list, styled, script->GetBase(), 1, 0) &&
         ReadScriptChild(list, styled, script->GetUpper(), 2);
}

// Mirrors ReadMOver for marks below, with the same weight on order, but has a large operator
// branch in place of the accent.
bool CMlMathML::ReadMUnder(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                           CMlTemplate* parent, const CMlXMLNode* next, bool* consumed) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  int platform = Platform(), version = Version();
  examined base = examine(list, 1);
  examined under = examine(list, 2);
  const bool base_is_arrow = base.single() && find_long_arrow_by_unicode(base.unit, platform, version) != -1;
  if (under.single()) {
    int32_t value = find_under_template_by_unicode(under.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(45, value));
      node->SetAttribute(styled);
      return ReadChildNode(list, attribute, node->GetBox(), 1, 0);
    }
    value = base_is_arrow ? find_long_arrow_by_unicode(under.unit, platform, version) : -1;
    if (value != -1) {
      // The arrow below becomes the node and the base arrow goes into its over box, the reverse of
      // the case in ReadMOver.
      auto* arrow = parent->AddChild(new CMlLongArrow(42, value));
      arrow->SetAttribute(styled);
      return ReadChildNode(list, styled, arrow->GetOver(), 1, 0);
    }
    value = find_under_arrow_by_unicode(under.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(43, value));
      node->SetAttribute(styled);
      return ReadChildNode(list, attribute, node->GetBox(), 1, 0);
    }
  }
  if (base.single()) {
    int32_t arrow_kind = find_long_arrow_by_unicode(base.unit, platform, version);
    if (arrow_kind != -1) {
      auto* arrow = parent->AddChild(new CMlLongArrow(41, arrow_kind));
      arrow->SetAttribute(styled);
      return ReadScriptChild(list, styled, arrow->GetUnder(), 2);
    }
    CMlTemplate *operand = nullptr, *low = nullptr, *high = nullptr;
    if (CreateLargeOperator(base.unit, 33, 38, styled, parent, operand, low, high)) {
      // The limit is read first and the operand only if that worked. The operand is the element
      // after this one, and consumed tells the caller whether to pass over it.
      return ReadScriptChild(list, styled, low, 2) && ReadOperand(next, styled, operand, consumed);
    }
  }
  auto* script = parent->AddChild(new CMlScript(22));
  script->SetAttribute(styled);
  return ReadChildNode(list, styled, script->GetBase(), 1, 0) &&
         ReadScriptChild(list, styled, script->GetLower(), 2);
}

// Only a base of a single text piece can be an arrow, a large operator or an equals sign here; any
// other goes straight to the script with two limits. Child 2 is the lower limit and child 3 the
// upper one in each branch.
bool CMlMathML::ReadMUnderOverBoth(const CMlXMLNode& element, const xml_node_list& list,
                                   const CMlAttribute& attribute, CMlTemplate* parent, const CMlXMLNode* next,
                                   bool* consumed) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  examined base = examine(list, 1);
  if (base.single()) {
    int32_t arrow_kind = find_long_arrow_by_unicode(base.unit, Platform(), Version());
    if (arrow_kind != -1) {
      auto* arrow = parent->AddChild(new CMlLongArrow(40, arrow_kind));
      arrow->SetAttribute(styled);
      return ReadScriptChild(list, styled, arrow->GetUnder(), 2) &&
             ReadScriptChild(list, styled, arrow->GetOver(), 3);
    }
    CMlTemplate *operand = nullptr, *low = nullptr, *high = nullptr;
    if (CreateLargeOperator(base.unit, 34, 39, styled, parent, operand, low, high)) {
      return ReadScriptChild(list, styled, low, 2) && ReadScriptChild(list, styled, high, 3) &&
             ReadOperand(next, styled, operand, consumed);
    }
    if (base.text == "=" || base.unit == 0x2261) {
      // An equals or identity sign with text on both sides is built as a fraction whose bar is the
      // sign. The upper text, child 3, is the numerator and the lower, child 2, the denominator,
      // so the children are read in reverse order.
      auto* fraction = parent->AddChild(new CMlFraction(6, base.unit == 0x2261 ? 58 : 25));
      fraction->SetAttribute(styled);
      return ReadScriptChild(list, styled, fraction->GetNumerator(), 3) &&
             ReadScriptChild(list, styled, fraction->GetDenominator(), 2);
    }
  }
  auto* script = parent->AddChild(new CMlScript(21));
  script->SetAttribute(styled);
  return ReadChildNode(list, styled, script->GetBase(), 1, 0) &&
         ReadScriptChild(list, styled, script->GetLower(), 2) &&
         ReadScriptChild(list, styled, script->GetUpper(), 3);
}

// Splits the children into the base, the scripts after it and those behind the mprescripts marker,
// then reads each list in pairs of subscript and superscript.
bool CMlMathML::ReadMMultiScript(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  std::vector<CMlXMLNode> post, pre;
  CMlXMLNode base;
  bool after_marker = false;
  for (const CMlXMLNode& node : list) {
    if (node.GetNodeType() != 1) continue;
    // The first element is the base whatever its name is; the marker is looked for only after it.
    if (base.IsNull()) {
      base = node;
    } else if (!after_marker && node.GetNodeName() == "mprescripts") {
      after_marker = true;
    } else {
      (after_marker ? pre : post).push_back(node);
    }
  }
  if (base.IsNull()) return ReadChildNode(list, attribute, parent, 1, 0);  // reports the missing base
  // Rounds up, so an odd list still gets a box for its last script: three scripts make (3 + 1) / 2
  // = 2 pairs.
  auto pairs = [](size_t count) { return static_cast<int32_t>((count + 1) / 2); };

  std::string base_text;
  uint16_t base_unit = 0;
  int base_pieces = 0;
  GetFirstCharacter(base, base_text, base_unit, base_pieces);
  bool small_base = base_pieces <= 1 || (Platform() == 1 && Version() >= 510);
  // Matches a left superscript alone: an empty subscript place, one script after it and nothing on
  // the right. If that script is a reversed prime the whole element becomes an accent; otherwise
  // it is read as a pair below.
  if (pre.size() == 2 && post.empty() && pre[0].GetNodeName() == "none" && small_base) {
    std::string text;
    uint16_t unit = 0;
    int pieces = 0;
    GetFirstCharacter(pre[1], text, unit, pieces);
    int32_t code = pieces == 1 ? find_reversed_prime_by_unicode(unit, Platform(), Version()) : -1;
    if (code != -1) {
      auto* accent = parent->AddChild(new CMlAccent(0, code, base_pieces <= 1 ? -1 : 48));
      accent->SetAttribute(attribute);
      return ReadPresentation(base, attribute, accent->GetBase(), nullptr, nullptr, false);
    }
  }

  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  auto* script = parent->AddChild(new CMlMultiScript(pairs(pre.size()), pairs(post.size())));
  script->SetAttribute(styled);
  // Comes before the guard, which then covers the pairs on both sides up to the end of the method.
  if (!ReadPresentation(base, styled, script->GetBase(), nullptr, nullptr, false)) return false;
  script_position in_script(*this);
  auto read_pairs = [&](const std::vector<CMlXMLNode>& scripts, bool post_side) {
    for (size_t first = 0; first < scripts.size(); first += 2) {
      int32_t index = static_cast<int32_t>(first / 2);
      const CMlXMLNode& sub = scripts[first];
      // Null when the list ends on a subscript. For the scripts a, none, b the first pair is a
      // alone and the second is b with no partner, so both get kind 16.
      const CMlXMLNode* sup = first + 1 < scripts.size() ? &scripts[first + 1] : nullptr;
      CMlTemplate* sub_box = post_side ? script->GetPostSubscript(index) : script->GetPreSubscript(index);
      CMlTemplate* sup_box = post_side ? script->GetPostSuperscript(index) : script->GetPreSuperscript(index);
      int32_t kind;
      bool ok = true;
      if (sub.GetNodeName() != "none") {
        bool both = sup != nullptr && sup->GetNodeName() != "none";
        kind = both ? 15 : 16;
        ok = ReadPresentation(sub, styled, sub_box, nullptr, nullptr, false) &&
             (!both || ReadPresentation(*sup, styled, sup_box, nullptr, nullptr, false));
      } else {
        kind = 17;
        // A lone "none" at the end of an odd list leaves its pair empty.
        if (sup != nullptr) ok = ReadPresentation(*sup, styled, sup_box, nullptr, nullptr, false);
      }
      if (post_side) {
        script->SetPostScriptKind(index, kind);
      } else {
        // Kinds on the left are those on the right plus 3: 18 for both, 19 for a subscript alone
        // and 20 for a superscript alone.
        script->SetPreScriptKind(index, kind + 3);
      }
      if (!ok) return false;
    }
    return true;
  };
  // A failure on the right side stops the reading before the left side is begun.
  return read_pairs(post, true) && read_pairs(pre, false);
}
