/*
 * Keeps the shared document count and the job list in step with the document signals of the host.
 * Respond first sees to it that the event handler exists, then picks its action by the signal's
 * ID. New and opened documents raise the count, saves go to the equation-file bookkeeping, and a
 * close ends that document's jobs before the count drops.
 */
#include "plugin/DocWchResponder.h"

#include "plugin/VQIDs.h"
#include "plugin/equation_bookkeeping.h"
#include "plugin/plugin_globals.h"

namespace {

enum signal_id : ServiceID {
  k_new_document = 0xE0C,
  k_opened_document = 0xE0F,
  k_after_save = 0xE11,
  k_after_save_as = 0xE13,
  k_after_save_copy = 0xE15,
  k_before_close = 0xE19,
  k_after_close = 0xE1A,
};

}  // namespace

// GetServiceID answers with the first entry, so 0xE0A has to stay in front. Signals listed here
// without a case in Respond fall to its default.
const std::vector<ServiceID>& DocWchServiceProvider::ids() {
  static const std::vector<ServiceID> list{0xE0A, 0xE0B, 0xE0C, 0xE0D, 0xE0E, 0xE0F, 0xE10, 0xE11, 0xE12,
                                           0xE13, 0xE14, 0xE16, 0xE15, 0xE17, 0xE18, 0xE19, 0xE1A};
  return list;
}

void DocWchServiceProvider::GetServiceIDs(std::vector<ServiceID>& out) {
  out.insert(out.end(), ids().begin(), ids().end());
}

DocWchResponder::~DocWchResponder() {
  if (handler_ != nullptr) handler_->Release();
}

void DocWchResponder::Respond(ISignalMgr* signal) {
  IEventHandlerMgr* application = Session()->EventHandlers();
  if (handler_ == nullptr) {
    if (application == nullptr) return;
    handler_ = static_cast<IEventHandler*>(Session()->Objects()->CreateObject(kVQEventHandlerBoss, IID_IEVENTHANDLER));
    if (handler_ != nullptr) application->AddEventHandler(handler_);
  }
  if (signal == nullptr || signal->GetDocument() == nullptr) return;
  plugin_globals& g = globals();
  switch (signal->GetServiceID()) {
    case k_new_document:
    case k_opened_document:
      ++g.open_documents;
      break;
    case k_after_save:
      prune_equation_files(1);
      break;
    case k_after_save_as:
      copy_and_relink_after_save_as(2);
      break;
    case k_after_save_copy:
      copy_and_relink_after_save_as(3);
      break;
    case k_before_close:
      // The count drops only after the close, so 1 here means the last document is closing.
      if (g.open_documents == 1) g.jobs.reset_job_flags();
      break;
    case k_after_close:
      // A job whose equation was in this document has nowhere to put its result.
      g.jobs.end_jobs_of_document(signal->GetDocument());
      // A close whose opening was not counted must not take the count below zero.
      if (g.open_documents > 0) --g.open_documents;
      if (g.open_documents == 0) {
        g.jobs.reset_job_flags();
        g.jobs.uninstall_all_jobs();
        g.jobs.release_all_jobs();
      }
      break;
    default:
      break;
  }
}
