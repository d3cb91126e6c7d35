/*
 * Exercises profile settings at three levels: the text form of profile_data, the two stores behind
 * profile_store, and the process-wide accessor that hands one of them out. The ProfileData tests
 * stay in memory, sending settings through to_ini and from_ini and checking how many lines could
 * not be read. The IniProfile tests go from key path to file on disk; where persistence matters
 * they read back through a fresh ini_profile_store, so the answer cannot come from the writer's
 * own memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <tuple>
#include <vector>

#include "platform/ini_profile_store.h"
#include "platform/memory_profile_store.h"
#include "platform/paths.h"
#include "tests/support/test_env.h"

namespace vq::platform {
namespace {

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_text(const std::filesystem::path& p, std::string_view text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Each test gets key paths of its own below the sandbox's configuration folder.
class IniProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    key_ = std::string("Velmorant Test\\") + info->name() + "\\v8";
  }
  std::filesystem::path file() const { return ini_profile_store::file_for(key_, "VelmorantPro"); }
  std::string key_;
};

TEST(ProfileData, IniRoundTripKeepsAnyBytes) {
  profile_data data;
  // The explicit length 8 keeps the bytes after the NUL, which a plain literal would cut off. Each
  // entry serves as section, key and value, except the empty one, which is used only as a value.
  const std::string awkward[] = {"plain", "a=b", "[x]", "; not a comment", "#x", "back\\slash",
                                 "line\nbreak\r", std::string("nul\0byte", 8), "\x01\x7F", ""};
  int i = 0;
  for (const auto& text : awkward) {
    data.set(text.empty() ? "s" : text, "k" + std::to_string(i), text);
    // The counter moves on only here, so the k key and the v value of one entry share a number.
    // The checking loop does the same inside EXPECT_EQ, which evaluates its arguments once.
    data.set("S", text.empty() ? "empty" : text, "v" + std::to_string(i++));
  }
  // Starts at a wrong value, so the zero below proves that from_ini stores a count even when no
  // line is bad.
  std::size_t bad = 99;
  const profile_data back = profile_data::from_ini(data.to_ini(), &bad);
  EXPECT_EQ(bad, 0u);
  i = 0;
  for (const auto& text : awkward) {
    EXPECT_EQ(back.get(text.empty() ? "s" : text, "k" + std::to_string(i)), text);
    EXPECT_EQ(back.get("S", text.empty() ? "empty" : text), "v" + std::to_string(i++));
  }
}

TEST(ProfileData, RandomContentRoundTrips) {
  std::mt19937 rng(20261212);
  auto random_text = [&rng](bool allow_empty) {
    // Names get 1 to 12 bytes and values 0 to 11, since only values may be empty here.
    std::string text(rng() % 12 + (allow_empty ? 0 : 1), ' ');
    for (char& c : text) c = char(rng() % 256);
    return text;
  };
  for (int round = 0; round < 200; ++round) {
    profile_data data;
    std::vector<std::tuple<std::string, std::string, std::string>> written;
    for (int i = 0; i < 8; ++i) {
      written.emplace_back(random_text(false), random_text(false), random_text(true));
      const auto& [section, key, value] = written.back();
      data.set(section, key, value);
    }
    std::size_t bad = 0;
    const profile_data back = profile_data::from_ini(data.to_ini(), &bad);
    ASSERT_EQ(bad, 0u);
    EXPECT_EQ(back.to_ini(), data.to_ini());
    for (const auto& [section, key, value] : written) {
      // Compared with data and not with the written value: random names can coincide, and then a
      // later value has replaced the earlier one.
      EXPECT_EQ(back.get(section, key), data.get(section, key));
    }
  }
}

TEST(ProfileData, HandEditedSpacingIsAccepted) {
  const profile_data data = profile_data::from_ini("[ VQSetting ]\n  valign = 1 \n\tWestern\t=0\n");
  EXPECT_EQ(data.get("VQSetting", "valign"), "1");
  EXPECT_EQ(data.get("VQSetting", "Western"), "0");
  profile_data spaced;
  // Outer spaces that belong to a name or value must survive, although loose spacing like that
  // above is trimmed. The text from to_ini therefore has to let from_ini tell the two apart.
  spaced.set(" s ", " k ", "  two spaces  ");
  EXPECT_EQ(profile_data::from_ini(spaced.to_ini()).get(" s ", " k "), "  two spaces  ");
}

TEST(ProfileData, NamesMatchWithoutCase) {
  profile_data data;
  data.set("VQSetting", "Western", "1");
  // Replaces the value set above: the later value wins, while the first spelling of section and
  // key stays in the text.
  data.set("vqsetting", "WESTERN", "0");
  EXPECT_EQ(data.get("VQSETTING", "western"), "0");
  EXPECT_EQ(data.to_ini(), "[VQSetting]\nWestern=0\n\n");
}

TEST(ProfileData, DamagedTextKeepsWhatCanBeRead) {
  std::size_t bad = 0;
  // The carriage return after x=1 is not part of the value, and z is read without a line end. The
  // broken header also ends section A, so y is dropped and not added to A.
  const profile_data data = profile_data::from_ini(
      "orphan=1\n[A]\nx=1\r\ngarbage line\n[broken\ny=2\n[B]\n\xFF\xFE=\x01\nz=3", &bad);
  EXPECT_EQ(bad, 4u);  // orphan, garbage, the broken header and the y under it
  EXPECT_EQ(data.get("A", "x"), "1");
  EXPECT_EQ(data.get("A", "y"), std::nullopt);
  EXPECT_EQ(data.get("B", "\xFF\xFE"), "\x01");
  EXPECT_EQ(data.get("B", "z"), "3");
}

TEST(MemoryProfile, IntsStringsAndDefaults) {
  memory_profile_store store;
  EXPECT_EQ(store.get_int("S", "n", 7), 7);
  EXPECT_EQ(store.get_string("S", "t", "def"), "def");
  EXPECT_TRUE(store.write_int("S", "n", -12));
  EXPECT_TRUE(store.write_string("S", "t", "text"));
  EXPECT_TRUE(store.write_string("S", "bad", "12abc"));
  EXPECT_EQ(store.get_int("S", "n", 7), -12);
  EXPECT_EQ(store.get_string("S", "n", ""), "-12");
  EXPECT_EQ(store.get_string("S", "t", "def"), "text");
  EXPECT_EQ(store.get_int("S", "bad", 5), 5);  // not a number: the default
  store.set_read_only(true);
  EXPECT_FALSE(store.write_int("S", "n", 1));
  EXPECT_EQ(store.get_int("S", "n", 7), -12);
}

TEST_F(IniProfile, KeyPathBecomesFolders) {
  EXPECT_EQ(ini_profile_store::file_for("Velmorant Equation Editor\\SDI\\v8", "VelmorantPro"),
            config_dir() / "Velmorant Equation Editor" / "SDI" / "v8" / "VelmorantPro.ini");
  // Guards the other tests: the stores must write inside the sandbox and not among the user's real
  // settings.
  EXPECT_TRUE(config_dir().string().starts_with(vq::test::sandbox_dir().string()));
  // Two backslashes in a row or one at the end leave an empty component, dots would step through
  // the folder tree, and a slash is not accepted in a key path. An empty result is the refusal.
  for (const char* bad : {"", "a\\\\b", "..\\x", "a\\.", "a/b", "a\\"}) {
    EXPECT_TRUE(ini_profile_store::file_for(bad, "VelmorantPro").empty()) << bad;
  }
  EXPECT_TRUE(ini_profile_store::file_for("a", "..").empty());
}

TEST_F(IniProfile, WritesPersistAcrossInstances) {
  {
    ini_profile_store store(key_);
    EXPECT_EQ(store.get_int("VQSetting", "valign", 2), 2);
    EXPECT_TRUE(store.write_int("VQSetting", "valign", 1));
    EXPECT_TRUE(store.write_string("ImpExpOptions", "DefaultPathStyleSet", "/data/style sets"));
  }
  ini_profile_store again(key_);
  EXPECT_EQ(again.get_int("vqsetting", "VALIGN", 2), 1);
  EXPECT_EQ(again.get_string("ImpExpOptions", "DefaultPathStyleSet", ""), "/data/style sets");
  EXPECT_EQ(read_text(file()),
            "[VQSetting]\nvalign=1\n\n[ImpExpOptions]\nDefaultPathStyleSet=/data/style sets\n\n");
  // No temporary file is left beside it.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(file().parent_path())) {
    ++entries;
    EXPECT_TRUE(e.path() == file() || e.path().extension() == ".lock") << e.path();
  }
  EXPECT_EQ(entries, 2);
}

TEST_F(IniProfile, WriteKeepsWhatAnotherInstanceWrote) {
  ini_profile_store first(key_);
  // Both stores exist before either writes, so the second write must merge with what is on disk by
  // then. Writing out only its own settings would lose a.
  ini_profile_store second(key_);
  EXPECT_TRUE(first.write_int("S", "a", 1));
  EXPECT_TRUE(second.write_int("S", "b", 2));
  ini_profile_store third(key_);
  EXPECT_EQ(third.get_int("S", "a", 0), 1);
  EXPECT_EQ(third.get_int("S", "b", 0), 2);
}

TEST_F(IniProfile, DamagedFileIsReadAndKeptBeforeReplacing) {
  const std::string damaged = "[VQSetting]\nWestern=0\n\x01\x02 binary junk\n[unclosed\n";
  write_text(file(), damaged);
  ini_profile_store store(key_);
  EXPECT_EQ(store.get_int("VQSetting", "Western", 1), 0);
  // A write replaces the whole file, so the exact old bytes must be kept under .damaged, while
  // Western, which could still be read, is carried into the new file.
  EXPECT_TRUE(store.write_int("VQSetting", "ralign", 1));
  EXPECT_EQ(read_text(file().string() + ".damaged"), damaged);
  ini_profile_store again(key_);
  EXPECT_EQ(again.get_int("VQSetting", "Western", 1), 0);
  EXPECT_EQ(again.get_int("VQSetting", "ralign", 0), 1);
}

TEST_F(IniProfile, UnreadableProfileIsNeverOverwritten) {
  // A folder where the file should be: nothing to read, and writing must fail.
  std::filesystem::create_directories(file());
  ini_profile_store store(key_);
  EXPECT_EQ(store.get_int("S", "k", 3), 3);
  // Treating an unreadable profile as an empty one would let this write replace it with a single
  // setting, so it has to fail.
  EXPECT_FALSE(store.write_int("S", "k", 4));
  EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(IniProfile, EmptyKeyPathStoresNothing) {
  ini_profile_store store("");
  EXPECT_TRUE(store.file().empty());
  EXPECT_FALSE(store.write_int("S", "k", 1));
  EXPECT_EQ(store.get_int("S", "k", 9), 9);
}

TEST(ProfileAccessor, InstallAndReset) {
  auto* mem = new memory_profile_store;
  // Ownership passes to the accessor here; mem is only compared after this, and no longer once
  // reset_profile has run.
  EXPECT_EQ(&set_profile(std::unique_ptr<profile_store>(mem)), mem);
  EXPECT_EQ(&get_profile(), mem);
  reset_profile();
  auto* file_store = dynamic_cast<ini_profile_store*>(&get_profile());
  ASSERT_NE(file_store, nullptr);
  EXPECT_EQ(file_store->file(), ini_profile_store::file_for(k_profile_key_normal, "VelmorantPro"));
  reset_profile();
}

}  // namespace
}  // namespace vq::platform
