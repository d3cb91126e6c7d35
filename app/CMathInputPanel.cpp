/*
 * Keeps track of whether the math input panel is up and hands its MathML to the document active at
 * the moment of the insert.
 */
#include "app/CMathInputPanel.h"

#include "app/editor_port.h"
#include "platform/notifier.h"

CMathInputPanel::CMathInputPanel(document_source active_document, bool available)
    : active_document_(std::move(active_document)), available_(available) {}

void CMathInputPanel::Show() {
  if (!available_) {
    vq::platform::get_notifier().show_ok(k_math_input_missing, vq::platform::message_style::information);
    return;
  }
  visible_ = true;
}

void CMathInputPanel::Hide() { visible_ = false; }

bool CMathInputPanel::on_insert(const std::string& mathml) {
  editor_port* doc = active_document_ ? active_document_() : nullptr;
  if (!doc) return false;
  Hide();
  const bool inserted = doc->insert_mathml(mathml);
  // The panel comes back even if the insert failed; without a document, visible_ is left
  // untouched.
  visible_ = available_;
  return inserted;
}
