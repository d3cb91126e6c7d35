/*
 * Connects the TeX importer to the editor: a hook object forwards each parse to
 * tex_import_content, and the table builder joins the first editor's index builders.
 */
#include "import/import_hooks.h"

#include <algorithm>
#include <memory>

#include "editor/conversion_hooks.h"
#include "editor/first_editor_setup.h"
#include "import/tex/tex_import.h"
#include "import/tex/tex_keywords.h"

namespace {

class direct_tex_importer final : public tex_import_hook {
 public:
  bool parse_tex(std::string_view text, std::string& content) override { return tex_import_content(text, content); }
};

// A builder already listed is skipped, so repeated installs leave one entry.
void add_builder(void (*build)()) {
  auto& builders = first_editor_setup().index_builders;
  if (std::find(builders.begin(), builders.end(), build) == builders.end()) builders.push_back(build);
}

}  // namespace

void install_importer_hooks() {
  set_tex_import_hook(std::make_unique<direct_tex_importer>());
  add_builder(&tex_build_reader_tables);
}
