// Save, Save As and Save Copy As: the type decided from the dialog's filter or the
// path's final extension, the writer reached through the writers' table, and the file
// replaced atomically. The document's path, title, save type and marks change only
// after a successful write.
#include "app/core/context/app_context.h"
#include "app/core/context/app_frame.h"
#include "app/core/dialogs/notice_setting.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/document_formats.h"
#include "app/core/io/file_bytes.h"
#include "core/base/myrect.h"
#include "core/services/message_texts.h"
#include "platform/notifier.h"

namespace {

constexpr std::int32_t k_max_width_spacing = 117;
constexpr std::string_view k_wmf_notice_key = "NoticeFontWMF";
constexpr std::string_view k_wmf_notice =
    "Target computer that receives this WMF file may not display the equation correctly if Velmorant fonts are not "
    "installed.\n\nIn this case, Velmorant fonts can be installed by using any Velmorant installer.";

void show(const std::string& text, vq::platform::message_style style) {
  if (!text.empty()) vq::platform::get_notifier().show_ok(text, style);
}

// A chosen name without an extension of its own gets the type's; a type outside
// 1..16 appends ".vqf" and counts as native.
save_type complete_path(std::string& path, save_type type) {
  auto info = get_save_type_info(type);
  if (!info) {
    type = save_type::native;
    info = get_save_type_info(type);
  }
  if (!name_has_extension(path)) path += info->extension;
  return type;
}

// The type a path's final extension names; a path naming none gets ".vqf" and is native.
save_type type_from_extension(std::string& path) {
  if (const std::optional<save_type> type = save_type_of_path(path)) return *type;
  path += ".vqf";
  return save_type::native;
}

}  // namespace

bool CVelmorantDoc::write_file_of_type(save_type type, const std::string& path) {
  const document_formats& formats = get_document_formats();
  if (formats.writer(type) == nullptr) {
    // Not in this build: no file is touched.
    show(not_available_text(type), vq::platform::message_style::information);
    return false;
  }
  io_result result = io_result::failed();
  const bool replaced = replace_file_atomically(path, [&](const std::filesystem::path& temp) {
    result = formats.write(type, *this, temp);
    return result.succeeded();
  });
  if (!replaced) {
    std::string text = result.message;
    if (text.empty()) text = load_message_text(msg_cannot_save_file) + "\n" + path;
    show(text, vq::platform::message_style::error);
    return false;
  }
  show(result.message, vq::platform::message_style::information);  // a writer's warning
  // A metafile names the program's fonts: the receiver may not have them.
  app_frame* frame = core_main_frame();
  if (type == save_type::wmf && frame && is_notice_wanted(k_wmf_notice_key)) {
    frame->show_notice(k_wmf_notice, k_wmf_notice_key);
  }
  return true;
}

bool CVelmorantDoc::DoSave(const std::string& given_path, bool replace) {
  if (root == nullptr) return false;
  // An equation wider than the maximum width asks first.
  myrect box, extent;
  get_document_rects(box, extent);
  const float max_width = unit_to_device(get_spacing(k_max_width_spacing), get_full_size());
  if (max_width > 0.0f && max_width < float(box.width()) &&
      !vq::platform::get_notifier().ask_yes_no(load_message_text(msg_width_exceeds_maximum),
                                              vq::platform::message_style::error)) {
    return false;
  }

  std::string path = given_path;
  save_type type = save_type_;
  if (path.empty()) {
    app_frame* frame = core_main_frame();
    if (frame == nullptr) return false;
    const std::optional<save_choice> choice =
        frame->prompt_save_file(*this, !replace, static_cast<std::int32_t>(save_type_));
    if (!choice) return false;
    path = choice->path;
    type = save_type_from_index(choice->filter_index).value_or(save_type::none);
    type = complete_path(path, type);
  }
  // A chosen kind other than native decides; otherwise the path's final extension.
  if (type == save_type::none || type == save_type::native) type = type_from_extension(path);
  if (!get_save_type_info(type)) {
    show(load_message_text(msg_unsupported_format), vq::platform::message_style::warning);
    return false;
  }
  if (!write_file_of_type(type, path)) return false;

  save_type_ = type;
  if (replace) RefreshViews(&path, true, false, false, false);
  clear_marks();
  return true;
}

bool CVelmorantDoc::OnSaveCopyAs() {
  app_frame* frame = core_main_frame();
  if (frame == nullptr) return false;
  const std::optional<save_choice> choice =
      frame->prompt_save_file(*this, true, static_cast<std::int32_t>(save_type::native));
  if (!choice) return false;
  return SaveCopyAs(choice->path, choice->filter_index);
}

bool CVelmorantDoc::SaveCopyAs(const std::string& given_path, std::int32_t filter_index) {
  std::string path = given_path;
  save_type type = save_type_from_index(filter_index).value_or(save_type::none);
  if (type == save_type::native) {
    type = type_from_extension(path);
  } else if (get_save_type_info(type)) {
    complete_path(path, type);
  }
  if (!get_save_type_info(type)) {
    show(load_message_text(msg_unsupported_format), vq::platform::message_style::warning);
    return false;
  }
  // A copy leaves the document's path, title, type and marks as they are.
  return write_file_of_type(type, path);
}
