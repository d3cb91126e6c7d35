#pragma once
// Shared set-up of the native text tests: a recording notifier, a fixed clock
// for "\DATE", fresh user settings and run state, and small text builders.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/base/vq_error.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "platform/recording_notifier.h"

class NativeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads a whole text at level 0; null when refused.
  ceq_ptr read(std::string_view text);

  vq::platform::recording_notifier* notes = nullptr;
};

// A whole text: information block with the version, a setting block holding
// `settings` and a content block holding `content`.
std::string native_text(std::string_view content, std::string_view settings = "",
                        std::string_view version = "5, 7, 0");

// Runs fn and returns the vq_error code it threw, or 0.
template <class F>
uint32_t error_code_of(F&& fn) {
  try {
    fn();
  } catch (const vq_error& e) {
    return e.code();
  }
  return 0;
}
