#pragma once
// The document's format commands: math styles, size levels, bold and italic,
// point sizes in the document's size unit, size steps, nudging, zoom, the
// automatic-style switches, the display switches and key-input modes, and the
// Define Style sheet; and the operations the format bars and the colour bar call
// (font size and face, zoom, colours).
#include <cstdint>
#include <span>
#include <string>

#include "app/command_table.h"

class ceq;
class ceqn_editor;
class document_host;
class editor_port;

inline constexpr const char* k_select_first_message =
    "Please select a part before you apply this command.\n\nVelmorant automatically applies the default setting "
    "while typing. So some settings should be applied after typing.\n";

// The key-input mode commands ("Template Input follows", ...) and the key prefix
// state each sets: Ctrl+T, Ctrl+K and Ctrl+G start the same states.
struct key_input_mode {
  std::int32_t command;
  std::int32_t prefix_state;
};
std::span<const key_input_mode> key_input_modes();

class format_commands {
 public:
  format_commands(editor_port& port, document_host& host) : port_(port), host_(host) {}

  void add_to(command_table& table);

  // Operations of the bars.
  bool ApplyFontSize(double points, bool relative);
  bool ApplyFontName(const std::string& face);
  void SetZoom(std::int32_t percent);
  bool ApplyTextColor(std::int32_t colour);
  bool ApplyBackgroundColor(std::int32_t colour, ceq* box);
  bool ApplyFullBackgroundColor(std::int32_t colour);
  void ZoomStepUp();
  void ZoomStepDown();
  void OnDefineShape();

  // The common nudge offset of the block selection, when all its items share one.
  static bool selection_nudge(ceqn_editor& ed, std::int32_t& dx, std::int32_t& dy);

 private:
  ceqn_editor& ed() const;
  bool block() const;
  void apply_style(std::int32_t style);
  void apply_level(std::int32_t level, bool local);
  void apply_point_size(std::int32_t index);
  void apply_size_step(std::int32_t index);
  bool size_step_allowed(std::int32_t index) const;
  void zoom_to(std::int32_t percent);
  void add_styles(command_table& t);
  void add_sizes(command_table& t);
  void add_faces(command_table& t);
  void add_nudges(command_table& t);
  void add_zooms(command_table& t);
  void add_switches(command_table& t);

  editor_port& port_;
  document_host& host_;
};
