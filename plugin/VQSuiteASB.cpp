/*
 * Turns one suite call into calls on the parts that the current selection offers. Every public
 * method only wraps its call in a lambda and leaves the choice of part, the command sequence and
 * the release of references to forward. Output arguments are captured by reference, so the part
 * that is asked writes straight into the caller's variables.
 */
#include "plugin/VQSuiteASB.h"

#include <vector>

#include "plugin/VQIDs.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IHostSession.h"
#include "plugin/host/ISelection.h"

// With processed false the call leaves the host's sequence and error code untouched, which suits
// questions asked while menus are updated. If there are no parts, the answer is 0 and no error
// code is set.
template <class R, class F>
R VQSuiteASB::forward(F&& call, bool processed) {
  const std::vector<IPMUnknown*> parts = Session()->Selection()->QueryConcreteParts(IID_IVQSUITE);
  ICommandProcessor* commands = Session()->Commands();
  R result = 0;
  // A 0 lets the loop go on. For a question this means "no, ask the next part"; for an operation
  // that answers an error code it means success, so the first failure ends the loop.
  for (auto it = parts.rbegin(); it != parts.rend() && result == 0; ++it) {
    auto* part = static_cast<IVQSuite*>(*it);
    // Each part gets its own sequence. in_sequence remembers whether it was really opened, so that
    // EndSequence is called only for a begun one; the call itself runs either way.
    const bool in_sequence = processed && commands->BeginSequence("");
    result = call(part);
    if (in_sequence) commands->EndSequence();
    // Written after each part, so the code that remains is that of the last part asked, the same
    // value that is returned.
    if (processed) commands->SetGlobalErrorCode(static_cast<ErrorCode>(result));
  }
  // The query handed over a reference for each part, including those the loop never reached, so
  // all are released here, after the last use.
  for (IPMUnknown* p : parts) p->Release();
  return result;
}

std::int16_t VQSuiteASB::SelectionHasEquation() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->SelectionHasEquation(); }, false);
}
std::int16_t VQSuiteASB::HasTextFocus() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->HasTextFocus(); }, false);
}
std::int32_t VQSuiteASB::EditSelectedEquations() {
  return forward<std::int32_t>([](IVQSuite* s) { return s->EditSelectedEquations(); }, true);
}
std::int32_t VQSuiteASB::InsertInlineEquation(const PMString& eps_path, EquationInfo& info) {
  return forward<std::int32_t>([&](IVQSuite* s) { return s->InsertInlineEquation(eps_path, info); }, true);
}
std::int16_t VQSuiteASB::GetFirstEquation(UIDRef& out) {
  return forward<std::int16_t>([&](IVQSuite* s) { return s->GetFirstEquation(out); }, true);
}
std::int32_t VQSuiteASB::CountSelectedItems() {
  return forward<std::int32_t>([](IVQSuite* s) { return s->CountSelectedItems(); }, false);
}
std::int16_t VQSuiteASB::SelectionHasInlineEquation() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->SelectionHasInlineEquation(); }, false);
}
std::int16_t VQSuiteASB::GetSingleSelectedItem(UIDRef& out) {
  return forward<std::int16_t>([&](IVQSuite* s) { return s->GetSingleSelectedItem(out); }, true);
}
std::int16_t VQSuiteASB::CanActOnEquation() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->CanActOnEquation(); }, false);
}
std::int16_t VQSuiteASB::HasSelectedText() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->HasSelectedText(); }, false);
}
std::int16_t VQSuiteASB::SelectionHasGraphic() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->SelectionHasGraphic(); }, false);
}
std::int16_t VQSuiteASB::CanConvertAtCaret() {
  return forward<std::int16_t>([](IVQSuite* s) { return s->CanConvertAtCaret(); }, false);
}
std::int16_t VQSuiteASB::GetSelectedText(PMString& text, UIDRef& story, std::int32_t& start, std::int32_t& end) {
  return forward<std::int16_t>([&](IVQSuite* s) { return s->GetSelectedText(text, story, start, end); }, false);
}
std::int16_t VQSuiteASB::GetFirstGraphic(UIDRef& out) {
  return forward<std::int16_t>([&](IVQSuite* s) { return s->GetFirstGraphic(out); }, false);
}
std::int16_t VQSuiteASB::IsPointInSelectedEquation(const PMPoint& point) {
  return forward<std::int16_t>([&](IVQSuite* s) { return s->IsPointInSelectedEquation(point); }, false);
}
std::int32_t VQSuiteASB::AlignSelectedEquations() {
  return forward<std::int32_t>([](IVQSuite* s) { return s->AlignSelectedEquations(); }, true);
}
std::int32_t VQSuiteASB::AlignEquationBeforeCaret() {
  return forward<std::int32_t>([](IVQSuite* s) { return s->AlignEquationBeforeCaret(); }, true);
}
