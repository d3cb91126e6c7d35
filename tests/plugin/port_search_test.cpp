// The port an edit job takes: the first one of the range that binds and that
// no running job holds.
#include <vector>

#include "plugin/EditEquationThread.h"
#include "plugin/edit_job_codes.h"
#include "plugin/host/memory/HostObject.h"
#include "plugin/host_link_socket.h"
#include "plugin/job_table.h"
#include "tests/plugin/plugin_unit_fixture.h"

namespace vq::test {
namespace {

// A running job of another command: it holds a port without binding it.
class holding_task : public IIdleTask {
 public:
  IPMUnknown* QueryInterface(PMIID) override { return nullptr; }
  void AddRef() override {}
  void Release() override {}
  const char* TaskName() override { return "holding"; }
  void RunTask() override {}
};

using PortSearchTest = PluginUnitTest;

TEST_F(PortSearchTest, PortsHeldByRunningJobsAreSkipped) {
  // The first two ports of the range that nothing binds now.
  std::vector<std::int32_t> unbound;
  for (std::int32_t p = k_first_port; p < k_first_port + k_port_count && unbound.size() < 2; ++p) {
    if (probe_port(p) == port_probe::free) unbound.push_back(p);
  }
  ASSERT_EQ(unbound.size(), 2u);
  job_table& jobs = globals().jobs;
  holding_task holder;
  ASSERT_GE(jobs.register_job(&holder, 4, nullptr), 0);
  jobs.set_job_port(&holder, unbound[0]);

  auto* boss = new HostObject(0, &host);
  boss->AddRef();
  {
    EditEquationThread job(boss);
    boss->AddRef();  // the table's reference, as for a job the host made
    ASSERT_GE(jobs.register_job(&job, 1, nullptr), 0);
    EXPECT_EQ(job.find_free_port(), job_code::ok);
    EXPECT_EQ(jobs.job_port(&job), unbound[1]);
    // Once that job has ended its port is free again.
    jobs.release_job(&holder);
    EXPECT_EQ(job.find_free_port(), job_code::ok);
    EXPECT_EQ(jobs.job_port(&job), unbound[0]);
    jobs.release_all_jobs();
  }
  boss->Release();
}

}  // namespace
}  // namespace vq::test
