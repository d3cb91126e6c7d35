// The editor's replies as the plug-in's edit job reads them, from the identity
// answer to the finished equation's EPS and the colour queries before it: any
// bytes, split at 0x1E into arrivals, one per send of the editor. The job runs
// in the in-memory host on one end of a socket pair that keeps each arrival
// whole; the target writes the arrivals to the other end and closes it.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/host_link_fuzz.h"
#include "plugin/EditEquationThread.h"
#include "plugin/edit_job_codes.h"
#include "plugin/host/memory/HostObject.h"
#include "plugin/host/memory/MemoryHost.h"
#include "plugin/host_version.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

namespace fs = std::filesystem;

using host_link_fuzz::check;

// The job answers most arrivals; this many answers fit the pair's buffer unread.
constexpr std::size_t k_max_arrivals = 64;
// A new equation placed on the front document's layer.
constexpr std::int32_t k_new_equation_kind = 1;

struct fuzz_host {
  fs::path root;
  MemoryHost host;

  fuzz_host() {
    std::string folder = (fs::temp_directory_path() / "vqfuzz-plugin-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    root = folder;
    fs::create_directories(root / "app");
    host.files().documents_folder = (root / "Documents").string();
    host.files().application_folder = (root / "app").string();
    host.clock().SetLocalTime({2026, 3, 3, 10, 20, 30});
    set_vq_session(&host);
  }
};

fuzz_host& the_host() {
  static fuzz_host h;
  return h;
}

// The job's steps after the connection, as run_edit_job runs them.
std::int32_t run_job_steps(EditEquationThread& job, bool& identified) {
  std::int32_t code = job.handshake();
  identified = code == job_code::ok;
  if (code == job_code::ok) code = job.send_document_name();
  if (code == job_code::ok) code = job.send_request();
  if (code == job_code::ok) code = job.receive_result();
  return code;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  the_host();
  // The scratch folders go when the run ends.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(the_host().root, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_host& h = the_host();
  const std::vector<std::string_view> arrivals =
      host_link_fuzz::arrivals_of(std::string_view(reinterpret_cast<const char*>(data), size), k_max_arrivals);
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) std::abort();
  ::fcntl(pair[0], F_SETFL, O_NONBLOCK);
  for (const std::string_view a : arrivals) {
    // What does not fit the pair is as if never sent.
    if (::send(pair[0], a.data(), a.size(), MSG_NOSIGNAL) < 0) break;
  }
  ::shutdown(pair[0], SHUT_WR);

  reset_globals();
  MemoryDocument* doc = h.host.docs().NewDocument("Report.indd");
  auto* boss = new HostObject(0, &h.host);
  boss->AddRef();
  bool identified = false;
  std::int32_t code = 0;
  {
    EditEquationThread job(boss);
    // The table holds a reference of its own, as for a job the host made.
    boss->AddRef();
    globals().jobs.register_job(&job, k_new_equation_kind, nullptr);
    // Installed, so that the job does not take itself for ended; never run by the host.
    h.host.tasks().Install(&job, 0);
    job.adopt_connection(pair[1]);
    code = run_job_steps(job, identified);
    h.host.tasks().Uninstall(&job);
    globals().jobs.release_all_jobs();
  }
  boss->Release();
  ::close(pair[0]);
  // Only the exact identity answer lets the job go on.
  if (identified) check(!arrivals.empty() && arrivals[0] == host_version::identity_answer);
  // A job ends well only on the editor's exact close notice or a kept equation.
  if (code == job_code::ok) {
    bool result_seen = false;
    for (const std::string_view a : arrivals) result_seen = result_seen || a == "VQ_R_CLOSE" || a == "VQ_R_SAVE_AND_CLOSE";
    check(result_seen);
  }
  h.host.docs().CloseDocument(doc);
  std::error_code ignored;
  fs::remove_all(h.root / "Documents", ignored);
  return 0;
}
