#pragma once
// The text of the main frame's style-set box, which the native writer keeps
// as the document's "\SSNAME". The core has no window to ask: the main frame
// lends it a reader of its box for as long as the frame lives. Without a
// main frame the name is empty.
#include <functional>
#include <string>

// The box's text as native bytes (Windows-1252); empty without a source.
std::string current_style_set_name();

// Installs a reader of the box while it lives; the frame holds one. A later
// source replaces an earlier one, and only the source in place removes itself.
class style_set_name_source {
 public:
  explicit style_set_name_source(std::function<std::string()> reader);
  ~style_set_name_source();
  style_set_name_source(const style_set_name_source&) = delete;
  style_set_name_source& operator=(const style_set_name_source&) = delete;
};

// For tests: no source.
void reset_style_set_name_source();
