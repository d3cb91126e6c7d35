#pragma once
// Jobs of the plug-in against host windows of the editor in this process, each
// played from a thread of its own: it asks for a new equation, waits for the
// window's result (taking the EPS of a save) and disconnects.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/host_link_peer.h"

namespace vq::test {

class new_equation_job {
 public:
  new_equation_job(int port, std::string document) : thread_([this, port, document] {
    host_link_peer peer(port);
    if (peer.ask("VQ_Q_IdCc2018") != "VQ2018" || peer.ask("VQ_I_DOCNAME") != "OK" || peer.ask(document) != "OK") {
      failed_ = true;
    }
    peer.send("VQ_R_NEW_EQUATION");
    asked_ = true;
    // As long as the window takes to answer: a test on a busy machine runs for minutes.
    result_ = peer.receive(300000);
    if (result_ == "VQ_R_SAVE_AND_CLOSE" && peer.ask("OK") == "VQ_R_EPS") {
      const std::string length = peer.ask("OK");
      peer.send("OK");
      eps_ = peer.receive_all(static_cast<std::size_t>(std::atol(length.c_str())));
      peer.send("OK");
      peer.receive(200);
    }
    peer.send("VQ_R_DISCONNECT");
  }) {}
  ~new_equation_job() {
    if (thread_.joinable()) thread_.join();
  }
  bool asked() const { return asked_; }
  bool failed() const { return failed_; }
  // The window's result notice ("VQ_R_CLOSE", "VQ_R_SAVE_AND_CLOSE"), once the job ended.
  std::string result() {
    if (thread_.joinable()) thread_.join();
    return result_;
  }
  // The EPS of a save.
  std::string eps() {
    if (thread_.joinable()) thread_.join();
    return eps_;
  }

 private:
  std::atomic<bool> asked_{false}, failed_{false};
  std::string result_, eps_;
  std::thread thread_;
};

}  // namespace vq::test
