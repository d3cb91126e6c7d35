/*
 * Owns a worker pool and a timer that need run only while workers wait: watch() starts it after a
 * run, and each tick calls check(), which stops it once no worker is ready.
 */
#include "app/dialogs/batch/kept_batch_workers.h"

#include "batch/convert/batch_worker_pool.h"

kept_batch_workers::kept_batch_workers(std::chrono::milliseconds check_every)
    : pool_(std::make_unique<batch_worker_pool>()), period_(check_every) {
  timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { check(); });
}

kept_batch_workers::~kept_batch_workers() { timer_.Stop(); }

void kept_batch_workers::watch() {
  if (pool_->idle_workers() > 0 && !timer_.IsRunning()) timer_.Start(static_cast<int>(period_.count()));
}

void kept_batch_workers::check() {
  if (pool_->ready_workers() == 0) timer_.Stop();
}

void kept_batch_workers::check_every(std::chrono::milliseconds period) {
  period_ = period;
  // Starting a running timer again applies the new period at once; a stopped one takes it at the
  // next watch().
  if (timer_.IsRunning()) timer_.Start(static_cast<int>(period_.count()));
}
