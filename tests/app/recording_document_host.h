/*
 * Acts as both the document host and its dialogs: dialogs() returns the object itself, so a
 * command that opens a dialog ends up in the same recorder. Window requests such as refreshes
 * append a phrase to calls in order, while messages, clips, addresses and clipboard writes go to
 * vectors of their own, so their order relative to calls is not kept. A test sets the public
 * answer fields, runs a command, then reads the vectors and the shown values. Nothing here clears
 * them, so an object used for two commands holds the records of both.
 */
#pragma once
// A document host that records what the document's commands ask of the window,
// with dialogs that answer from a script.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/document_host.h"

namespace vq::test {

class recording_document_host : public document_host, public document_dialogs {
 public:
  bool has_first_view() const override { return first_view; }
  bool has_main_window() const override { return main_window; }
  void hide_caret() override { calls.push_back("hide caret"); }
  void refresh() override { calls.push_back("refresh"); }
  void local_refresh() override { calls.push_back("local refresh"); }
  void zoom_refresh() override { calls.push_back("zoom refresh"); }
  void set_zoom_combo(std::int32_t percent) override { calls.push_back("zoom box " + std::to_string(percent)); }
  void update_format_bars() override { calls.push_back("bars"); }
  void message(const std::string& text) override { messages.push_back(text); }
  void beep() override { calls.push_back("beep"); }
  document_dialogs& dialogs() override { return *this; }
  bool clipboard_has_text() override { return clip_text; }
  bool clipboard_has_equation() override { return clip_equation; }
  // The flags add their words independently: neither gives "paste mode", both give "paste mode
  // text tex".
  void set_paste_mode(bool as_text, bool as_tex) override {
    calls.push_back(std::string("paste mode") + (as_text ? " text" : "") + (as_tex ? " tex" : ""));
  }
  // Reports success and keeps the text with its flags. It leaves clip_text and clip_equation
  // alone, so the clipboard queries still give their scripted answers after a write.
  bool write_clipboard(const std::string& text, std::uint32_t flags) override {
    clipboard.emplace_back(text, flags);
    return true;
  }
  void make_clip(const std::string& text) override { clips.push_back(text); }
  bool host_mode() const override { return host; }
  void close_document() override { calls.push_back("close"); }
  void host_update() override { calls.push_back("host update"); }
  bool convert_inline_tex() override {
    calls.push_back("convert tex");
    return true;
  }
  // The enum value is used as an index without a check, so it must lie in 0 to 2.
  void toggle_switch(document_switch which) override {
    calls.push_back("toggle switch " + std::to_string(static_cast<int>(which)));
    switches[static_cast<std::size_t>(which)] = !switches[static_cast<std::size_t>(which)];
  }
  // The result is the switch's own state; enabled comes from one flag shared by the three, so a
  // switch can be on and disabled at once.
  bool switch_on(document_switch which, bool& enabled) override {
    enabled = switch_enabled;
    return switches[static_cast<std::size_t>(which)];
  }
  bool open_address(const std::string& address) override {
    addresses.push_back(address);
    return true;
  }

  // Dialogs: each answers its scripted value (nothing: Cancel).
  std::optional<float> other_size() override { return other_size_answer; }
  std::optional<std::int32_t> size_unit(std::int32_t) override { return size_unit_answer; }
  void define_style_sheet(std::int32_t page) override { calls.push_back("sheet " + std::to_string(page)); }
  // Keeps the value the dialog was opened with, apart from the answer: with current 1 and choice
  // 2, shown_value is 1 and the result is 2.
  std::optional<std::int32_t> fence_alignment(std::int32_t current) override {
    shown_value = current;
    return choice;
  }
  std::optional<std::int32_t> template_alignment(std::int32_t current) override {
    shown_value = current;
    return choice;
  }
  // The return type has no room for Cancel, so an empty choice gives back the current value.
  std::int32_t largeop_alignment(std::int32_t current) override {
    shown_value = current;
    return choice.value_or(current);
  }
  // Only the first alignment is recorded, and the second one answered is fixed at 0: choice 2
  // gives {2, 0}.
  std::optional<std::pair<std::int32_t, std::int32_t>> script_alignment(std::int32_t size_class, std::int32_t a,
                                                                      std::int32_t) override {
    shown_value = a;
    shown_class = size_class;
    if (!choice) return std::nullopt;
    return std::pair{*choice, 0};
  }
  void adjust_fence_height(std::int32_t level, ceq*) override { shown_value = level; }
  std::optional<std::pair<std::int32_t, std::int32_t>> fence_types() override { return fence_codes; }
  ceq* matrix(ceq*) override { return nullptr; }
  void line_spacing() override { calls.push_back("line spacing dialog"); }

  bool first_view = true, main_window = true, clip_text = false, clip_equation = false, host = false;
  bool switches[3] = {false, false, false};
  bool switch_enabled = true;
  std::optional<float> other_size_answer;
  std::optional<std::int32_t> size_unit_answer;
  // One answer shared by the fence, template, large operator and script dialogs; set it again
  // between commands that need different ones.
  std::optional<std::int32_t> choice;
  std::optional<std::pair<std::int32_t, std::int32_t>> fence_codes;
  // These starting values stay until a dialog overwrites them, so a test can tell a dialog that
  // never opened from one shown with 0.
  std::int32_t shown_value = -99, shown_class = -1;
  std::vector<std::string> calls, messages, clips, addresses;
  std::vector<std::pair<std::string, std::uint32_t>> clipboard;
};

}  // namespace vq::test
