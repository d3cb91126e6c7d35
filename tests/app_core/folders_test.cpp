// The user-data folder tree and the MathML DTD file.
#include <cstdlib>
#include <filesystem>

#include "core/services/user_data_folders.h"
#include "platform/paths.h"
#include "platform/resources/embedded_resources.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;

// Points the Documents folder somewhere else for one test.
class documents_at {
 public:
  // The old value is copied into a string at once, because the pointer from getenv may not outlive
  // the setenv that follows. A variable that was not set is remembered as empty.
  explicit documents_at(const fs::path& p) {
    const char* old = std::getenv("XDG_DOCUMENTS_DIR");
    old_ = old != nullptr ? old : "";
    ::setenv("XDG_DOCUMENTS_DIR", p.c_str(), 1);
  }
  // Runs when the test's scope ends, also when an ASSERT leaves it early.
  ~documents_at() { ::setenv("XDG_DOCUMENTS_DIR", old_.c_str(), 1); }

 private:
  std::string old_;
};

using Folders = AppCoreTest;

TEST_F(Folders, LevelsAreCreatedOnFirstUseAndReused) {
  documents_at docs(file("Documents"));
  // The test makes the Documents folder itself; the three levels below it are left to the first
  // call.
  fs::create_directories(file("Documents"));
  const fs::path user = get_user_data_folder();
  EXPECT_EQ(user, file("Documents") / "Velmorant Equation Editor" / "VelmorantPro" /
                      "Velmorant User Data v7");
  EXPECT_TRUE(fs::is_directory(user));
  EXPECT_EQ(get_user_data_folder(), user);
  struct row {
    fs::path (*get)();
    const char* name;
  };
  const row rows[] = {{get_style_sets_folder, "StyleSets"}, {get_color_folder, "Color"},
                      {get_temporary_folder, "Temporary"}, {get_auto_recovery_folder, "AutoRecovery"}};
  for (const row& r : rows) {
    // The getter has to run before the directory check, since the call is what creates the folder.
    EXPECT_EQ(r.get(), user / r.name);
    EXPECT_TRUE(fs::is_directory(user / r.name));
  }
  // A clips sub-folder needs the clips folder first.
  EXPECT_TRUE(get_clips_folder("Greek").empty());
  EXPECT_EQ(get_clips_folder(), user / "Clips");
  EXPECT_EQ(get_clips_folder("Greek"), user / "Clips" / "Greek");
  get_clips_folder("Arrows");
  // Arrows was created after Greek but is listed first, so the list comes in name order and not in
  // order of creation.
  EXPECT_EQ(list_clip_folders(), (std::vector<std::string>{"Arrows", "Greek"}));
  EXPECT_TRUE(notes->entries().empty());
}

TEST_F(Folders, ACreationFailureIsShownOncePerRun) {
  // A plain file stands where the Documents folder should be, so no folder can be created beneath
  // it.
  spit(file("not a folder"), "x");
  documents_at docs(file("not a folder"));
  EXPECT_TRUE(get_user_data_folder().empty());
  // This call fails for the same reason but adds no message, which leaves the single entry checked
  // next.
  EXPECT_TRUE(get_auto_recovery_folder().empty());
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "Can not create [Velmorant User Data v7] folder! \nPlease make sure that you have the "
            "right privilege to create a folder in the current location.");
}

TEST_F(Folders, TheDtdIsWrittenOnceAndNeverOverwritten) {
  documents_at docs(file("Documents"));
  fs::create_directories(file("Documents"));
  const auto resource = vq::platform::find_resource("dtd/mathml.dtd");
  const fs::path dtd = get_mathml_dtd_path();
  // The DTD may or may not be built in as a resource. With it, the file must match it byte for
  // byte; without it, the path is empty.
  if (resource) {
    ASSERT_EQ(dtd, get_user_data_folder() / "MATHML.DTD");
    EXPECT_EQ(slurp(dtd), std::string(reinterpret_cast<const char*>(resource->data()),
                                      resource->size()));
  } else {
    EXPECT_TRUE(dtd.empty());
  }
  // A file that exists is used as it is, whatever it holds.
  spit(get_user_data_folder() / "MATHML.DTD", "<!-- the user's own -->");
  // Holds in both cases above: once the file exists its path is returned, even when there is no
  // resource to write it from.
  EXPECT_EQ(get_mathml_dtd_path(), get_user_data_folder() / "MATHML.DTD");
  EXPECT_EQ(slurp(get_user_data_folder() / "MATHML.DTD"), "<!-- the user's own -->");
}

}  // namespace
