// The job table: slots in index order, finished jobs released when their slot
// is taken again, ports and targets of running jobs, the limit of 200.
#include <memory>
#include <vector>

#include "plugin/host/IIdleTask.h"
#include "plugin/job_table.h"
#include "tests/plugin/plugin_unit_fixture.h"

namespace vq::test {
namespace {

// A job object that counts its references.
class counted_task : public IIdleTask {
 public:
  IPMUnknown* QueryInterface(PMIID) override { return nullptr; }
  void AddRef() override { ++refs; }
  void Release() override { --refs; }
  const char* TaskName() override { return "counted"; }
  void RunTask() override {}
  int refs = 1;
};

class JobTableTest : public PluginUnitTest {
 protected:
  job_table& table() { return globals().jobs; }
  std::vector<std::unique_ptr<counted_task>> tasks;
  counted_task* task() { return tasks.emplace_back(std::make_unique<counted_task>()).get(); }
};

TEST_F(JobTableTest, SlotsAreReusedAndTheirFinishedJobsReleased) {
  counted_task* a = task();
  counted_task* b = task();
  const UIDRef target(reinterpret_cast<IDataBase*>(0x10), 5);
  EXPECT_EQ(table().register_job(a, 4, &target), 0);
  EXPECT_EQ(table().register_job(b, 1, nullptr), 1);
  EXPECT_EQ(table().job_kind(a), 4);
  EXPECT_EQ(table().job_kind(task()), -1);
  EXPECT_TRUE(table().is_target_in_job(target));
  table().release_job(a);
  EXPECT_FALSE(table().is_target_in_job(target));
  UIDRef kept;
  EXPECT_TRUE(table().job_target(a, kept));  // a finished slot keeps what it held
  EXPECT_EQ(a->refs, 1);
  counted_task* c = task();
  EXPECT_EQ(table().register_job(c, 2, nullptr), 0);
  EXPECT_EQ(a->refs, 0);  // released when its slot was taken
  // A job without a target keeps the target left in its slot.
  EXPECT_TRUE(table().job_target(c, kept));
  EXPECT_EQ(kept, target);
}

TEST_F(JobTableTest, PortsOfRunningJobs) {
  counted_task* a = task();
  table().register_job(a, 1, nullptr);
  table().set_job_port(a, 10030);
  EXPECT_EQ(table().job_port(a), 10030);
  EXPECT_TRUE(table().is_port_in_use(10030));
  EXPECT_FALSE(table().is_port_in_use(10031));
  table().release_job(a);
  EXPECT_FALSE(table().is_port_in_use(10030));
  EXPECT_EQ(table().job_port(a), 0);
  table().set_job_port(task(), 10040);  // no slot: nothing changes
  EXPECT_FALSE(table().is_port_in_use(10040));
}

TEST_F(JobTableTest, TheLastSlotWarnsAndAFullTableRefuses) {
  for (int i = 0; i < 199; ++i) ASSERT_EQ(table().register_job(task(), 5, nullptr), i);
  EXPECT_TRUE(host.alerts().Take().empty());
  EXPECT_EQ(table().register_job(task(), 5, nullptr), 199);
  ASSERT_EQ(host.alerts().Take().size(), 1u);
  EXPECT_EQ(table().register_job(task(), 5, nullptr), -1);
  EXPECT_TRUE(host.alerts().Take().empty());
  table().reset_job_flags();
  EXPECT_EQ(table().running_count(), 0);
  const std::string text = "x^2";
  counted_task* t = task();
  EXPECT_EQ(table().register_text_job(t, 7, &text, nullptr), 0);
  std::string out;
  EXPECT_TRUE(table().job_text(t, out));
  EXPECT_EQ(out, "x^2");
  table().release_all_jobs();
  for (const auto& x : tasks) EXPECT_LE(x->refs, 1);
  EXPECT_EQ(tasks[1]->refs, 0);
}

}  // namespace
}  // namespace vq::test
