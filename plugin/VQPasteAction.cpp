/*
 * Puts a component of the plug-in in the place of the host's paste, which it still uses for the
 * paste itself. The filter only swaps the class for that one action; the component makes the
 * host's object on first use and releases it when destroyed.
 */
#include "plugin/VQPasteAction.h"

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"

void VQPasteActionFilter::RedirectAction(ClassID& component, ActionID action) {
  if (action == kPasteActionID) component = kVQPasteActionComponentBoss;
}

VQPasteActionComponent::~VQPasteActionComponent() {
  if (host_component_ != nullptr) host_component_->Release();
}

bool VQPasteActionComponent::ensure_host_component() {
  if (host_component_ == nullptr) {
    host_component_ =
        static_cast<IActionComponent*>(Session()->Objects()->CreateObject(kPasteComponentBoss, IID_IACTIONCOMPONENT));
  }
  return host_component_ != nullptr;
}

void VQPasteActionComponent::UpdateActionEnabling(IActionContext* context, std::vector<ActionState>& actions) {
  if (ensure_host_component()) host_component_->UpdateActionEnabling(context, actions);
}

void VQPasteActionComponent::HandleAction(IActionContext* context, ActionID action) {
  if (!ensure_host_component()) return;
  // Has to come first: the alignment works on the caret or the selection that the paste leaves
  // behind.
  host_component_->HandleAction(context, action);
  if (context == nullptr) return;
  host_ptr<IVQSuite> suite(static_cast<IVQSuite*>(context->QuerySuite(IID_IVQSUITE)));
  if (!suite) return;
  // A pasted inline equation ends at the caret; pasted page items are the selection.
  if (suite->HasTextFocus()) {
    suite->AlignEquationBeforeCaret();
  } else {
    suite->AlignSelectedEquations();
  }
}
