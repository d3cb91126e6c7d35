#pragma once
// The handwriting panel: on a system that has one it delivers what the user
// wrote as MathML, which goes into the active document at the caret. No such
// panel exists on this system: showing it reports that, and the insertion path
// is reached through on_insert (the panel's Insert event).
#include <functional>
#include <string>

class editor_port;

inline constexpr const char* k_math_input_missing = "Math Input Panel is not available on this computer.";

class CMathInputPanel {
 public:
  // The document the panel's insertions go to (the active one), or null.
  using document_source = std::function<editor_port*()>;
  explicit CMathInputPanel(document_source active_document, bool available = false);

  bool available() const { return available_; }
  bool IsVisible() const { return visible_; }
  // Without the panel: the message that it is not available.
  void Show();
  void Hide();
  // The panel's Insert event: hides the panel, inserts the MathML into the active
  // document, shows the panel again. False without a document (nothing changes).
  bool on_insert(const std::string& mathml);
  // The panel's Close event.
  void on_close() { Hide(); }

 private:
  document_source active_document_;
  bool available_;
  bool visible_ = false;
};
