// Edit jobs end to end: the plug-in in the in-memory host against a scripted
// editor over loopback TCP.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

// Runs whole edit jobs against a script that plays the editor on a thread of its own. The script
// is set up first, perform(0x7D200) starts the job, run_jobs drives the host until the job has
// ended, and join waits for the script; after that the failures, alerts and files are compared.
// The exchange goes from identity and document name to the request, then the save notice, the EPS
// notice, the length and the bytes, and closes with a disconnect. Tests of waiting move the host's
// clock by hand instead of letting real time pass.
const char* const k_temp_folder = "Documents/Velmorant Equation Editor/Velmorant Plug-ins/EQ-temp.eqdb";

class EditJobTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
  }
  // A new-equation job (no text focus) against the script; the alerts it showed.
  std::vector<std::string> run_new_equation(scripted_editor::script s) {
    if (host.docs().Front() == nullptr) new_document("Report.indd");
    script_editor(std::move(s));
    perform(0x7D200);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns the alerts.
    EXPECT_TRUE(run_jobs());
    EXPECT_TRUE(editor->join());
    return alerts();
  }
  std::string temp_file(const std::string& name) { return (root / k_temp_folder / name).string(); }
};

TEST_F(EditJobTest, NewEquationWithoutTextFocusIsPlacedWhenTheEditorReturnsIt) {
  MemoryDocument* doc = new_document("Report.indd");
  const std::string eps = make_eps();
  std::string name_sent;
  // The script writes name_sent from its own thread. Capturing by reference works because
  // run_new_equation joins that thread before it returns, and the string is read after that.
  const auto shown = run_new_equation([&](editor_peer& p) {
    name_sent = answer_handshake(p);
    // The request is the last message before the plug-in waits for the user.
    p.expect("VQ_R_NEW_EQUATION");
    send_eps_result(p, eps, true, 3);
    p.expect_ok_then_disconnect();
  });
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(name_sent, "Report.indd");
  EXPECT_EQ(shown, std::vector<std::string>{});
  // An unsaved document's equations go to the temporary folder, with a default name.
  const std::string file = temp_file("EQ-0303-102030.eps");
  EXPECT_EQ(read_file(file), eps);
  ASSERT_EQ(doc->PlaceRecord().size(), 1u);
  EXPECT_EQ(doc->LinkedPath(doc->PlaceRecord()[0]), file);
  EXPECT_EQ(doc->LinkStateOf(doc->PlaceRecord()[0]), kLinkEmbedded);
}

TEST_F(EditJobTest, ANewEquationThatCannotBePlacedIsReported) {
  new_document("Report.indd");
  // Makes the host refuse this one command by name. The file is written before placing is tried,
  // which is why it is still there after the failure.
  host.commands().failing.insert("ImportForPlacing");
  const std::string eps = make_eps();
  const auto shown = run_new_equation([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    send_eps_result(p, eps);
    p.expect_ok_then_disconnect();
  });
  EXPECT_EQ(shown, std::vector<std::string>{translate("0x7D200kStrKeyErrImportEps")});
  // The equation is not lost: its file stays in the folder.
  EXPECT_EQ(read_file(temp_file("EQ-0303-102030.eps")), eps);
}

TEST_F(EditJobTest, BytesThatAreNoEpsAreNeitherWrittenNorPlaced) {
  MemoryDocument* doc = new_document("Report.indd");
  std::string garbage;
  // Gives 11, 48, 85 and so on. As 37 is odd, all 256 byte values occur, zero included, and the
  // start is no EPS signature. The exchange itself is correct, so the content alone is refused.
  for (int i = 0; i < 600; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
  const auto shown = run_new_equation([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    send_eps_result(p, garbage);
    p.expect_ok_then_disconnect();
  });
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(shown, std::vector<std::string>{translate("0x7D200kStrKeyErrImportEps")});
  EXPECT_TRUE(doc->PlaceRecord().empty());
  EXPECT_FALSE(fs::exists(temp_file("EQ-0303-102030.eps")));
}

TEST_F(EditJobTest, ColourQueriesAreAnsweredBetweenTheSaveAndTheEps) {
  std::vector<double> cmyk;
  const auto shown = run_new_equation([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    p.send("VQ_R_SAVE_AND_CLOSE");
    p.expect("OK");
    for (const double red : {1.0, 0.5}) {
      p.send("VQ_I_RGB");
      p.expect("OK");
      std::string rgb;
      for (const double v : {red, 0.0, 0.0}) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        // Each double goes out as eight bytes, lowest first, so a colour is 3 x 8 = 24 bytes.
        // Shifting fixes that order whatever the byte order of the machine.
        for (int i = 0; i < 8; ++i) rgb += static_cast<char>(bits >> (8 * i));
      }
      p.send(rgb);
      const std::string answer = p.receive_exact(32);
      // The answer is four doubles, 32 bytes. The bound keeps a short answer from being read past
      // its end; the missing values then show up in the comparison.
      for (std::size_t i = 0; i + 8 <= answer.size(); i += 8) {
        std::uint64_t bits = 0;
        // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended where char
        // is signed and set all the bits above it.
        for (int k = 0; k < 8; ++k) bits |= std::uint64_t(static_cast<unsigned char>(answer[i + k])) << (8 * k);
        cmyk.push_back(std::bit_cast<double>(bits));
      }
    }
    const std::string eps = make_eps();
    p.send("VQ_R_EPS");
    p.expect("OK");
    p.send(std::to_string(eps.size()));
    p.expect("OK");
    p.send(eps);
    p.expect_ok_then_disconnect();
  });
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(shown, std::vector<std::string>{});
  // Black is 1 minus the largest component, and the rest is scaled by what black leaves. Red 0.5
  // gives black 0.5, cyan (1 - 0.5 - 0.5) / 0.5 = 0, magenta and yellow (1 - 0 - 0.5) / 0.5 = 1.
  EXPECT_EQ(cmyk, (std::vector<double>{0, 1, 1, 0, 0, 1, 1, 0.5}));
}

TEST_F(EditJobTest, SaveKeepsTheJobOpenUntilTheEditorCloses) {
  const std::string first = make_eps({.baseline = "1.5"});
  const std::string second = make_eps({.baseline = "2.5"});
  bool no_ack_after_close = true;
  const auto shown = run_new_equation([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    send_eps_result(p, first, false);
    p.expect("OK");
    send_eps_result(p, second, false);
    p.expect("OK");
    p.send("VQ_R_CLOSE");
    // "VQ_R_CLOSE" is not acknowledged: the next message is the disconnect.
    no_ack_after_close = p.receive() == "VQ_R_DISCONNECT";
  });
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_TRUE(no_ack_after_close);
  EXPECT_EQ(shown, std::vector<std::string>{});
  // Both saves were written; the second name has the seconds raised by one.
  EXPECT_EQ(read_file(temp_file("EQ-0303-102030.eps")), first);
  EXPECT_EQ(read_file(temp_file("EQ-0303-102031.eps")), second);
}

TEST_F(EditJobTest, AnEpsLongerThanAnnouncedIsStoredUpToTheAnnouncedLength) {
  const std::string eps = make_eps();
  run_new_equation([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    announce_eps_result(p, eps.size());
    p.send(eps + "GARBAGE AFTER THE END");
    p.expect_ok_then_disconnect();
  });
  EXPECT_EQ(read_file(temp_file("EQ-0303-102030.eps")), eps);
}

// An editor on a busy machine may take its time between two pieces of the
// EPS: the job waits for the rest as it waits for everything but the identity.
TEST_F(EditJobTest, AnEpsWhoseRestComesLateIsWaitedFor) {
  new_document("Report.indd");
  const std::string eps = make_eps();
  // Shared by the script's thread and the test, hence atomic. The first tells the test that half
  // the EPS is out, the second holds the script back until the clock has moved.
  std::atomic<bool> first_piece_sent{false}, send_the_rest{false};
  script_editor([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    announce_eps_result(p, eps.size());
    p.send(eps.substr(0, eps.size() / 2));
    first_piece_sent = true;
    while (!send_the_rest) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    p.send(eps.substr(eps.size() / 2));
    p.expect_ok_then_disconnect();
  });
  perform(0x7D200);
  // The clock may move only after this point. During the identity query a jump of a minute would
  // run into the ten-second limit and end the job for another reason.
  ASSERT_TRUE(host.RunUntil([&] { return first_piece_sent.load(); }, std::chrono::seconds(60)));
  host.RunFor(std::chrono::milliseconds(200));
  host.clock().Advance(60000);
  host.RunFor(std::chrono::milliseconds(200));
  EXPECT_EQ(host.tasks().ActiveCount(), 1);  // still waiting a minute later
  // Has to come before run_jobs: the script sends the second half only then, and the job cannot
  // end without it.
  send_the_rest = true;
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  EXPECT_EQ(read_file(temp_file("EQ-0303-102030.eps")), eps);
}

// Peers that break the exchange: the job ends with its alert, sends the
// disconnect when it still can, and never hangs.
struct broken_peer {
  // Printed with a failure, since the generated test name holds just the index of the case.
  const char* name;
  std::function<void(editor_peer&)> script;
  const char* alert_key;  // null: no alert
};

class BrokenPeerTest : public EditJobTest, public ::testing::WithParamInterface<broken_peer> {};

TEST_P(BrokenPeerTest, EndsWithItsAlert) {
  const broken_peer& c = GetParam();
  const auto shown = run_new_equation(c.script);
  EXPECT_EQ(editor->failures(), std::vector<std::string>{}) << c.name;
  if (c.alert_key) {
    EXPECT_EQ(shown, std::vector<std::string>{translate(c.alert_key)}) << c.name;
  } else {
    EXPECT_EQ(shown, std::vector<std::string>{}) << c.name;
  }
  EXPECT_EQ(host.docs().Front()->PlaceRecord().size(), 0u) << c.name;
}

// Brings the script to the point where the plug-in waits for the user, from which most broken
// exchanges start.
void handshake_and_request(editor_peer& p) {
  answer_handshake(p);
  p.expect("VQ_R_NEW_EQUATION");
}

// The names come from the index because gtest wants them unique and made of letters, digits and
// underscores, which the descriptions with their spaces are not.
INSTANTIATE_TEST_SUITE_P(
    Peers, BrokenPeerTest,
    ::testing::Values(
        broken_peer{"identity one character longer",
                    [](editor_peer& p) {
                      p.expect("VQ_Q_IdCc2018");
                      // The identity is compared as a whole, not by its beginning. One extra
                      // character is a wrong version, and the disconnect comes before any document
                      // name is sent.
                      p.send("VQ20180");
                      p.expect("VQ_R_DISCONNECT");
                    },
                    "0x7D200kStrKeyErrVersion"},
        broken_peer{"closed by the editor after the document name",
                    [](editor_peer& p) {
                      answer_handshake(p);
                      // Takes the next message whatever it is. No disconnect is expected
                      // afterwards, as the script itself closes the connection.
                      p.receive();
                      p.close();
                    },
                    "0x7D200kStrKeyErrProtocol"},
        broken_peer{"garbage in place of the result",
                    [](editor_peer& p) {
                      handshake_and_request(p);
                      p.send("HELLO?");
                      p.expect("VQ_R_DISCONNECT");
                    },
                    "0x7D200kStrKeyErrProtocol"},
        broken_peer{"a length that is no number",
                    [](editor_peer& p) {
                      handshake_and_request(p);
                      p.send("VQ_R_SAVE_AND_CLOSE");
                      p.expect("OK");
                      p.send("VQ_R_EPS");
                      p.expect("OK");
                      p.send("lots");
                      p.expect("VQ_R_DISCONNECT");
                    },
                    "0x7D200kStrKeyErrProtocol"},
        broken_peer{"a length beyond any EPS",
                    [](editor_peer& p) {
                      handshake_and_request(p);
                      p.send("VQ_R_SAVE_AND_CLOSE");
                      p.expect("OK");
                      p.send("VQ_R_EPS");
                      p.expect("OK");
                      // Twenty digits, more than the largest unsigned 64-bit value,
                      // 18446744073709551615. The length must be refused and not wrapped to a
                      // smaller number, and no OK is sent for it.
                      p.send("99999999999999999999");
                      p.expect("VQ_R_DISCONNECT");
                    },
                    "0x7D200kStrKeyErrProtocol"},
        broken_peer{"an EPS cut short by a closed connection",
                    [](editor_peer& p) {
                      handshake_and_request(p);
                      p.send("VQ_R_SAVE_AND_CLOSE");
                      p.expect("OK");
                      p.send("VQ_R_EPS");
                      p.expect("OK");
                      // Of the 5000 bytes announced 14 arrive. A pause would be waited out, but a
                      // closed connection can bring no more, so the job ends.
                      p.send("5000");
                      p.expect("OK");
                      p.send("%!PS-Adobe-3.0");
                      p.close();
                    },
                    "0x7D200kStrKeyErrProtocol"},
        broken_peer{"a colour query in place of the EPS notice before the save",
                    [](editor_peer& p) {
                      handshake_and_request(p);
                      // Colour queries are answered once a save notice has come; before it the
                      // same message breaks the protocol.
                      p.send("VQ_I_RGB");
                      p.expect("VQ_R_DISCONNECT");
                    },
                    "0x7D200kStrKeyErrProtocol"},
        broken_peer{"the user closed the editor",
                    [](editor_peer& p) {
                      handshake_and_request(p);
                      // Closing without a save is the user's choice, not an error: no alert, and
                      // nothing is placed.
                      p.send("VQ_R_CLOSE");
                      p.expect("VQ_R_DISCONNECT");
                    },
                    nullptr}),
    [](const ::testing::TestParamInfo<broken_peer>& info) { return "case" + std::to_string(info.index); });

TEST_F(EditJobTest, SilenceAfterTheIdentityQueryEndsTheJobAfterTenSeconds) {
  new_document("Report.indd");
  std::atomic<bool> asked{false};
  script_editor([&](editor_peer& p) {
    asked = p.expect("VQ_Q_IdCc2018");
    p.expect("VQ_R_DISCONNECT", 15000);
  });
  perform(0x7D200);
  ASSERT_TRUE(host.RunUntil([&] { return asked.load(); }, std::chrono::seconds(60)));
  host.RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(host.tasks().ActiveCount(), 1);  // still waiting after 9 seconds
  // The limit is ten seconds on the host's clock. After 9000 ms the job must still be active; 2000
  // more make 11 seconds and end it. The short runs in between let the job notice the new time.
  host.clock().Advance(9000);
  host.RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(host.tasks().ActiveCount(), 1);
  host.clock().Advance(2000);
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  // Silence gets the same alert as a wrong identity.
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrVersion")});
}

TEST_F(EditJobTest, AnEmptyEditorPathEndsTheJobBeforeAnyConnection) {
  set_editor_path("");
  new_document("Report.indd");
  perform(0x7D200);
  ASSERT_TRUE(run_jobs());
  // Nothing was handed to the shell: the path is checked before the editor is started.
  EXPECT_TRUE(host.shell().opened.empty());
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrRunVelmorant")});
}

TEST_F(EditJobTest, AnEditorThatNeverListensEndsTheJobAfterSevenAttempts) {
  new_document("Report.indd");
  // Stands in for starting the editor. The start passes as successful though nothing listens, so
  // the job goes on to its connection attempts and ends with the connection alert, not the one for
  // a failed start.
  host.shell().hook = [](const std::string&, const std::string&) { return 42; };
  // Whole pauses, skipped over by the clock.
  host.tasks().SetYieldCap(1 << 30);
  host.SetFastForward(true);
  const std::int64_t before = host.clock().Seconds();
  perform(0x7D200);
  ASSERT_TRUE(run_jobs());
  EXPECT_GE(host.clock().Seconds() - before, 6);  // six pauses of one second between the attempts
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrConnectVelmorant")});
}

TEST_F(EditJobTest, NoFreePortInTheRangeEndsTheJob) {
  std::vector<int> held;
  for (int port = 10025; port < 10125; ++port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // A port left waiting by an earlier connection (TIME_WAIT) is taken here
    // too: it would come free while the job searches.
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);  // a port held elsewhere stays taken too
    // The sockets stay open until the job has ended. Closing one earlier would give its port back
    // while the job is still looking through the range, 10025 to 10124.
    held.push_back(fd);
  }
  new_document("Report.indd");
  perform(0x7D200);
  ASSERT_TRUE(run_jobs());
  for (const int fd : held) ::close(fd);
  // The port is looked for before the editor is started, so a full range starts nothing.
  EXPECT_TRUE(host.shell().opened.empty());
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrFindPort")});
}

}  // namespace
}  // namespace vq::test
