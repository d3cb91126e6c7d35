/*
 * Brings new equations into the document and starts the matching job. With a text focus a
 * placeholder goes in inline and a kind 2 job targets its frame; without one a kind 1 job starts
 * with no target, and place_new_equation_on_layer imports an equation file into the front
 * document. A drawn frame gets the placeholder and a kind 3 job.
 */
#include "plugin/new_equation.h"

#include "plugin/IVQSuite.h"
#include "plugin/equation_folders.h"
#include "plugin/equation_placing.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/job_starters.h"
#include "plugin/page_items.h"
#include "plugin/placeholder_eps.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

const std::string& build_placeholder_eps_text() {
  std::string& text = globals().placeholder_text;
  if (text.empty()) text = std::string(k_placeholder_head) + k_placeholder_tail;
  return text;
}

bool ensure_placeholder_file(std::string& out) {
  std::string folder;
  if (!get_temp_equations_folder(folder)) return false;
  out = join_path(folder, k_placeholder_file);
  // An existing file is used without comparing its content, so a changed placeholder text does not
  // reach a folder that already has one.
  if (vq_session()->Files()->Exists(out)) return true;
  const std::string& text = build_placeholder_eps_text();
  return !text.empty() && write_text_file(out, text);
}

void new_equation() {
  build_placeholder_eps_text();
  start_new_equation_job();
}

void start_new_equation_job() {
  host_ptr<IVQSuite> suite = active_suite();
  if (suite && suite->HasTextFocus()) {
    place_placeholder_inline();
    return;
  }
  start_edit_job(1, nullptr, nullptr);
}

void place_placeholder_inline() {
  host_ptr<IVQSuite> suite = active_suite();
  std::string file;
  if (!suite || !ensure_placeholder_file(file)) return;
  EquationInfo info;
  if (suite->InsertInlineEquation(PMString(file), info) != 0) return;
  start_edit_job(2, &info.frame, nullptr);
}

bool start_job_in_drawn_frame(const UIDRef& frame) {
  std::string file;
  if (!ensure_placeholder_file(file)) return false;
  IDataBase* db = frame.GetDataBase();
  UID item = kInvalidUID;
  if (db == nullptr || import_file_item(db, file, item) != kSuccess) return false;
  if (place_item_in_frame(db, frame.GetUID(), item) != kSuccess) return false;
  // The graphic must be in the frame by now, since embedding looks for the link of the frame's
  // single child. The job starts last, so a failed step leaves none running.
  if (embed_equation_graphic(frame) != 0) return false;
  return start_edit_job(3, &frame, nullptr);
}

std::int32_t place_new_equation_on_layer(const std::string& file) {
  ICommandProcessor* commands = vq_session()->Commands();
  if (!commands->BeginSequence(k_new_on_layer_sequence)) return 0;
  std::int32_t result = 0;
  IDataBase* db = front_document();
  if (db != nullptr && import_for_placing(db, file) == kSuccess) {
    // With embedding turned off the import alone counts as success. EndSequence runs after a
    // failure too, so a sequence that was begun is closed.
    result = globals().prefs.embed_graphics == 0 || embed_equation_graphic(placed_item(db)) == 0 ? 1 : 0;
  }
  commands->EndSequence();
  return result;
}
