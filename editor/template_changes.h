#pragma once
// The small structure commands that change one value found from the caret:
// the frame type of a box template, the side of an operator's limits, the
// form of an integral sign, a fence's height value, the alignment values of
// fence, root, large-operator and script templates.
#include <cstdint>

#include "editor/template_change_action.h"

class caction_change_frame_type : public template_change_action {
 public:
  explicit caction_change_frame_type(ceqn_editor* e)
      : template_change_action(e, action_kind_change_frame_type, ceqn_editor::refresh_mark::whole_layout) {}
  // The box style of the frame glyph of the box template at the caret.
  bool do_action(int32_t box_style);

 private:
  bool exchange() override;
  ceq* glyph_ = nullptr;
  int32_t style_ = 0;
};

class caction_change_limit_position : public template_change_action {
 public:
  explicit caction_change_limit_position(ceqn_editor* e)
      : template_change_action(e, action_kind_change_limit_position, ceqn_editor::refresh_mark::whole_layout) {}
  // Limits beside the operator against limits above and below.
  bool execute() override;

 private:
  bool exchange() override;
  ceq* templ_ = nullptr;
};

class caction_change_variable_integral : public template_change_action {
 public:
  explicit caction_change_variable_integral(ceqn_editor* e)
      : template_change_action(e, action_kind_change_variable_integral, ceqn_editor::refresh_mark::whole_layout) {}
  ~caction_change_variable_integral() override;
  // A stretchy integral sign becomes a fixed one, and back.
  bool execute() override;

 private:
  bool exchange() override;
  ceq* templ_ = nullptr;
  ceq* other_ = nullptr;  // the sign not in the tree
};

class caction_fence_height : public template_change_action {
 public:
  explicit caction_fence_height(ceqn_editor* e)
      : template_change_action(e, action_kind_fence_height, ceqn_editor::refresh_mark::whole_layout) {}
  // The fence template (or one of its glyphs) and its new height value.
  bool do_action(ceq* fence, int32_t height);

 private:
  bool exchange() override;
  ceq* templ_ = nullptr;
  int32_t height_ = 0;
};

// What the fence, root, large-operator and script alignment commands share:
// the editor's setter of the family stores the value and hands back the old one.
class template_align_action : public template_change_action {
 public:
  enum class family { fence, root, largeop, script };

 protected:
  template_align_action(ceqn_editor* e, family f);
  // False (nothing kept) when the setter finds no template or refuses.
  bool align(int32_t value_a, int32_t value_b);

 private:
  bool exchange() override;
  bool set(int32_t a, int32_t b, int32_t& old_a, int32_t& old_b);
  family family_;
  int32_t a_ = 0;
  int32_t b_ = 0;
};

// Alignment mode of the fence template at the caret.
class caction_fence_align final : public template_align_action {
 public:
  explicit caction_fence_align(ceqn_editor* e) : template_align_action(e, family::fence) {}
  bool do_action(int32_t value) { return align(value, 0); }
};

// Alignment of the root index of the radical template at the caret.
class caction_root_align final : public template_align_action {
 public:
  explicit caction_root_align(ceqn_editor* e) : template_align_action(e, family::root) {}
  bool do_action(int32_t value) { return align(value, 0); }
};

// Alignment of the limits of the large-operator template at the caret.
class caction_largeop_align final : public template_align_action {
 public:
  explicit caction_largeop_align(ceqn_editor* e) : template_align_action(e, family::largeop) {}
  bool do_action(int32_t value) { return align(value, 0); }
};

// The two alignment values of the script template at the caret.
class caction_scriptbox_align final : public template_align_action {
 public:
  explicit caction_scriptbox_align(ceqn_editor* e) : template_align_action(e, family::script) {}
  bool do_action(int32_t value_a, int32_t value_b) { return align(value_a, value_b); }
};

class caction_boxunderline : public template_change_action {
 public:
  explicit caction_boxunderline(ceqn_editor* e)
      : template_change_action(e, action_kind_boxunderline, ceqn_editor::refresh_mark::from_node) {}
  // `type` 0 none, 4 "This Box Wide", 8 "Max. Box Wide"; false when unchanged.
  bool do_action(ceq* line_box, int32_t type);

 private:
  bool exchange() override;
  int32_t type_ = 0;
};
