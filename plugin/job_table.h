#pragma once
// The record of the plug-in's edit jobs: 200 slots, each holding the job that
// last used it, whether it runs, its kind, port, target and text. Slots are
// taken in index order; a finished job stays referenced until its slot is taken
// again.
#include <array>
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"

class IDataBase;
class IIdleTask;

// What a style-set job asks the editor for, fixed when the job starts: later
// applies change the globals, not the jobs already waiting.
struct style_set_choice {
  std::string name;
  std::uint8_t force = 0;
  // The dialog's run the job belongs to; 0 for a single apply.
  std::uint32_t run = 0;
};

class job_table {
 public:
  static constexpr std::int32_t k_slots = 200;

  job_table() = default;
  job_table(const job_table&) = delete;
  job_table& operator=(const job_table&) = delete;

  // The first slot without a job or with a finished one (whose job is uninstalled and
  // released now); -1 when every slot holds a running job.
  std::int32_t take_job_slot(IIdleTask* job);
  // The slot, or -1. Taking the last slot shows the limit alert; the job runs all the same.
  std::int32_t register_job(IIdleTask* job, std::int32_t kind, const UIDRef* target);
  std::int32_t register_text_job(IIdleTask* job, std::int32_t kind, const std::string* text, const UIDRef* target);

  std::int32_t job_kind(const IIdleTask* job) const;
  std::int32_t job_port(const IIdleTask* job) const;
  void set_job_port(const IIdleTask* job, std::int32_t port);
  bool job_text(const IIdleTask* job, std::string& out) const;
  bool job_target(const IIdleTask* job, UIDRef& out) const;
  void set_job_style_set(const IIdleTask* job, const style_set_choice& choice);
  // The slot's choice; an empty one for a job that was not started with one.
  style_set_choice job_style_set(const IIdleTask* job) const;
  bool is_target_in_job(const UIDRef& target) const;
  bool is_port_in_use(std::int32_t port) const;
  bool is_running(const IIdleTask* job) const;

  void release_job(const IIdleTask* job);
  void reset_job_flags();
  void uninstall_all_jobs();
  // A document closes: no slot keeps a target in it, and the running jobs that
  // work on one of its items are uninstalled (they end without a result).
  void end_jobs_of_document(const IDataBase* document);
  void release_all_jobs();
  std::int32_t running_count() const;

 private:
  struct slot {
    IIdleTask* job = nullptr;
    std::int16_t in_use = 0;
    std::int32_t kind = 0;
    std::int32_t port = 0;
  };
  std::int32_t find(const IIdleTask* job) const;

  std::array<slot, k_slots> slots_{};
  std::array<UIDRef, k_slots> targets_{};
  std::array<std::string, k_slots> texts_{};
  std::array<style_set_choice, k_slots> style_sets_{};
};
