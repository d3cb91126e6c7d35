// Readers of the templates with limits or texts above and below: large
// operators, integrals and long arrows.
#include "convert/native/vqf_reader.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlSum.h"

bool vqf_reader::ReadSum(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  // The slot commands come first and the glyph follows them, so the slot count is also the glyph's
  // index. Kind 35 has an operand only, 36 and 38 add a lower limit, and 37 and 39 an upper one
  // too: kind 37 needs four commands, with the glyph in c[3].
  size_t slots = kind == 35 ? 1 : (kind == 36 || kind == 38) ? 2 : 3;
  if (c.size() < slots + 1) return Fail(3, "ReadSum");
  std::string_view glyph = c[slots];
  if (glyph.compare(0, 2, "\\L") != 0) return Fail(3, "ReadSum");
  size_t position = 2;
  // Steps over an optional bracketed attribute group; without one the position only moves past
  // blanks, and the argument group is looked for there.
  SkipGroup(3, glyph, position);
  const leading_arguments<2> items(GetGroupView(1, glyph, position));
  if (items.size() < 2) return Fail(3, "ReadSum");
  CMlSum* sum = new CMlSum(kind, ReadInt(items[0]));
  StyleAndAppend(sum, parent, attributes, c);
  // The sum already hangs on the parent here, so a slot that fails to read returns false but
  // leaves the partly filled node in the tree.
  if (!ReadSlotCommand(c, 0, sum->GetOperand())) return false;
  if (kind != 35 && !ReadSlotCommand(c, 1, sum->GetLower())) return false;
  return !(kind == 37 || kind == 39) || ReadSlotCommand(c, 2, sum->GetUpper());
}

bool vqf_reader::ReadIntegral(int kind, std::string_view attributes, std::string_view body,
                              CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  // Same layout as in ReadSum: kind 30 has no limits, 31 and 33 a lower one, 32 and 34 both.
  size_t slots = kind == 30 ? 1 : (kind == 31 || kind == 33) ? 2 : 3;
  if (c.size() < slots + 1) return Fail(3, "ReadIntegral");
  CommandInfo info;
  if (!GetCommandInfo(c[slots], info)) return false;
  if (info.name != "\\I" && info.name != "\\V") return Fail(3, "ReadIntegral");
  const leading_arguments<2> items(info.arguments);
  if (items.size() < 2) return Fail(3, "ReadIntegral");
  // Both glyph commands are accepted and give their first two items; the flag keeps which one it
  // was, 1 for "\I" and 0 for "\V".
  uint8_t symbol = info.name == "\\I" ? 1 : 0;
  CMlIntegral* integral = new CMlIntegral(kind, symbol, ReadInt(items[0]), ReadInt(items[1]));
  StyleAndAppend(integral, parent, attributes, c);
  if (!ReadSlotCommand(c, 0, integral->GetIntegrand())) return false;
  if (kind != 30 && !ReadSlotCommand(c, 1, integral->GetLower())) return false;
  return !(kind == 32 || kind == 34) || ReadSlotCommand(c, 2, integral->GetUpper());
}

bool vqf_reader::ReadLongArrow(int kind, std::string_view attributes, std::string_view body,
                               CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  // Kind 40 has a text under and one over, in that order. The other kinds have one text, which
  // goes under for 41 and over otherwise.
  size_t slots = kind == 40 ? 2 : 1;
  if (c.size() < slots + 1) return Fail(3, "ReadLongArrow");
  CommandInfo info;
  if (!GetCommandInfo(c[slots], info)) return false;
  if (info.name != "\\V") return Fail(3, "ReadLongArrow");
  const leading_arguments<1> items(info.arguments);
  if (items.empty()) return Fail(3, "ReadLongArrow");
  CMlLongArrow* arrow = new CMlLongArrow(kind, ReadInt(items[0]));
  StyleAndAppend(arrow, parent, attributes, c);
  if (kind == 40) return ReadSlotCommand(c, 0, arrow->GetUnder()) && ReadSlotCommand(c, 1, arrow->GetOver());
  if (kind == 41) return ReadSlotCommand(c, 0, arrow->GetUnder());
  return ReadSlotCommand(c, 0, arrow->GetOver());
}
