/*
 * Opens the formatting dialogs for a document and returns their choices. Several dialogs get a
 * callback through which they act on the document while still open, by way of the template
 * commands, the editor port or the host's refresh. The returned value then tells the caller what
 * was accepted, with an empty optional or null for no result. Style sheet definition is passed on
 * to another document_dialogs object.
 */
#include "app/dialogs/wx_format_dialogs.h"

#include <functional>

#include "app/core/dialogs/fence_choices.h"
#include "app/dialogs/fence/fence_height_dialog.h"
#include "app/dialogs/fence/fence_types_dialog.h"
#include "app/dialogs/fence/line_spacing_dialog.h"
#include "app/dialogs/format/alignment_dialog.h"
#include "app/dialogs/format/script_alignment_dialog.h"
#include "app/dialogs/matrix/matrix_dialog.h"
#include "app/dialogs/size/size_dialogs.h"
#include "app/editor_port.h"
#include "app/template_commands.h"
#include "editor/ceqn_editor.h"
#include "elements/templates/ctempl_matrix.h"
#include "platform/profile_store.h"

// Takes ownership of `others` but only refers to the templates, port, editor and host, which must
// outlive this object.
wx_format_dialogs::wx_format_dialogs(wxWindow* parent, template_commands& templates, editor_port& port,
                                     ceqn_editor& editor, document_host& host,
                                     std::unique_ptr<document_dialogs> others)
    : parent_(parent), templates_(templates), port_(port), editor_(editor), host_(host), others_(std::move(others)) {}

wx_format_dialogs::~wx_format_dialogs() = default;

std::optional<float> wx_format_dialogs::other_size() {
  // The remembered size can change through the callback before OK, so a later Cancel does not take
  // that back.
  other_size_dialog dialog(parent_, editor_, other_size_, [this](float points) { other_size_ = points; });
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // Sizes of 0 or less are not kept.
  if (dialog.points() > 0.0f) other_size_ = dialog.points();
  // The value is returned even when it was not kept: 0 goes to the caller while other_size_ holds
  // its earlier size.
  return dialog.points();
}

std::optional<std::int32_t> wx_format_dialogs::size_unit(std::int32_t) {
  // The unit shown comes from the editor itself; the argument is ignored.
  size_unit_dialog dialog(parent_, editor_.size_unit);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.unit();
}

void wx_format_dialogs::define_style_sheet(std::int32_t page) { others_->define_style_sheet(page); }

std::optional<std::int32_t> wx_format_dialogs::fence_alignment(std::int32_t current) {
  // The code found is kept in the profile for Cancel.
  vq::platform::get_profile().write_int("VQSetting", "FUndoApply", current);
  alignment_dialog dialog(parent_, fence_alignment_spec(), current, [this](std::int32_t code) {
    templates_.ApplyFenceAlignment(code);
  });
  if (dialog.ShowModal() != wxID_OK) {
    // Puts back the alignment found on opening: with `current` 2, Cancel applies 2 again. The 0 is
    // used only if the entry cannot be read.
    templates_.ApplyFenceAlignment(vq::platform::get_profile().get_int("VQSetting", "FUndoApply", 0));
    return std::nullopt;
  }
  return dialog.code();
}

std::optional<std::int32_t> wx_format_dialogs::template_alignment(std::int32_t current) {
  alignment_dialog dialog(parent_, template_alignment_spec(), current,
                          [this](std::int32_t code) { templates_.ApplyRootAlignment(code); });
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.code();
}

std::int32_t wx_format_dialogs::largeop_alignment(std::int32_t current) {
  alignment_dialog dialog(parent_, large_operator_alignment_spec(), current,
                          [this](std::int32_t code) { templates_.ApplyLargeOpAlignment(code); });
  // There is no empty result here, so Cancel is answered with the code that was passed in.
  return dialog.ShowModal() == wxID_OK ? dialog.code() : current;
}

std::optional<std::pair<std::int32_t, std::int32_t>> wx_format_dialogs::script_alignment(std::int32_t size_class,
                                                                                       std::int32_t alignment,
                                                                                       std::int32_t second) {
  // The port call is followed by a refresh so that the change shows while the dialog is open.
  script_alignment_dialog dialog(parent_, size_class, alignment, second, [this](std::int32_t a, std::int32_t b) {
    port_.apply_scriptbox_align(a, b);
    host_.refresh();
  });
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return std::pair{dialog.code(), dialog.shift()};
}

void wx_format_dialogs::adjust_fence_height(std::int32_t level, ceq* fence) {
  // Without a fence nothing can be previewed.
  std::function<void(std::int32_t)> apply;
  // Left empty without a fence, which tells the dialog that it has nothing to apply to.
  if (fence) apply = [this](std::int32_t l) { templates_.ApplyFenceHeight(l); };
  fence_height_dialog dialog(parent_, editor_, level, fence_content_points(editor_, fence), std::move(apply));
  dialog.ShowModal();
}

std::optional<std::pair<std::int32_t, std::int32_t>> wx_format_dialogs::fence_types() {
  fence_types_dialog dialog(parent_, editor_, true);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const fence_type_choice choice = dialog.result();
  // OK alone is not enough: unless the user asked to change the current fence, the caller gets
  // nothing.
  if (!choice.change_current) return std::nullopt;
  return std::pair<std::int32_t, std::int32_t>{choice.left_glyph, choice.right_glyph};
}

ceq* wx_format_dialogs::matrix(ceq* old_matrix) {
  matrix_dialog dialog(parent_, 4, 4);
  // Runs before the dialog is shown, so the old matrix can replace the 4 by 4 starting values.
  dialog.load_from_matrix(old_matrix);
  if (dialog.ShowModal() != wxID_OK) return nullptr;
  // A new matrix is built from the settings; null means cancelled, and this method itself does not
  // replace the old one.
  return ctempl_matrix::make_from_dialog(dialog.settings());
}

void wx_format_dialogs::line_spacing() {
  // The dialog works on the editor directly and returns nothing; the callback lets it redraw the
  // document.
  line_spacing_dialog dialog(parent_, editor_, [this] { host_.refresh(); });
  dialog.ShowModal();
}
