/*
 * Converts the stored MathML to native text and gives that to insertion_, which also carries out
 * undo and redo. The state advances only when a step succeeds, so a failed conversion or insertion
 * leaves the command new and undo refuses it.
 */
#include "editor/caction_insert_mathml.h"

#include "editor/conversion_hooks.h"
#include "core/services/import_export_options.h"
#include "editor/paste_text_recognizer.h"
#include "platform/codepage.h"

bool caction_insert_mathml::execute() {
  if (state != action_new || !editor || editor->is_object_selection()) return false;
  const import_export_options options = get_import_export_options();
  conversion_import_settings s;
  s.compact_format = static_cast<int16_t>(options.CompactFormat);
  s.ignore_dtd_path = static_cast<int16_t>(options.MathMLImpIgnoreDTDPath);
  auto& conv = get_conversion_hooks();
  // The path must be in the settings before the conversion below, which receives them.
  conv.mathml_dtd_path(s.dtd_path);
  std::string native;
  // The stored text is taken as code page 1252 and becomes UTF-8 before it is read.
  if (!conv.mathml_to_vqf(vq::platform::cp1252_to_utf8(mathml_), native, s)) {
    paste_text_recognizer::show_import_error("MathML");
    return false;  // an empty text: the reader would refuse it
  }
  native_insertion::options how;
  how.check_length = false;
  how.marked_native = true;  // no automatic styles
  how.mark_tree = false;
  if (!insertion_.insert(*editor, native, how)) return false;
  state = action_done;
  return true;
}

bool caction_insert_mathml::undo() {
  if (state != action_done || !editor || !insertion_.undo(*editor)) return false;
  state = action_undone;
  return true;
}

bool caction_insert_mathml::redo() {
  if (state != action_undone || !editor || !insertion_.redo(*editor)) return false;
  state = action_done;
  return true;
}
