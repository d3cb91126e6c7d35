/*
 * Keeps the edit jobs in parallel arrays, where one index gives a job's slot, target, text and
 * style set. A slot is free when it has no job or its in_use is 0; ending a job clears the flag,
 * and the object stays referenced until take_job_slot reuses the slot or release_all_jobs runs.
 * Callers pass the job's pointer, which find turns into an index by a linear search; for an
 * unknown job the getters give -1, false or an empty choice, and the setters do nothing.
 */
#include "plugin/job_table.h"

#include "plugin/host/IIdleTask.h"
#include "plugin/plugin_session.h"

namespace {

void uninstall(IIdleTask* job) {
  if (IHostSession* s = vq_session()) s->IdleTasks()->Uninstall(job);
}

}  // namespace

std::int32_t job_table::find(const IIdleTask* job) const {
  // Unused slots hold a null job, so without this test a null argument would match the first of
  // them.
  if (job == nullptr) return -1;
  for (std::int32_t i = 0; i < k_slots; ++i) {
    if (slots_[i].job == job) return i;
  }
  return -1;
}

std::int32_t job_table::take_job_slot(IIdleTask* job) {
  for (std::int32_t i = 0; i < k_slots; ++i) {
    slot& s = slots_[i];
    if (s.job != nullptr && s.in_use != 0) continue;
    if (s.job != nullptr) {
      IIdleTask* old = s.job;
      // Cleared first, so the table no longer names the old job while it is uninstalled and
      // released.
      s.job = nullptr;
      uninstall(old);
      old->Release();
    }
    s.job = job;
    s.in_use = 1;
    return i;
  }
  return -1;
}

std::int32_t job_table::register_job(IIdleTask* job, std::int32_t kind, const UIDRef* target) {
  const std::int32_t i = take_job_slot(job);
  if (i < 0) return -1;
  // Index 199 is the last slot: this job still gets its place, but the next finds none unless
  // another has ended.
  if (i == k_slots - 1) alert_key("0x7D200kStrErrMaxNumber");
  // A null target leaves the slot's earlier one in place. The style set is always cleared, so a
  // reused slot does not pass on the last job's choice.
  if (target != nullptr) targets_[i] = *target;
  slots_[i].kind = kind;
  style_sets_[i] = {};
  return i;
}

std::int32_t job_table::register_text_job(IIdleTask* job, std::int32_t kind, const std::string* text,
                                          const UIDRef* target) {
  const std::int32_t i = register_job(job, kind, target);
  if (i >= 0 && text != nullptr) texts_[i] = *text;
  return i;
}

std::int32_t job_table::job_kind(const IIdleTask* job) const {
  const std::int32_t i = find(job);
  return i < 0 ? -1 : slots_[i].kind;
}

std::int32_t job_table::job_port(const IIdleTask* job) const {
  const std::int32_t i = find(job);
  return i < 0 ? -1 : slots_[i].port;
}

void job_table::set_job_port(const IIdleTask* job, std::int32_t port) {
  if (const std::int32_t i = find(job); i >= 0) slots_[i].port = port;
}

bool job_table::job_text(const IIdleTask* job, std::string& out) const {
  const std::int32_t i = find(job);
  if (i < 0) return false;
  out = texts_[i];
  return true;
}

bool job_table::job_target(const IIdleTask* job, UIDRef& out) const {
  const std::int32_t i = find(job);
  if (i < 0) return false;
  out = targets_[i];
  return true;
}

void job_table::set_job_style_set(const IIdleTask* job, const style_set_choice& choice) {
  if (const std::int32_t i = find(job); i >= 0) style_sets_[i] = choice;
}

style_set_choice job_table::job_style_set(const IIdleTask* job) const {
  const std::int32_t i = find(job);
  return i < 0 ? style_set_choice{} : style_sets_[i];
}

bool job_table::is_target_in_job(const UIDRef& target) const {
  for (std::int32_t i = 0; i < k_slots; ++i) {
    // A finished job's target stays in its slot, so the flag has to be tested as well.
    if (slots_[i].in_use == 1 && targets_[i] == target) return true;
  }
  return false;
}

bool job_table::is_port_in_use(std::int32_t port) const {
  for (const slot& s : slots_) {
    // in_use is not looked at here, which is why release_job sets the port to 0 together with the
    // flag.
    if (s.port == port) return true;
  }
  return false;
}

bool job_table::is_running(const IIdleTask* job) const {
  const std::int32_t i = find(job);
  return i >= 0 && slots_[i].in_use == 1;
}

void job_table::release_job(const IIdleTask* job) {
  if (const std::int32_t i = find(job); i >= 0) {
    slots_[i].in_use = 0;
    slots_[i].port = 0;
  }
}

void job_table::reset_job_flags() {
  for (slot& s : slots_) {
    if (s.in_use == 1) {
      s.in_use = 0;
      s.port = 0;
    }
  }
}

void job_table::uninstall_all_jobs() {
  for (slot& s : slots_) {
    if (s.job == nullptr) continue;
    s.in_use = 0;
    uninstall(s.job);
  }
}

void job_table::end_jobs_of_document(const IDataBase* document) {
  if (document == nullptr) return;
  for (std::int32_t i = 0; i < k_slots; ++i) {
    if (targets_[i].GetDataBase() != document) continue;
    // Finished slots are cleared too, so that no target here keeps a pointer to the closing
    // document's database.
    targets_[i] = UIDRef();
    slot& s = slots_[i];
    // A new equation on the layout (kind 1) may hold an earlier job's target: it
    // works on whatever document is in front when its equation comes back.
    if (s.job == nullptr || s.in_use == 0 || s.kind == 1) continue;
    s.in_use = 0;
    s.port = 0;
    uninstall(s.job);
  }
}

void job_table::release_all_jobs() {
  for (slot& s : slots_) {
    if (s.job == nullptr) continue;
    IIdleTask* job = s.job;
    // With the pointer taken out first, a second call finds nothing to release again.
    s.job = nullptr;
    uninstall(job);
    job->Release();
  }
}

std::int32_t job_table::running_count() const {
  std::int32_t n = 0;
  for (const slot& s : slots_) n += s.in_use == 1 ? 1 : 0;
  return n;
}
