// The editor's side of the host link against arrivals played without a socket:
// payloads in any split, and names longer than the window keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/core/hostlink/host_link_exchange.h"
#include "core/armour/armoured_text.h"
#include "core/base/input_refusal.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_host_link_document.h"
#include "tests/support/fake_services.h"
#include "tests/support/scripted_host_link_connection.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

namespace hl = host_link;

// Plays the host's messages from a list, one string for each arrival, so a test decides exactly
// where the bytes are split. The fake services are installed and reset around each test, and each
// test has its own doc, which records what the exchange asks of the window.
class HostLinkArrivalsTest : public ::testing::Test {
 protected:
  void SetUp() override { install_fake_services(); }
  void TearDown() override { reset_fake_services(); }

  // The opening that the tests here share: the identity query, then the document name in two
  // messages. A request such as VQ_R_NEW_EQUATION has to follow before the exchange ends in
  // editing.
  static std::vector<std::string> handshake(const std::string& name = "Report.indd") {
    return {"VQ_Q_IdCc2018", "VQ_I_DOCNAME", name};
  }
  fake_host_link_document doc;
};

// The last piece holds the remainder: 10 bytes by 7 give 7 and 3. A size of 0 would never advance,
// so it must be at least 1.
std::vector<std::string> pieces(const std::string& bytes, std::size_t size) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < bytes.size(); at += size) out.push_back(bytes.substr(at, size));
  return out;
}

// Splits the payload into single bytes, sevens, all but the last byte and then that byte, and one
// whole arrival. The length announced beforehand tells the exchange when the payload is complete.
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
    // The same doc serves each split, so the text of the round before must not pass for this
    // one's.
    doc.loaded.clear();
    EXPECT_EQ(run_host_link_exchange(c, doc), exchange_outcome::editing);
    EXPECT_EQ(doc.loaded, native);
    // Nothing may be left unread, or part of the payload was not taken.
    EXPECT_TRUE(c.drained());
  }
}

TEST_F(HostLinkArrivalsTest, LongNamesAreCutBetweenCharacters) {
  std::string accents;
  // Each letter is two bytes in UTF-8, so a cut at an odd place would split one.
  for (int i = 0; i < 600; ++i) accents += "\xC3\xA9";
  std::vector<std::string> arrivals = handshake("a" + accents);
  // A swatch is three messages: the keyword, its name and 56 bytes of colour, which are seven
  // doubles of eight bytes.
  for (const std::string& part : {std::string("VQ_I_SWATCH"), accents, std::string(56, '\0')})
    arrivals.push_back(part);
  arrivals.push_back("VQ_R_NEW_EQUATION");
  scripted_host_link_connection c(arrivals);
  ASSERT_EQ(run_host_link_exchange(c, doc), exchange_outcome::editing);
  // The longest whole-character prefixes of 1023 and 63 bytes.
  const std::string title = std::string(hl::title_prefix) + "a" + accents.substr(0, 1006);
  // With the 15 bytes of "From InDesign: " the title comes to 15 + 1 + 1006 = 1022; one more
  // letter would make 1024. The name fills the room, so no number such as "-1" follows it.
  EXPECT_EQ(doc.title.size(), title.size());
  EXPECT_TRUE(doc.title == title);
  ASSERT_EQ(doc.swatches.size(), 1u);
  // 31 letters make 62 bytes, and a 32nd would pass 63.
  EXPECT_EQ(doc.swatches[0].name.size(), 62u);
  EXPECT_TRUE(doc.swatches[0].name == accents.substr(0, 62));
}

TEST_F(HostLinkArrivalsTest, TheExchangeTakesOneMessageAStepAndNeverWaits) {
  std::vector<std::string> arrivals = handshake();
  arrivals.push_back("VQ_R_NEW_EQUATION");
  scripted_host_link_connection c(arrivals);
  host_link_exchange exchange(c, doc);
  // Four arrivals, four calls: the exchange must still be running before each one, and the count
  // shows that a call never takes two.
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    ASSERT_TRUE(exchange.running()) << i;
    exchange.on_readable();
    EXPECT_EQ(c.received.size(), i + 1);
  }
  EXPECT_EQ(exchange.outcome(), exchange_outcome::editing);
  EXPECT_EQ(c.waits, 0);  // the window's loop does the waiting
  EXPECT_EQ(doc.title, "From InDesign: Report.indd-1");
}

TEST_F(HostLinkArrivalsTest, SilencePastTheDeadlineTakesTheErrorPathButAHeldWindowsTimeDoesNotCount) {
  exchange_limits limits;
  limits.wait = std::chrono::milliseconds(200);
  scripted_host_link_connection c(handshake());
  host_link_exchange exchange(c, doc, limits);
  exchange.on_readable();
  // Read after the step that set the deadline, so the deadline cannot lie more than one wait
  // beyond it.
  const auto now = std::chrono::steady_clock::now();
  EXPECT_LE(exchange.deadline(), now + limits.wait);
  // A modal box was up for ten seconds: the peer's time starts again after it.
  exchange.pause_clock(std::chrono::seconds(10));
  // Nine seconds instead of ten leaves slack for a slow machine.
  EXPECT_GT(exchange.deadline(), now + std::chrono::seconds(9));
  // Called directly, so the test need not sleep until the deadline.
  exchange.on_timeout();
  EXPECT_EQ(exchange.outcome(), exchange_outcome::failed);
  EXPECT_EQ(doc.messages, std::vector<std::string>{std::string(hl::not_understood)});
  EXPECT_EQ(doc.closed, 1);
  EXPECT_FALSE(c.is_open());
}

// A window that reads its payload as the editor does.
class reading_document : public fake_host_link_document {
 public:
  // Parses into a throwaway editor, so a refusal by the real reader comes back as a failed load.
  bool load_native_text(const std::string& native) override {
    ceqn_editor into;
    return read_native_document(into, native);
  }
};

TEST_F(HostLinkArrivalsTest, APayloadPastTheNodeBudgetIsRefusedByName) {
  // A request of a few kilobytes whose equation unpacks to a million letters.
  std::string native = read_file(data_dir() / "native" / "compact.vqf");
  // The fixture must contain \C(k): if find came back empty-handed, replace would throw. Its 5
  // characters give way to a run of a million letters.
  native.replace(native.find("\\C(k)"), 5, "\\C(" + std::string(1000000, 'x') + ")");
  std::string digits;
  ASSERT_TRUE(pack_native_text(native, digits));
  // Repeated letters pack small. A longer payload could be turned away for its length, and the
  // node budget would go untested.
  ASSERT_LE(digits.size(), static_cast<std::size_t>(hl::k_max_payload));
  std::vector<std::string> arrivals = handshake();
  arrivals.push_back("VQ_R_EDIT_EQUATION");
  arrivals.push_back(std::to_string(digits.size()));
  arrivals.push_back(digits);
  scripted_host_link_connection c(arrivals);
  reading_document window;
  EXPECT_EQ(run_host_link_exchange(c, window), exchange_outcome::failed);
  ASSERT_EQ(window.messages.size(), 1u);
  // The usual message comes first, then a blank line and the reader's own reason.
  EXPECT_EQ(window.messages[0],
            std::string(hl::not_understood) + "\n\n" + input_refusal_message(input_refusal::too_large));
}

}  // namespace
}  // namespace vq::test
