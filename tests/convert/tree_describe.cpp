/*
 * Turns a conversion tree into one line of text, so that a test can compare a whole tree with a
 * string. The two main functions call each other: one finds the class of a node and writes its
 * name and parameters, the other writes the bracketed list of children and goes back to the first
 * for each of them. Leaves return at once and have no brackets. Nothing is stored between calls,
 * so the text depends on the tree alone.
 */
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "tests/convert/tree_fixture.h"

namespace convert_test {

namespace {

// Children appear in index order, and an absent child is written as "null", not skipped, so the
// position of the others can still be read off: a first child that is an empty box and a missing
// second give "[Box[],null]". No children give "[]".
std::string children(const CMlTemplate* t) {
  std::string text = "[";
  for (int i = 0; i < t->GetChildCount(); ++i) {
    if (i > 0) text += ",";
    text += describe(t->GetChild(i));
  }
  return text + "]";
}

// Numbers come out in decimal, so a glyph code of 0x2192 is to be looked for as 8594 in an
// expected string.
std::string n(int32_t v) { return std::to_string(v); }

}  // namespace

// The first cast that succeeds decides the name. Since dynamic_cast also accepts derived classes,
// a class that derives from another one tested here must be tested before its base, or it is
// described as that base.
std::string describe(const CMlBase* node) {
  if (node == nullptr) return "null";
  // The text goes in unescaped, so a run holding a bracket or a comma looks like part of the
  // notation: "a]" gives "C(a])".
  if (auto* c = dynamic_cast<const CMlCharacter*>(node)) return "C(" + c->GetText() + ")";
  if (auto* s = dynamic_cast<const CMlSymbol*>(node)) return "S(" + n(s->GetNumber()) + ")";
  if (auto* u = dynamic_cast<const CMlUnicode*>(node)) return "U(" + n(u->GetCodePoint()) + ")";
  if (auto* s = dynamic_cast<const CMlSpace*>(node)) return "SP(" + n(s->GetSpaceKind()) + ")";
  if (dynamic_cast<const CMlComment*>(node)) return "#";
  if (dynamic_cast<const CMlAlign*>(node)) return "&";
  // From here on only nodes with children are left; a node that is neither a known leaf nor a
  // template ends as "?".
  const auto* t = dynamic_cast<const CMlTemplate*>(node);
  if (t == nullptr) return "?";
  std::string head;
  if (dynamic_cast<const CMlTopEquation*>(node)) head = "Top";
  else if (dynamic_cast<const CMlBox*>(node)) head = "Box";
  else if (auto* f = dynamic_cast<const CMlFraction*>(node)) head = "Fraction(" + n(f->GetFractionKind()) + "," + n(f->GetValue()) + ")";
  else if (auto* f = dynamic_cast<const CMlFence*>(node)) head = "Fence(" + n(f->GetFenceKind()) + "," + n(f->GetLeftCode()) + "," + n(f->GetRightCode()) + ")";
  else if (auto* r = dynamic_cast<const CMlRoot*>(node)) head = "Root(" + n(r->GetRootKind()) + ")";
  else if (auto* s = dynamic_cast<const CMlScript*>(node)) head = "Script(" + n(s->GetScriptKind()) + ")";
  else if (auto* m = dynamic_cast<const CMlMultiScript*>(node)) {
    // Kinds are listed with a closing semicolon, those before the base first: one pre-script of
    // kind 0 and one post-script of kind 1 give "MultiScript(pre0;post1;)", and none at all give
    // "MultiScript()".
    head = "MultiScript(";
    for (int32_t i = 0; i < m->GetPreCount(); ++i) head += "pre" + n(m->GetPreScriptKind(i)) + ";";
    for (int32_t i = 0; i < m->GetPostCount(); ++i) head += "post" + n(m->GetPostScriptKind(i)) + ";";
    head += ")";
  }
  else if (auto* s = dynamic_cast<const CMlSum*>(node)) head = "Sum(" + n(s->GetSumKind()) + "," + n(s->GetOperator()) + ")";
  else if (auto* i = dynamic_cast<const CMlIntegral*>(node)) head = "Integral(" + n(i->GetIntegralKind()) + "," + n(i->GetSymbolFlag()) + "," + n(i->GetSignType()) + "," + n(i->GetSignCount()) + ")";
  else if (auto* a = dynamic_cast<const CMlLongArrow*>(node)) head = "LongArrow(" + n(a->GetArrowKind()) + "," + n(a->GetArrowGlyph()) + ")";
  else if (auto* m = dynamic_cast<const CMlMid*>(node)) head = "Mid(" + n(m->GetBarGlyph()) + ")";
  else if (auto* u = dynamic_cast<const CMlUnderOver*>(node)) head = "UnderOver(" + n(u->GetUnderOverKind()) + "," + n(u->GetGlyph()) + ")";
  else if (auto* h = dynamic_cast<const CMlUpperLowerHorizontal*>(node)) head = "Horizontal(" + n(h->GetHorizontalKind()) + "," + n(h->GetGlyph()) + ")";
  else if (auto* w = dynamic_cast<const CMlWide*>(node)) head = "Wide(" + n(w->GetSymbol()) + ")";
  else if (auto* m = dynamic_cast<const CMlMatrix*>(node)) head = "Matrix(" + n(m->GetRowCount()) + "x" + n(m->GetColumnCount()) + ")";
  else if (auto* a = dynamic_cast<const CMlAccent*>(node)) head = "Accent(" + n(a->GetAccentKind()) + "," + n(a->GetAccentCode()) + ")";
  else if (auto* t2 = dynamic_cast<const CMlThrough*>(node)) head = "Through(" + n(t2->GetGlyph()) + "," + n(t2->GetStrikeKind()) + ")";
  else if (dynamic_cast<const CMlPhantom*>(node)) head = "Phantom";
  else if (auto* s = dynamic_cast<const CMlSlot*>(node)) head = "Slot(" + n(s->GetSlotKind()) + ")";
  else if (auto* b = dynamic_cast<const CMlTempBox*>(node)) head = "Frame(" + n(b->GetFrameStyle()) + ")";
  else if (dynamic_cast<const CMlMultiLine*>(node)) head = "Lines";
  else head = "Template";
  // The brackets follow even when there are no children, as in "Phantom[]". A template class
  // without a branch above is named "Template" but still shows its subtree.
  return head + children(t);
}

}  // namespace convert_test
