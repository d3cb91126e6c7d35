#pragma once
// An editor port that records every call (as "name" or "name(a,b)") instead of
// editing, around a real editor whose state (caret, selection, flags) the
// window code reads. Scripted answers for the shortcut hooks and for success.
#include <string>
#include <vector>

#include "app/editor_port.h"
#include "editor/ceqn_editor.h"

namespace vq::test {

class recording_editor : public editor_port {
 public:
  bool run(editor_op op) override;
  bool type_character(std::int32_t ch, std::int32_t flags) override;
  bool insert_template(std::int32_t group, std::int32_t item) override;
  bool insert_symbol(std::int32_t group, std::int32_t item) override;
  bool insert_macro(const std::string& native_text) override;
  bool insert_mathml(const std::string& mathml) override;
  bool copy_as_tex(std::int32_t flavour) override;
  bool copy_as_latex(std::int32_t flavour) override;
  bool handle_shortcut_key(std::int32_t vk, std::int32_t flags) override;
  bool handle_palette_key(std::int32_t vk, std::int32_t flags) override;
  bool apply_face(std::int32_t bits, bool on) override;
  bool apply_style(std::int32_t style) override;
  bool apply_size(std::int32_t level) override;
  bool apply_align(std::int32_t which, std::int32_t a, std::int32_t b) override;
  bool apply_font(const std::string& face, bool face_chosen, std::int32_t face_bits, bool face_bits_chosen,
                  float points, bool size_chosen, bool set_face, bool relative) override;
  bool apply_root_align(std::int32_t value) override;
  bool apply_largeop_align(std::int32_t value) override;
  bool apply_fence_align(std::int32_t value) override;
  bool apply_scriptbox_align(std::int32_t a, std::int32_t b) override;
  bool apply_fence_height(ceq* fence, std::int32_t level) override;
  bool change_fence_type(std::int32_t left, std::int32_t right) override;
  bool add_matrix_lines(std::int32_t which, std::int32_t before) override;
  bool delete_matrix_lines(std::int32_t which) override;
  bool change_matrix(ceq* old_matrix, ceq* new_matrix) override;
  bool add_box_line(ceq* line, std::int32_t type) override;
  bool set_nudge(std::int32_t dx, std::int32_t dy) override;
  bool set_colour(std::int32_t id) override;
  bool set_background_colour(std::int32_t id, ceq* box) override;
  bool set_view_rate(std::int32_t percent) override;
  bool click(std::int32_t x, std::int32_t y) override;
  bool drag_to(std::int32_t x, std::int32_t y) override;
  void scroll_by(std::int32_t dx, std::int32_t dy) override;
  ceqn_editor* editor() override { return &editor_; }

  // Every call but the two shortcut hooks, in order.
  std::vector<std::string> calls;
  // The shortcut hooks' calls.
  std::vector<std::string> hook_calls;
  bool shortcut_answer = false;
  bool palette_answer = false;
  bool result = true;  // what every other call answers

 private:
  bool note(std::string call);
  ceqn_editor editor_;
};

}  // namespace vq::test
