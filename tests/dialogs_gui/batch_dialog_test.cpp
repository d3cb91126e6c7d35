#include <wx/button.h>
#include <wx/notebook.h>

#include "app/dialogs/batch/CConvertFileDialog.h"
#include "app/dialogs/options/import_export_sheet.h"
#include "core/services/import_export_options.h"
#include "tests/dialogs_gui/dialog_driver.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

using BatchDialog = DialogTest;

import_export_sheet* open_sheet() {
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* sheet = dynamic_cast<import_export_sheet*>(w); sheet && sheet->IsModal()) return sheet;
  }
  return nullptr;
}

TEST_F(BatchDialog, PathButtonOpensTheOptionsOnTheirPathsPage) {
  import_export_options& options = get_import_export_options();
  options.UseDefaultPathConvert = 0;
  CConvertFileDialog dialog(nullptr, "Convert", {{"Velmorant file", "*.vqf"}, {"Word", "*.doc;*.docx"}},
                            sandbox_dir().string(), 0, "{DOCNAME}", 1, 0);
  ASSERT_TRUE(dialog.path_button()->IsEnabled());
  int shown_page = -1;
  wxTheApp->CallAfter([&] {
    import_export_sheet* sheet = open_sheet();
    ASSERT_NE(sheet, nullptr);
    shown_page = sheet->pages()->GetSelection();
    click(find<wxCheckBox>(*sheet, 3141));  // "Use this as a Target Path for Batch Conversion"
    click(*sheet, wxID_OK);
  });
  click(*dialog.path_button(), dialog.path_button()->GetId());
  EXPECT_EQ(shown_page, import_export_sheet::paths_page_index);
  EXPECT_EQ(options.UseDefaultPathConvert, 1);  // OK stored the sheet's choices
}

}  // namespace
}  // namespace vq::test
