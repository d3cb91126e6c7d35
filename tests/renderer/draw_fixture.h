#pragma once
// Renderer tests on the fake font back-end at zoom 100 % with a hand-placed
// tree (device units, boxes relative to the parent box):
//
//   root box (0,0,100,40), baseline 30
//     'a'       (0,0,10,40)
//     template  (10,0,60,40), subtype 10
//       slot box  (5,5,45,35)
//         'b'       (0,0,10,30)
//     'c'       (60,0,70,40)
//
// Every extent equals its box placed at (0, 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/recording_dc.h"

class ceq;

namespace vq::test {

class draw_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Text records as "x y 'c'" with the device position (viewport applied).
  static std::vector<std::string> texts(const platform::recording_dc& dc);
  static bool has(const std::vector<std::string>& calls, const std::string& prefix);
  static int count(const std::vector<std::string>& calls, const std::string& prefix);
  static ceq* add_node(ceq* parent, ceq* node, myrect box);

  ceqn_editor doc;
  ceq* root = nullptr;
  ceq* a = nullptr;
  ceq* templ = nullptr;
  ceq* slot = nullptr;
  ceq* b = nullptr;
  ceq* c = nullptr;
};

}  // namespace vq::test
