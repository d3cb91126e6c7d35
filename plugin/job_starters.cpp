/*
 * Turns a request for an edit into a job object that the host runs when idle. The starters test
 * their target or insert a placeholder, then go through start_edit_job, which creates the object,
 * installs it and records it in the job table under its pointer. A true result means only that the
 * job is waiting, not that an equation has come back.
 */
#include "plugin/job_starters.h"

#include <memory>

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IIdleTask.h"
#include "plugin/host/IPMStream.h"
#include "plugin/new_equation.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr std::int32_t k_install_delay = 10;

}  // namespace

bool start_edit_job(std::int32_t kind, const UIDRef* target, const std::string* text,
                    const style_set_choice* style_set) {
  IHostSession* session = vq_session();
  if (session == nullptr) return false;
  auto* job = static_cast<IIdleTask*>(session->Objects()->CreateObject(kEditEquationThreadBoss, IID_IIDLETASK));
  if (job == nullptr) return false;
  session->IdleTasks()->Install(job, k_install_delay);
  // Only kind 7 stores a text. On success the table keeps the reference from CreateObject and
  // releases it later; it is given up here only when no slot was free.
  const std::int32_t slot = kind == 7 ? globals().jobs.register_text_job(job, kind, text, target)
                                      : globals().jobs.register_job(job, kind, target);
  if (slot < 0) {
    // A full table: the job never runs.
    session->IdleTasks()->Uninstall(job);
    job->Release();
    return false;
  }
  // This has to follow the registration: the job is looked up by its pointer, and register_job
  // empties the slot's choice.
  if (style_set != nullptr) globals().jobs.set_job_style_set(job, *style_set);
  return true;
}

bool start_style_set_job(const UIDRef& target, std::uint32_t run) {
  if (!has_eps_stream(target)) return false;
  const plugin_globals& g = globals();
  const style_set_choice choice{g.style_set_name.GetPlatformString(), g.style_set_force, run};
  return start_edit_job(5, &target, nullptr, &choice);
}

bool start_conversion_job(const UIDRef& target) {
  if (!has_eps_stream(target)) return false;
  return start_edit_job(6, &target, nullptr);
}

bool start_image_job(const UIDRef& target) {
  IDataBase* db = target.GetDataBase();
  if (db == nullptr || !target.IsValid() || db->Children(target.GetUID()).size() != 1) return false;
  // A picture needs no data link, unlike the targets of kinds 5 and 6. The stream is opened only
  // as a test and freed at once.
  if (!std::unique_ptr<IPMStream>(open_graphic_stream(target))) return false;
  return start_edit_job(8, &target, nullptr);
}

bool start_text_job(const std::string& text, UIDRef* placeholder) {
  std::string file;
  if (!ensure_placeholder_file(file)) return false;
  host_ptr<IVQSuite> suite = active_suite();
  EquationInfo info;
  if (!suite || suite->InsertInlineEquation(PMString(file), info) != 0) return false;
  // The placeholder goes in before the job starts because its frame is the job's target.
  if (!start_edit_job(7, &info.frame, &text)) {
    // No job will replace it: the placeholder goes again.
    vq_session()->Commands()->DeleteItem(info.frame);
    return false;
  }
  if (placeholder != nullptr) *placeholder = info.frame;
  return true;
}

std::string conversion_request_token(std::int32_t target) {
  static constexpr const char* tokens[] = {"VQ_R_CONVERT_EPS_TO_TEX",    "VQ_R_CONVERT_EPS_TO_LATEX",
                                           "VQ_R_CONVERT_EPS_TO_MATHML", "VQ_R_CONVERT_EPS_TO_SPEECH",
                                           "VQ_R_CONVERT_EPS_TO_WALPHA", "VQ_R_CONVERT_EPS_TO_VQfWEB"};
  // The index follows the array: 2 gives VQ_R_CONVERT_EPS_TO_MATHML, while -1 and 6 give an empty
  // string.
  return target >= 0 && target < 6 ? tokens[target] : "";
}
