#include "app/CMathInputPanel.h"

#include <gtest/gtest.h>

#include "tests/app/recording_editor.h"
#include "tests/support/fake_services.h"

namespace {

TEST(MathInputPanel, MissingPanelIsReported) {
  auto* notes = vq::test::install_fake_services();
  CMathInputPanel panel([] { return static_cast<editor_port*>(nullptr); });
  EXPECT_FALSE(panel.available());
  panel.Show();
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Math Input Panel is not available on this computer.");
  EXPECT_FALSE(panel.IsVisible());
  vq::test::reset_fake_services();
}

TEST(MathInputPanel, InsertEventGoesToTheActiveDocument) {
  vq::test::install_fake_services();
  vq::test::recording_editor editor;
  editor_port* active = nullptr;
  CMathInputPanel panel([&] { return active; }, true);
  panel.Show();
  EXPECT_TRUE(panel.IsVisible());
  // Without a document the event changes nothing and leaves the panel as it was.
  EXPECT_FALSE(panel.on_insert("<math><mi>x</mi></math>"));
  EXPECT_TRUE(panel.IsVisible());
  EXPECT_TRUE(editor.calls.empty());
  active = &editor;
  EXPECT_TRUE(panel.on_insert("<math><mi>x</mi></math>"));
  EXPECT_EQ(editor.calls, (std::vector<std::string>{"insert_mathml(<math><mi>x</mi></math>)"}));
  EXPECT_TRUE(panel.IsVisible());  // shown again after the insertion
  panel.on_close();
  EXPECT_FALSE(panel.IsVisible());
  panel.Show();  // no new panel is made: the same one shows
  EXPECT_TRUE(panel.IsVisible());
  vq::test::reset_fake_services();
}

}  // namespace
