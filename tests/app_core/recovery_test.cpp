// Recovery backups: written only while on and due, never torn, named apart, removed on
// close; start-up recovery takes only dead processes' backups, deletes after loading.
#include <filesystem>

#include "app/core/context/app_context.h"
#include "app/core/document/recovery_backup.h"
#include "app/core/io/native_formats.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;
using vq::test::sample_native;

// Runs document backups and start-up recovery against a real folder, with a clock the tests move
// by hand, and judges them by the file names and bytes found there. An edit marked as pending goes
// through write_if_due into a file named by second and counter, with a lock file beside it.
// Recovery goes the other way: it lists the backups on which no lock is held, opens them in new
// windows and deletes them. The tests share the clock and the folder, which SetUp prepares before
// a document is made.
class Recovery : public AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    // The fake font service has none of the faces, so the check is off while equations load.
    get_user_settings().CheckMissingFont = 0;
    profile->write_int("VQSetting", "CheckAutoRecover2", 1);
    // Reads the member at each call, so a test moves time just by changing it.
    get_app_context().seconds_now = [this] { return now; };
    folder = get_auto_recovery_folder();
    // Stops here if there is no folder, before the loop below removes anything.
    ASSERT_FALSE(folder.empty());
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  }
  // A document with an edit waiting for its backup.
  CVelmorantDoc& changed_document(std::string_view letters = "ab") {
    CVelmorantDoc& doc = new_document();
    EXPECT_EQ(doc.LoadFromNativeText(sample_native(letters)), 1);
    // Stands in for a user's edit; a backup that is written sets it back to 0.
    doc.autosave_pending = 1;
    return doc;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    // A directory is read in no fixed order, so the names are sorted before tests compare whole
    // lists. Lock files are in the list too.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::int64_t now = 1700000000;
  fs::path folder;
};

TEST_F(Recovery, OffWhileTheSettingIsZero) {
  profile->write_int("VQSetting", "CheckAutoRecover2", 0);
  CVelmorantDoc& doc = changed_document();
  EXPECT_FALSE(doc.GetRecoveryBackup().is_on());
  EXPECT_FALSE(doc.GetRecoveryBackup().write_if_due());
  EXPECT_TRUE(names().empty());
}

TEST_F(Recovery, TwoDocumentsInOneSecondGetTheirOwnNames) {
  CVelmorantDoc& a = changed_document("a");
  CVelmorantDoc& b = changed_document("b");
  ASSERT_TRUE(a.GetRecoveryBackup().write_if_due());
  ASSERT_TRUE(b.GetRecoveryBackup().write_if_due());
  EXPECT_EQ(a.GetRecoveryBackup().path().filename(), "1700000000-1.vqf");
  // Counter 1 is taken in this second, so the second document gets 2.
  EXPECT_EQ(b.GetRecoveryBackup().path().filename(), "1700000000-2.vqf");
  EXPECT_EQ(slurp(a.GetRecoveryBackup().path()), native_of(a));
  EXPECT_EQ(slurp(b.GetRecoveryBackup().path()), native_of(b));
  EXPECT_EQ(a.autosave_pending, 0);
}

TEST_F(Recovery, WrittenAtMostEveryFifteenSecondsAndOnlyWhenChanged) {
  CVelmorantDoc& doc = changed_document("a");
  recovery_backup& backup = doc.GetRecoveryBackup();
  ASSERT_TRUE(backup.write_if_due());
  const std::string first = slurp(backup.path());

  ASSERT_EQ(doc.LoadFromNativeText(sample_native("b")), 1);
  doc.autosave_pending = 1;
  now += 14;
  // True does not mean that a file was written: 14 seconds after the first backup the old bytes
  // stay, and the edit stays pending for a later call.
  EXPECT_TRUE(backup.write_if_due());
  EXPECT_EQ(slurp(backup.path()), first);  // not yet due
  EXPECT_EQ(doc.autosave_pending, 1);
  // Now exactly 15 seconds after the first write, which already counts as due.
  now += 1;
  EXPECT_TRUE(backup.write_if_due());
  EXPECT_EQ(slurp(backup.path()), native_of(doc));
  EXPECT_EQ(doc.autosave_pending, 0);

  // Unchanged: never rewritten, however long it waits.
  fs::remove(backup.path());
  // With the file removed, any rewrite would show as its return.
  now += 1000;
  EXPECT_TRUE(backup.write_if_due());
  EXPECT_FALSE(fs::exists(backup.path()));
}

TEST_F(Recovery, RemovedOnCloseAndNoTemporaryFilesLeft) {
  CVelmorantDoc& doc = changed_document();
  ASSERT_TRUE(doc.GetRecoveryBackup().write_if_due());
  EXPECT_EQ(names(), (std::vector<std::string>{"1700000000-1.vqf", "1700000000-1.vqf.lock"}));
  doc.OnCloseDocument();
  EXPECT_TRUE(names().empty());
  EXPECT_FALSE(doc.GetRecoveryBackup().is_on());
}

TEST_F(Recovery, LiveBackupsAreNotTakenAndDeadOnesAreRecovered) {
  CVelmorantDoc& live = changed_document("live");
  ASSERT_TRUE(live.GetRecoveryBackup().write_if_due());
  // A backup left by a process that died: no lock held on it.
  spit(folder / "1600000000-1.vqf", sample_native("dead"));
  // A lock file that merely exists protects nothing; what counts is that a process holds it.
  spit(folder / "1600000000-1.vqf.lock", "");
  spit(folder / "1600000001-1.vqf", sample_native(""));  // an empty equation
  spit(folder / "1600000002-1.vqf", "torn \\INFORMATION{");  // unreadable

  const auto recoverable = list_recoverable_backups();
  // Listing does not look at content: the empty and the unreadable backup are counted with the
  // good one.
  ASSERT_EQ(recoverable.size(), 3u);  // the live one is not among them
  EXPECT_EQ(recoverable[0].filename(), "1600000000-1.vqf");

  const std::size_t windows = frame.owned.size();
  // Counts the equations opened, not the files handled, so the empty one adds nothing.
  EXPECT_EQ(recover_auto_saved_files(false), 1);
  ASSERT_EQ(frame.owned.size(), windows + 1);
  CVelmorantDoc& recovered = *frame.owned.back();
  EXPECT_EQ(recovered.GetTitle(), "Recovered Equation-1");
  // With no path, the document is not tied to the backup file, which is deleted after loading.
  EXPECT_EQ(recovered.GetPathName(), "");
  EXPECT_TRUE(recovered.IsModified());  // closing it asks to save
  EXPECT_NE(native_of(recovered).find("\\C(dead)"), std::string::npos);
  // Loaded and empty ones are gone; the unreadable one and the live one stay.
  EXPECT_EQ(names(), (std::vector<std::string>{"1600000002-1.vqf", "1700000000-1.vqf",
                                               "1700000000-1.vqf.lock"}));
  // Even when named directly, a backup whose lock is held is refused.
  EXPECT_FALSE(recover_backup(live.GetRecoveryBackup().path(), recovered));

  // With Shift held every recoverable backup is deleted unopened; the live one stays.
  EXPECT_EQ(recover_auto_saved_files(true), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"1700000000-1.vqf", "1700000000-1.vqf.lock"}));
}

TEST_F(Recovery, AtMostAHundredOldestFirstInTheOrderOfTheirNames) {
  // 105 backups of one second: the counters 1 to 105 (written in reverse).
  for (int n = 105; n >= 1; --n) {
    // Only counters 2 and 10 hold letters; the other 103 are empty equations, to be deleted
    // without a window.
    spit(folder / ("1600000000-" + std::to_string(n) + ".vqf"), sample_native(n == 2 ? "two" : n == 10 ? "ten" : ""));
  }
  spit(folder / "1599999999-7.vqf", sample_native("first"));
  const auto order = list_recoverable_backups();
  // The list itself is not cut at a hundred; the limit applies when recovering.
  ASSERT_EQ(order.size(), 106u);
  EXPECT_EQ(order[0].filename(), "1599999999-7.vqf");
  EXPECT_EQ(order[1].filename(), "1600000000-1.vqf");
  EXPECT_EQ(order[2].filename(), "1600000000-2.vqf");
  // Counters compare as numbers: as plain text, 10 would come before 2.
  EXPECT_EQ(order[10].filename(), "1600000000-10.vqf");

  const std::size_t windows = frame.owned.size();
  // The first hundred are the older file and counters 1 to 99: three open and 97 empty ones are
  // deleted.
  EXPECT_EQ(recover_auto_saved_files(false), 3);
  ASSERT_EQ(frame.owned.size(), windows + 3);
  EXPECT_NE(native_of(*frame.owned[windows]).find("\\C(first)"), std::string::npos);
  EXPECT_NE(native_of(*frame.owned[windows + 1]).find("\\C(two)"), std::string::npos);
  // Numbered by equations opened, so the empty backup handled before it leaves no gap.
  EXPECT_EQ(frame.owned[windows + 1]->GetTitle(), "Recovered Equation-2");
  EXPECT_NE(native_of(*frame.owned[windows + 2]).find("\\C(ten)"), std::string::npos);
  // The first 100 are handled; the last six wait for the next start.
  EXPECT_EQ(names(), (std::vector<std::string>{"1600000000-100.vqf", "1600000000-101.vqf", "1600000000-102.vqf",
                                               "1600000000-103.vqf", "1600000000-104.vqf", "1600000000-105.vqf"}));
}

TEST_F(Recovery, NativeFileIsEmpty) {
  bool empty = false;
  spit(file("e.vqf"), sample_native(""));
  EXPECT_TRUE(native_file_is_empty(file("e.vqf"), empty));
  EXPECT_TRUE(empty);
  spit(file("f.vqf"), sample_native("x"));
  EXPECT_TRUE(native_file_is_empty(file("f.vqf"), empty));
  EXPECT_FALSE(empty);
  // The result tells whether the file could be read. On failure the flag still turns true, so a
  // caller must check the result before acting on it.
  EXPECT_FALSE(native_file_is_empty(file("missing.vqf"), empty));
  EXPECT_TRUE(empty);
}

}  // namespace
