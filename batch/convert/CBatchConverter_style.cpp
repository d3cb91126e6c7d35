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

bool CBatchConverter::ApplyStyleSet(std::string& text, const std::string& name) {
  ceqn_editor editor;
  if (!read_native_document(editor, text, 0)) {
    error_ = 4;
    return false;
  }
  if (name == k_factory_setting) {
    editor.load_defaults();
  } else {
    // A style set that cannot be read fails the file as a read error.
    const std::filesystem::path file = get_style_sets_folder() / (name + ".vqs");
    std::string content;
    if (!read_source(file.string(), content)) return false;
    ceqn_document_settings settings;
    settings.load_defaults();
    read_native_settings(content, settings);
    editor.apply_settings(settings);
  }
  if (s_.non_default_styles_too == 1) {
    editor.select_whole_equation();
    editor.normalize_selection();
  }
  text = write_native_document(editor);
  return true;
}
