/*
 * Runs one round of the batch convert dialog. The import/export options seed its controls, the
 * conversion happens while the dialog is open, and a wxID_OK result copies the dialog's choices
 * back into the same options object. Any other result returns before that copying.
 */
#include "app/dialogs/batch/convert_command.h"

#include <filesystem>
#include <system_error>

#include "app/dialogs/batch/CConvertFileDialog.h"
#include "app/file_filters.h"
#include "core/services/import_export_options.h"
#include "platform/paths.h"

namespace {

// The folder the dialog shows first: where the last run was, the options'
// convert folder when it is chosen, else the user's documents; the first of
// these that exists.
std::string first_folder(const import_export_options& o) {
  // The overloads taking an error code report a missing or unreadable folder as false instead of
  // throwing, so the search moves on to the next candidate.
  std::error_code ec;
  if (!o.ConvertFileFolder.empty() && std::filesystem::is_directory(o.ConvertFileFolder, ec)) return o.ConvertFileFolder;
  if (o.UseDefaultPathConvert == 1 && std::filesystem::is_directory(o.DefaultPathConvert, ec))
    return o.DefaultPathConvert;
  return vq::platform::documents_dir().string();
}

}  // namespace

bool run_convert_command(wxWindow* parent, const std::function<int(CConvertFileDialog&)>& run,
                         batch_worker_pool* workers) {
  import_export_options& o = get_import_export_options();
  CConvertFileDialog dialog(parent, "Convert files and folders", convert_filter_rows(), first_folder(o),
                            o.ConvertFileNamingMode, o.ConvertFileMacroFormat, o.ConvertFileNextNumber,
                            o.ConvertFileSaveLog);
  dialog.restore(o.ConvertFileReadType, o.ConvertFileSaveAsType);
  dialog.choices().workers = workers;
  const int result = run ? run(dialog) : dialog.ShowModal();
  if (result != wxID_OK) return false;
  // The reference stays good after the modal loop because the dialog is a local object. Under
  // naming mode 1 its counter already holds the value the run ended with, so the next run carries
  // on from there.
  const convert_file_choices& c = dialog.choices();
  o.ConvertFileSaveAsType = c.target();
  o.ConvertFileNamingMode = c.naming_mode;
  o.ConvertFileReadType = dialog.read_type();
  o.ConvertFileFolder = dialog.folder();
  o.ConvertFileMacroFormat = c.name_template;
  o.ConvertFileNextNumber = c.counter;
  o.ConvertFileSaveLog = c.log_on;
  return true;
}
