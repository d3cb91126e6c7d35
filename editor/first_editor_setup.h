#pragma once
// What the first editor of a process does once: builds the TeX importer's
// keyword and symbol-name indexes (through the steps the layer that owns the
// importer registers; the engine cannot reach it directly) and checks that
// the document's fonts are installed.
#include <vector>

class ceqn_editor;

struct first_editor_setup_state {
  bool done = false;
  // Run in order by the first editor (build_tex_keyword_index, build_symbol_name_index).
  std::vector<void (*)()> index_builders;
};

// The process-wide record.
first_editor_setup_state& first_editor_setup();
// Tests: as at program start (not done, no builders).
void reset_first_editor_setup();

// Runs the set-up once per process, on `editor`; later calls do nothing.
void run_first_editor_setup(ceqn_editor& editor);

// Reports the missing fonts of slots 3 to 47 (a missing face whose partner
// face is installed is replaced by it). Nothing for an OLE launch or when
// "CheckMissingFont" is not 1.
void check_required_fonts(ceqn_editor& editor);
