// The user's locale under the Windows names of the converter's font tables.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/locale_name.h"

namespace {

// The "jam" row shows that beginning with "ja" is not enough: the name comes back unchanged, while
// "ja" alone and "ja_JP" are mapped. Encoding and modifier make no difference, so
// "ja_JP.eucJP@euro" still gives code page 932.
TEST(LocaleName, JapaneseAndKoreanTakeTheirWindowsNames) {
  using vq::platform::windows_locale_name;
  const struct {
    const char* name;
    const char* windows;
  } cases[] = {
      {"ja_JP.UTF-8", "Japanese_Japan.932"}, {"ja_JP", "Japanese_Japan.932"}, {"ja", "Japanese_Japan.932"},
      {"ja_JP.eucJP@euro", "Japanese_Japan.932"}, {"ko_KR.UTF-8", "Korean_Korea.949"},
      {"Japanese_Japan.932", "Japanese_Japan.932"},  // already a Windows name
      {"en_US.UTF-8", "en_US.UTF-8"}, {"jam", "jam"}, {"C", "C"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(windows_locale_name(c.name), c.windows) << c.name;
}

TEST(LocaleName, TheEnvironmentDecidesInItsOrder) {
  const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")};
  std::string kept[3];
  // The values are copied because setenv and unsetenv may invalidate what getenv returned. After
  // this line the saved pointers serve only to tell an unset variable from an empty one.
  for (int i = 0; i < 3; ++i) kept[i] = saved[i] != nullptr ? saved[i] : "";
  unsetenv("LC_ALL");
  setenv("LC_CTYPE", "ko_KR.UTF-8", 1);
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(vq::platform::system_locale_name(), "Korean_Korea.949");
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(vq::platform::system_locale_name(), "Japanese_Japan.932");
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
  EXPECT_EQ(vq::platform::system_locale_name(), "C");
  const char* names[3] = {"LC_ALL", "LC_CTYPE", "LANG"};
  for (int i = 0; i < 3; ++i) {
    // A variable that was unset at the start stays unset, as the lines above left it.
    if (saved[i] != nullptr) setenv(names[i], kept[i].c_str(), 1);
  }
}

}  // namespace
