#pragma once
// Shared set-up of the importer tests: the fake services of the engine tests
// and a fresh TeX reader.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The content text the TeX importer writes for `tex`, or "<fails>".
  static std::string tex(std::string_view tex);
};
