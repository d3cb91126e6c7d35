// Style sets: a run may give every equation the styles, sizes, spacings,
// fonts, shapes and gaps of a style set (or of the factory setting), keeping
// each equation's colours.
#include <filesystem>

#include "batch/convert/CBatchConverter.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/native_document_io.h"
#include "core/services/imported_settings.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"

namespace {

constexpr const char* k_factory_setting = "Factory Setting";

}  // namespace

void CBatchConverter::read_style_set() {
  if (s_.apply_style_set != 1 || s_.style_set_name == k_factory_setting) return;
  const std::filesystem::path file = get_style_sets_folder() / (s_.style_set_name + ".vqs");
  if (!read_source(file.string(), style_set_content_)) style_set_error_ = error_;
  error_ = 0;
}

bool CBatchConverter::ApplyStyleSet(std::string& text, const std::string& name) {
  ceqn_editor editor;
  if (!read_native_document(editor, text, 0)) {
    error_ = 4;
    return false;
  }
  if (name == k_factory_setting) {
    editor.load_defaults();
  } else {
    // A style set that could not be read fails the file as it failed the run's start.
    if (style_set_error_ != 0) {
      error_ = style_set_error_;
      return false;
    }
    ceqn_document_settings settings;
    settings.load_defaults();
    read_native_settings(style_set_content_, settings);
    editor.apply_settings(settings);
  }
  if (s_.non_default_styles_too == 1) {
    editor.select_whole_equation();
    editor.normalize_selection();
  }
  text = write_native_document(editor);
  return true;
}
