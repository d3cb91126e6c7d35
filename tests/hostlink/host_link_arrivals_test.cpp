// The editor's side of the host link against arrivals played without a socket:
// payloads in any split, and names longer than the window keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/hostlink/host_link_exchange.h"
#include "core/armour/armoured_text.h"
#include "tests/support/fake_host_link_document.h"
#include "tests/support/fake_services.h"
#include "tests/support/scripted_host_link_connection.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

namespace hl = host_link;

class HostLinkArrivalsTest : public ::testing::Test {
 protected:
  void SetUp() override { install_fake_services(); }
  void TearDown() override { reset_fake_services(); }

  static std::vector<std::string> handshake(const std::string& name = "Report.indd") {
    return {"VQ_Q_IdCc2018", "VQ_I_DOCNAME", name};
  }
  fake_host_link_document doc;
};

std::vector<std::string> pieces(const std::string& bytes, std::size_t size) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < bytes.size(); at += size) out.push_back(bytes.substr(at, size));
  return out;
}

TEST_F(HostLinkArrivalsTest, APayloadInAnySplitLoadsWhole) {
  const std::string native = read_file(data_dir() / "native" / "compact.vqf");
  std::string digits;
  ASSERT_TRUE(pack_native_text(native, digits));
  for (const std::size_t size : {std::size_t{1}, std::size_t{7}, digits.size() - 1, digits.size()}) {
    SCOPED_TRACE(size);
    std::vector<std::string> arrivals = handshake();
    arrivals.push_back("VQ_R_EDIT_EQUATION");
    arrivals.push_back(std::to_string(digits.size()));
    for (std::string& p : pieces(digits, size)) arrivals.push_back(std::move(p));
    scripted_host_link_connection c(arrivals);
    doc.loaded.clear();
    EXPECT_EQ(run_host_link_exchange(c, doc), exchange_outcome::editing);
    EXPECT_EQ(doc.loaded, native);
    EXPECT_TRUE(c.drained());
  }
}

TEST_F(HostLinkArrivalsTest, LongNamesAreCutBetweenCharacters) {
  std::string accents;
  for (int i = 0; i < 600; ++i) accents += "\xC3\xA9";
  std::vector<std::string> arrivals = handshake("a" + accents);
  for (const std::string& part : {std::string("VQ_I_SWATCH"), accents, std::string(56, '\0')})
    arrivals.push_back(part);
  arrivals.push_back("VQ_R_NEW_EQUATION");
  scripted_host_link_connection c(arrivals);
  ASSERT_EQ(run_host_link_exchange(c, doc), exchange_outcome::editing);
  // The longest whole-character prefixes of 1023 and 63 bytes.
  const std::string title = std::string(hl::title_prefix) + "a" + accents.substr(0, 1006);
  EXPECT_EQ(doc.title.size(), title.size());
  EXPECT_TRUE(doc.title == title);
  ASSERT_EQ(doc.swatches.size(), 1u);
  EXPECT_EQ(doc.swatches[0].name.size(), 62u);
  EXPECT_TRUE(doc.swatches[0].name == accents.substr(0, 62));
}

}  // namespace
}  // namespace vq::test
