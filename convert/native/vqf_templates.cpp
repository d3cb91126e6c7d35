// Template dispatch and the readers of fences, horizontal braces, two-box
// bars, fractions, roots, scripts and script groups.
#include <iterator>

#include "convert/native/vqf_reader.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"

namespace {

constexpr const char* k_unsupported = "The VQF command is not supported. Ignored.";

}  // namespace

// Picks the reader by the first argument. False stands for text that cannot be read; a template
// that is merely unsupported gives a warning and returns true, so that it is left out and reading
// can go on.
bool vqf_reader::ReadTemplate(std::string_view arguments, std::string_view attributes, std::string_view body,
                              CMlTemplate* parent) {
  const leading_arguments<5> items(arguments);
  if (items.empty()) return report_error(3, policy_.template_no_argument), false;
  int subtype = ReadInt(items[0]);
  // Folding comes before the dispatch, so the readers get the folded number: 61 becomes 11 and
  // ReadRoot builds a CMlRoot(11). The cases 60, 61 and 62 below are therefore reached only under
  // a policy that does not fold.
  if (policy_.folds_mirrored_templates) {
    if (subtype == 60) subtype = 54;
    if (subtype == 61) subtype = 11;
    if (subtype == 62) subtype = 12;
  }
  // The matrix is the one template that needs more than its number: rows, columns, vertical and
  // horizontal follow as items 1 to 4.
  if (subtype == 47) {
    if (items.size() < 5) return report_error(3, policy_.template_matrix_size), false;
    return ReadMatrix(attributes, body, parent, ReadInt(items[1]), ReadInt(items[2]), ReadInt(items[3]),
                      ReadInt(items[4]));
  }
  // Under a folding policy 63 runs on to the default case, which also warns and returns true but
  // with the general text.
  if (subtype == 63 && !policy_.folds_mirrored_templates) {
    report_warning("The center arrow is not converted", Location("ReadTemplate"));
    return true;
  }
  switch (subtype) {
    case 0: case 1: case 2: return ReadFence(subtype, attributes, body, parent);
    case 3: case 4: return ReadUpperLowerHorizontal(subtype, attributes, body, parent);
    case 5: return ReadMid(attributes, body, parent);
    case 6: case 7: case 8: case 9: case 10: case 13: case 14: case 52: case 54: case 55: case 60:
      return ReadFraction(subtype, attributes, body, parent);
    case 11: case 12: case 61: case 62: return ReadRoot(subtype, attributes, body, parent);
    case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
      return ReadScript(subtype, attributes, body, parent);
    case 30: case 31: case 32: case 33: case 34: return ReadIntegral(subtype, attributes, body, parent);
    case 35: case 36: case 37: case 38: case 39: return ReadSum(subtype, attributes, body, parent);
    case 40: case 41: case 42: return ReadLongArrow(subtype, attributes, body, parent);
    case 43: case 44: case 45: case 46: return ReadUnderOver(subtype, attributes, body, parent);
    case 48: case 49: case 50: return ReadAccent2(attributes, body, parent);
    case 53: return ReadWide(attributes, body, parent);
    case 56: return ReadNegate(attributes, body, parent);
    case 57: return ReadTempBox(attributes, body, parent);
    case 58: case 59: return ReadSlot(subtype, policy_.passes_template_attributes ? attributes : "", body, parent);
    default:
      report_warning(k_unsupported, Location("ReadTemplate - Unknown Template"));
      return true;
  }
}

// Builds a node's style from two sources: the last command of the body gives the base style when
// it is a glyph command, and the template's own attributes may then add nudges.
bool vqf_reader::ReadTemplateAttribute(std::string_view template_attributes, std::string_view last_command,
                                       CMlAttribute& attribute) {
  CommandInfo info;
  bool result = true;
  // The empty test must come first: GetCommandInfo treats an empty command as an error, while a
  // template without commands just has no style.
  if (last_command.empty() || !GetCommandInfo(last_command, info)) {
    attribute.mode = 0;  // no last command (or none readable): no style of its own
    result = false;
  } else if (info.name == "\\V" || info.name == "\\I" || info.name == "\\L") {
    result = ReadAttribute(info.attributes, attribute);
  } else {
    attribute.mode = 0;
  }
  if (policy_.passes_template_attributes) {
    CMlAttribute own;
    ReadAttribute(template_attributes, own);
    if (own.mode == 1) {
      // Only a nudge that is not zero replaces the one from the last command, and it switches the
      // style on. With own nudges 3 and 0 over a style of mode 0, nudge_x becomes 3, mode becomes
      // 1 and nudge_y stays as it was.
      if (own.nudge_x != 0) attribute.nudge_x = own.nudge_x, attribute.mode = 1;
      if (own.nudge_y != 0) attribute.nudge_y = own.nudge_y, attribute.mode = 1;
    }
  }
  return result;
}

// Shared step of the template readers, run after the node is made and before its slots are read.
// The node joins the parent first, and the result of reading the style is dropped, so a style that
// cannot be read does not stop the template.
bool vqf_reader::StyleAndAppend(CMlTemplate* node, CMlTemplate* parent, std::string_view attributes,
                                const vqf_reader::text_views& commands) {
  parent->AddChild(node);
  CMlAttribute style;
  ReadTemplateAttribute(policy_.passes_template_attributes ? attributes : "", commands.empty() ? "" : commands.back(),
                        style);
  node->SetAttribute(style);
  return true;
}

// A slot command read into a box; a missing command leaves the box empty.
bool vqf_reader::ReadSlotCommand(const vqf_reader::text_views& commands, size_t index, CMlTemplate* box) {
  // A missing command counts as success, so callers can chain slots with && and need not test for
  // optional ones.
  if (index >= commands.size() || box == nullptr) return true;
  return ReadContent(commands[index], box);
}

bool vqf_reader::ReadFence(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  // One content slot plus one command per fence glyph: kind 0 has two glyphs, kinds 1 and 2 one
  // each.
  size_t needed = kind == 0 ? 3 : 2;
  if (c.size() < needed) return Fail(3, "ReadFence");
  auto code_of = [&](size_t i, int32_t& code) {
    CommandInfo info;
    if (!GetCommandInfo(c[i], info)) return false;
    const leading_arguments<1> items(info.arguments);
    if (items.empty()) return Fail(3, "ReadFence");
    code = ReadInt(items[0]);
    return true;
  };
  // A side without a glyph keeps -1. Kind 2 has only the right glyph, which then stands in command
  // 1 and not in command 2.
  int32_t left = -1, right = -1;
  if (kind == 0 && !(code_of(1, left) && code_of(2, right))) return false;
  if (kind == 1 && !code_of(1, left)) return false;
  if (kind == 2 && !code_of(1, right)) return false;
  CMlFence* fence = new CMlFence(kind, left, right);
  StyleAndAppend(fence, parent, attributes, c);
  return ReadSlotCommand(c, 0, fence->GetContent());
}

// "\V" glyph code of command 2 for the two readers that need one.
static bool glyph_code_of_third(vqf_reader& reader, const vqf_reader::text_views& c, int32_t& code) {
  // Reads c[2] without a size check, so callers must first make sure of three commands; both do so
  // through the short-circuit in their condition.
  vqf_reader::CommandInfo info;
  if (!reader.GetCommandInfo(c[2], info)) return false;
  if (info.name != "\\V") return false;
  const vqf_reader::leading_arguments<1> items(info.arguments);
  if (items.empty()) return false;
  code = vqf_reader::ReadInt(items[0]);
  return true;
}

bool vqf_reader::ReadUpperLowerHorizontal(int kind, std::string_view attributes, std::string_view body,
                                          CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  int32_t glyph = 0;
  if (c.size() < 3 || !glyph_code_of_third(*this, c, glyph)) {
    // The helper can fail silently (wrong name, no items) or after GetCommandInfo has failed. An
    // error code of 0 means that nothing is recorded yet, so this reader reports; otherwise the
    // earlier error stands.
    if (CMlError::GetInstance().GetCode() == 0 || c.size() < 3) return Fail(3, "ReadUpperLowerHorizontal");
    return false;
  }
  CMlUpperLowerHorizontal* node = new CMlUpperLowerHorizontal(kind, glyph);
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, node->GetMain()) && ReadSlotCommand(c, 1, node->GetLabel());
}

bool vqf_reader::ReadMid(std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  int32_t glyph = 0;
  if (c.size() < 3 || !glyph_code_of_third(*this, c, glyph)) {
    // Same rule as in ReadUpperLowerHorizontal: report here only if the helper recorded nothing or
    // was not called at all.
    if (CMlError::GetInstance().GetCode() == 0 || c.size() < 3) return Fail(3, "ReadMid");
    return false;
  }
  CMlMid* node = new CMlMid(glyph);
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, node->GetFirst()) && ReadSlotCommand(c, 1, node->GetSecond());
}

bool vqf_reader::ReadFraction(int kind, std::string_view attributes, std::string_view body,
                              CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  if (c.size() < 2) return Fail(3, "ReadFraction");
  // Value for the node when no bar glyph is read: -1 under a folding policy, 0 otherwise. Only
  // kind 6 without folding can replace it.
  int32_t value = policy_.folds_mirrored_templates ? -1 : 0;
  if (kind == 6 && !policy_.folds_mirrored_templates && c.size() >= 3) {
    // The bar glyph of the third command (a text with two commands has none: 0).
    CommandInfo info;
    if (!GetCommandInfo(c[2], info)) return false;
    // ReadInt stops at the first character after the digits, so the whole argument text yields its
    // first number without being split.
    if (!info.arguments.empty()) value = ReadInt(info.arguments);
  }
  CMlFraction* f = new CMlFraction(kind, value);
  StyleAndAppend(f, parent, attributes, c);
  bool numerator_first;
  // The kind decides which command holds which part; for 52 the order also depends on the platform
  // and version. Kinds 13, 54 and 60 fill the numerator only, from command 0. No kind sent by
  // ReadTemplate reaches the default.
  switch (kind) {
    case 8: case 9: case 10: numerator_first = true; break;
    case 52: numerator_first = !(platform_ == 1 && version_ >= 510); break;
    case 13: case 54: case 60: return ReadSlotCommand(c, 0, f->GetNumerator());
    case 6: case 7: case 14: case 55: numerator_first = false; break;
    default: return true;
  }
  if (numerator_first) {
    // Both branches read the denominator first; only the command indexes differ.
    return ReadSlotCommand(c, 1, f->GetDenominator()) && ReadSlotCommand(c, 0, f->GetNumerator());
  }
  return ReadSlotCommand(c, 0, f->GetDenominator()) && ReadSlotCommand(c, 1, f->GetNumerator());
}

bool vqf_reader::ReadRoot(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  // Only an indexed root needs a second command, the index, which follows the radicand.
  bool indexed = kind == 12 || kind == 62;
  if (c.size() < (indexed ? 2u : 1u)) return Fail(3, "ReadRoot");
  CMlRoot* root = new CMlRoot(kind);
  StyleAndAppend(root, parent, attributes, c);
  if (!ReadSlotCommand(c, 0, root->GetRadicand())) return false;
  return !indexed || ReadSlotCommand(c, 1, root->GetIndex());
}

bool vqf_reader::ReadScript(int kind, std::string_view attributes, std::string_view body,
                            CMlTemplate* parent) {
  if (body.empty()) return Fail(3, "ReadScript");
  vqf_reader::text_views c = SplitCommands(body);
  CMlScript* script = new CMlScript(kind);
  StyleAndAppend(script, parent, attributes, c);
  if (!ReadSlotCommand(c, 0, script->GetBase())) return false;
  // Base first, then the scripts, lower before upper. Kind 21 reads c[1] as lower and c[2] as
  // upper, kind 22 only c[1] as lower, and kind 23 c[1] as upper. The command count is not
  // checked, so an absent script leaves its box empty.
  bool lower = kind == 21 || kind == 22 || kind == 24 || kind == 25 || kind == 27 || kind == 28;
  bool upper_third = kind == 21 || kind == 24 || kind == 27;
  bool upper_second = kind == 23 || kind == 26 || kind == 29;
  if (lower && !ReadSlotCommand(c, 1, script->GetLower())) return false;
  if (upper_third) return ReadSlotCommand(c, 2, script->GetUpper());
  if (upper_second) return ReadSlotCommand(c, 1, script->GetUpper());
  return true;
}

bool vqf_reader::ReadMultiScript(std::string_view base, std::string_view attributes, std::string_view pre,
                                 std::string_view post, CMlTemplate* parent) {
  vqf_reader::text_views b = SplitCommands(base);
  vqf_reader::text_views p = SplitCommands(pre);
  vqf_reader::text_views q = SplitCommands(post);
  // Each command of pre and post is one script position, so these counts size the node and also
  // bound the indexes used in read_pairs.
  CMlMultiScript* node = new CMlMultiScript(static_cast<int32_t>(p.size()), static_cast<int32_t>(q.size()));
  StyleAndAppend(node, parent, attributes, b);
  // The base is read as a whole text rather than as slot command 0; its split form serves only to
  // find the style in its last command.
  if (!ReadContent(base, node->GetBase())) return false;
  auto read_pairs = [&](const vqf_reader::text_views& commands, bool pre_side) {
    for (size_t i = 0; i < commands.size(); ++i) {
      CommandInfo info;
      if (!GetCommandInfo(commands[i], info)) return false;
      int32_t kind = ReadInt(info.arguments);
      int32_t index = static_cast<int32_t>(i);
      if (pre_side) {
        node->SetPreScriptKind(index, kind);
      } else {
        node->SetPostScriptKind(index, kind);
      }
      vqf_reader::text_views x = SplitCommands(info.body);
      CMlBox* sub = pre_side ? node->GetPreSubscript(index) : node->GetPostSubscript(index);
      CMlBox* super = pre_side ? node->GetPreSuperscript(index) : node->GetPostSuperscript(index);
      // The kind numbers differ by side. After the base, 15 reads x[0] as subscript and x[1] as
      // superscript, and 16 reads x[0] as subscript; before it, 18 and 19 do the same. Any other
      // kind reads x[0] as superscript.
      int32_t both = pre_side ? 18 : 15, sub_only = pre_side ? 19 : 16;
      if (kind == both) {
        if (!ReadSlotCommand(x, 0, sub) || !ReadSlotCommand(x, 1, super)) return false;
      } else if (kind == sub_only) {
        if (!ReadSlotCommand(x, 0, sub)) return false;
      } else if (!ReadSlotCommand(x, 0, super)) {
        return false;
      }
    }
    return true;
  };
  // A failure among the pre-scripts returns at once, leaving the post-scripts unread.
  return read_pairs(p, true) && read_pairs(q, false);
}
