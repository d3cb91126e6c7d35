// The editor's side of the host link against a scripted plug-in over loopback
// TCP: identity answers, document titles, swatches, style sets, payloads,
// results, and every way a peer can break the exchange.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

#include "app/core/hostlink/host_link_exchange.h"
#include "app/core/hostlink/host_link_result.h"
#include "app/core/hostlink/host_link_server.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_host_link_document.h"
#include "tests/support/fake_services.h"
#include "tests/support/host_link_peer.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

using plugin_peer = host_link_peer;

using fake_document = fake_host_link_document;

std::string le_doubles(std::initializer_list<double> values) {
  std::string out;
  for (const double v : values) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out += static_cast<char>(bits >> (8 * i));
  }
  return out;
}

std::string native_fixture() {
  std::ifstream in(data_dir() / "native" / "compact.vqf", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HostLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fake_services();
    ASSERT_TRUE(server.start(0));
  }
  void TearDown() override { reset_fake_services(); }
  // Waits far beyond what a loaded machine takes, for the tests whose rule is not a wait.
  static exchange_limits patient() {
    exchange_limits limits;
    limits.wait = std::chrono::minutes(1);
    limits.total_time = std::chrono::minutes(5);
    return limits;
  }
  // Runs the exchange while the script plays the plug-in.
  exchange_outcome exchange(const std::function<void(plugin_peer&)>& script, std::int32_t wait_ms = 60000,
                            const exchange_limits& limits = patient()) {
    std::jthread peer([&] {
      plugin_peer p(server.port());
      script(p);
    });
    connection = accept_peer(wait_ms);
    const exchange_outcome outcome = run_host_link_exchange(connection, doc, limits);
    peer.join();
    return outcome;
  }
  // The peer's connection once it has come, however long a loaded machine takes to
  // connect; its waits are `wait_ms` long.
  host_link_connection accept_peer(std::int32_t wait_ms = 60000) {
    pollfd p{server.fd(), POLLIN, 0};
    ::poll(&p, 1, -1);
    return server.accept(wait_ms);
  }
  static void handshake(plugin_peer& p, const std::string& name = "Report.indd") {
    EXPECT_EQ(p.ask("VQ_Q_IdCc2018"), "VQ2018");
    EXPECT_EQ(p.ask("VQ_I_DOCNAME"), "OK");
    EXPECT_EQ(p.ask(name), "OK");
  }
  static void send_payload(plugin_peer& p, const std::string& request, const std::string& payload) {
    EXPECT_EQ(p.ask(request), "OK");
    EXPECT_EQ(p.ask(std::to_string(payload.size())), "OK");
    p.send(payload);
  }

  host_link_server server;
  host_link_connection connection;
  fake_document doc;
};

TEST_F(HostLinkTest, EachIdentityQueryHasItsAnswer) {
  const std::pair<const char*, const char*> table[] = {
      {"VQ_Q_IdCc2018", "VQ2018"},  {"VQ_Q_CC17", "VQ_CC2017"},      {"VQ_Q_Fr_CC15", "VQ_CC15+"},
      {"VQ_Q_Fr_CC14", "VQ_CC15+"}, {"VQ_Q_From_CC", "VQ_FROM_CC"},  {"VQ_Q_From_CS6", "VQ_CS6OK"},
      {"VQ_Q_FROM_CS5", "VQ_CS5"},  {"VQ_Q_FROM_CS55", "VQ_CS55"},   {"VQ_Q_APPVERSION", "8.0"},
  };
  for (const auto& [query, answer] : table) {
    EXPECT_EQ(std::string(host_link::identity_answer(query)), answer) << query;
    EXPECT_EQ(std::strlen(answer), std::string_view(query) == "VQ_Q_APPVERSION" ? 3u : std::strlen(answer));
  }
  EXPECT_EQ(host_link::identity_answer("VQ_Q_IdCc20180"), "");
}

TEST_F(HostLinkTest, AnEditLoadsThePayloadAndTitlesTheWindow) {
  const std::string native = native_fixture();
  std::string digits;
  ASSERT_TRUE(pack_native_text(native, digits));
  const exchange_outcome outcome = exchange([&](plugin_peer& p) {
    EXPECT_EQ(p.ask("VQ_Q_IdCc2018"), "VQ2018");
    EXPECT_EQ(p.ask("VQ_Q_SUPPORT_EQUATION_EDIT"), "YES");
    EXPECT_EQ(p.ask("VQ_I_DOCNAME"), "OK");
    EXPECT_EQ(p.ask("Report.indd"), "OK");
    send_payload(p, "VQ_R_EDIT_EQUATION", digits);
  });
  EXPECT_EQ(outcome, exchange_outcome::editing);
  EXPECT_EQ(doc.loaded, native);
  EXPECT_EQ(doc.title, "From InDesign: Report.indd-1");
  EXPECT_EQ(doc.updates, 0);
  EXPECT_TRUE(doc.messages.empty());
  // The same document name again gets the next number.
  exchange([&](plugin_peer& p) {
    handshake(p);
    p.send("VQ_R_NEW_EQUATION");
  });
  EXPECT_EQ(doc.title, "From InDesign: Report.indd-2");
}

TEST_F(HostLinkTest, SwatchesArePassedOnAndHeldToTheComponentRange) {
  exchange([&](plugin_peer& p) {
    handshake(p);
    EXPECT_EQ(p.ask("VQ_I_SWATCH"), "OK");
    EXPECT_EQ(p.ask("Brand Red"), "OK");
    EXPECT_EQ(p.ask(le_doubles({65535.9, 12.7, -3, 0, 0, 0, 0})), "OK");
    EXPECT_EQ(p.ask("VQ_I_SWATCH"), "OK");
    EXPECT_EQ(p.ask(std::string(80, 'n')), "OK");
    // A colour of nonsense numbers cannot reach outside the range.
    EXPECT_EQ(p.ask(le_doubles({1e300, std::nan(""), 7, 1, 2, 3, 4})), "OK");
    p.send("VQ_R_NEW_EQUATION");
  });
  ASSERT_EQ(doc.swatches.size(), 2u);
  EXPECT_EQ(doc.swatches[0].name, "Brand Red");
  EXPECT_EQ(doc.swatches[0].red, 65535);
  EXPECT_EQ(doc.swatches[0].green, 12);
  EXPECT_EQ(doc.swatches[0].blue, 0);
  EXPECT_EQ(doc.swatches[1].name, std::string(63, 'n'));
  EXPECT_EQ(doc.swatches[1].red, 65535);
  EXPECT_EQ(doc.swatches[1].green, 0);
  EXPECT_EQ(doc.swatches[1].blue, 7);
}

TEST_F(HostLinkTest, AStyleSetAndItsRequestInOneReadAreToldApart) {
  std::string digits;
  ASSERT_TRUE(pack_native_text(native_fixture(), digits));
  for (const bool joined : {true, false}) {
    doc.ed.modified = 0;
    doc.updates = 0;
    exchange([&](plugin_peer& p) {
      handshake(p);
      EXPECT_EQ(p.ask("VQ_R_FORCE_USE_STYLESET"), "OK");
      if (joined) {
        p.send("..sSet_Factory..VQ_R_APPLY_STYLESET");
      } else {
        p.send("..sSet_Factory..");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        p.send("VQ_R_APPLY_STYLESET");
      }
      EXPECT_EQ(p.receive(), "OK");
      EXPECT_EQ(p.ask(std::to_string(digits.size())), "OK");
      p.send(digits);
    });
    // Restyled with the built-in settings and sent straight back.
    EXPECT_EQ(doc.ed.modified, 1) << joined;
    EXPECT_EQ(doc.updates, 1) << joined;
    EXPECT_TRUE(doc.messages.empty()) << joined;
  }
}

TEST_F(HostLinkTest, StyleSetNamesStayInsideTheStyleSetFolder) {
  EXPECT_EQ(host_style_set_path(""), "");
  EXPECT_EQ(host_style_set_path("../../etc/passwd"), "");
  EXPECT_EQ(host_style_set_path("/etc/passwd"), "");
  EXPECT_EQ(host_style_set_path("Mine.vqs"), (get_style_sets_folder() / "Mine.vqs").string());
}

// Every broken request takes the error path: the message, the window closes, the
// connection is closed.
struct broken_request {
  const char* name;
  std::function<void(plugin_peer&)> script;
};

class BrokenRequestTest : public HostLinkTest, public ::testing::WithParamInterface<broken_request> {};

TEST_P(BrokenRequestTest, TakesTheErrorPath) {
  EXPECT_EQ(exchange(GetParam().script, 300), exchange_outcome::failed) << GetParam().name;
  EXPECT_EQ(doc.messages, std::vector<std::string>{std::string(host_link::not_understood)});
  EXPECT_EQ(doc.closed, 1);
  EXPECT_FALSE(connection.is_open());
  EXPECT_EQ(doc.updates, 0);
}

void request_with_length(plugin_peer& p, const char* length) {
  p.ask("VQ_Q_IdCc2018");
  p.ask("VQ_I_DOCNAME");
  p.ask("Doc");
  p.ask("VQ_R_EDIT_EQUATION");
  p.ask(length);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BrokenRequestTest,
    ::testing::Values(
        broken_request{"an unknown first message", [](plugin_peer& p) { p.ask("HELLO"); }},
        broken_request{"a conversion request",
                       [](plugin_peer& p) {
                         p.ask("VQ_Q_IdCc2018");
                         p.ask("VQ_I_DOCNAME");
                         p.ask("Doc");
                         p.ask("VQ_R_CONVERT_EPS_TO_TEX12");
                       }},
        broken_request{"a colour query", [](plugin_peer& p) {
                         p.ask("VQ_Q_IdCc2018");
                         p.ask("VQ_I_DOCNAME");
                         p.ask("Doc");
                         p.ask("VQ_I_RGB");
                       }},
        broken_request{"no document name", [](plugin_peer& p) {
                         p.ask("VQ_Q_IdCc2018");
                         p.ask("VQ_R_NEW_EQUATION");
                       }},
        broken_request{"a payload length of 10", [](plugin_peer& p) { request_with_length(p, "10"); }},
        broken_request{"a payload length of 131073", [](plugin_peer& p) { request_with_length(p, "131073"); }},
        broken_request{"a payload length that is no number", [](plugin_peer& p) { request_with_length(p, "abc"); }},
        broken_request{"a payload that is no equation",
                       [](plugin_peer& p) {
                         request_with_length(p, "11");
                         p.send("00000000000");
                       }},
        broken_request{"a payload shorter than announced",
                       [](plugin_peer& p) {
                         request_with_length(p, "500");
                         p.send("0123");
                       }},
        broken_request{"silence after the identity answer", [](plugin_peer& p) { p.ask("VQ_Q_IdCc2018"); }},
        broken_request{"a peer that closes at once", [](plugin_peer&) {}}),
    [](const ::testing::TestParamInfo<broken_request>& info) { return "case" + std::to_string(info.index); });

// The error path of a request, as the broken requests above take it.
void expect_error_path(const fake_document& doc, const host_link_connection& connection) {
  EXPECT_EQ(doc.messages, std::vector<std::string>{std::string(host_link::not_understood)});
  EXPECT_EQ(doc.closed, 1);
  EXPECT_FALSE(connection.is_open());
  EXPECT_EQ(doc.updates, 0);
}

TEST_F(HostLinkTest, APayloadWithoutAnEquationIsNoEdit) {
  // The armour and the block are sound, but the text is no equation: the window must
  // not stay open empty, or its Update would replace the host's equation.
  std::string digits;
  ASSERT_TRUE(pack_native_text("not an equation", digits));
  doc.loads = false;
  for (const char* request : {"VQ_R_EDIT_EQUATION", "VQ_R_APPLY_STYLESET"}) {
    SCOPED_TRACE(request);
    doc.messages.clear();
    doc.closed = 0;
    const exchange_outcome outcome = exchange([&](plugin_peer& p) {
      handshake(p);
      send_payload(p, request, digits);
    });
    EXPECT_EQ(outcome, exchange_outcome::failed);
    EXPECT_EQ(doc.loaded, "not an equation");
    expect_error_path(doc, connection);
  }
}

TEST_F(HostLinkTest, SwatchesBeyondTheLimitEndTheExchange) {
  exchange_limits limits = patient();
  limits.max_swatches = 2;
  const exchange_outcome outcome = exchange(
      [&](plugin_peer& p) {
        handshake(p);
        for (int i = 0; i < 3; ++i) {
          if (p.ask("VQ_I_SWATCH") != "OK" || p.ask("Swatch " + std::to_string(i)) != "OK") return;
          p.ask(le_doubles({1, 2, 3, 0, 0, 0, 0}));
        }
        p.send("VQ_R_NEW_EQUATION");
      },
      60000, limits);
  EXPECT_EQ(outcome, exchange_outcome::failed);
  EXPECT_TRUE(doc.swatches.empty());
  expect_error_path(doc, connection);
  // The program's own bounds: thousands of swatches, well under a minute in all.
  EXPECT_GE(exchange_limits{}.max_swatches, 1000u);
  EXPECT_LE(exchange_limits{}.total_time, std::chrono::seconds(60));
}

TEST_F(HostLinkTest, APeerThatTricklesIsCutOffAtTheTotalTime) {
  // Every step comes within the wait of one message, but the whole takes too long.
  // On a loaded machine the cut may come within the handshake already.
  exchange_limits limits;
  limits.total_time = std::chrono::milliseconds(400);
  std::atomic<int> sent{0};
  const exchange_outcome outcome = exchange(
      [&](plugin_peer& p) {
        if (p.ask("VQ_Q_IdCc2018") != "VQ2018" || p.ask("VQ_I_DOCNAME") != "OK" || p.ask("Report.indd") != "OK") {
          return;
        }
        for (int i = 0; i < 20; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          if (p.ask("VQ_I_SWATCH") != "OK") return;
          ++sent;
          if (p.ask("Slow") != "OK" || p.ask(le_doubles({1, 2, 3, 0, 0, 0, 0})) != "OK") return;
        }
        p.send("VQ_R_NEW_EQUATION");
      },
      3000, limits);
  EXPECT_EQ(outcome, exchange_outcome::failed);
  EXPECT_LT(sent.load(), 20);  // cut off before the peer's last step, however slowly the machine runs
  expect_error_path(doc, connection);
}

// "VQ_HOST_LINK_WAIT_MS" lengthens the waits for a machine too busy to answer in
// seconds; anything but a number of milliseconds from 1 to an hour leaves the defaults.
TEST(HostLinkLimits, TheEnvironmentSetsTheWaitWithinItsBounds) {
  using std::chrono::milliseconds;
  const exchange_limits defaults;
  struct row {
    const char* value;
    milliseconds wait, total;
  };
  const row rows[] = {
      {nullptr, defaults.wait, defaults.total_time},
      {"", defaults.wait, defaults.total_time},
      {"120000", milliseconds(120000), milliseconds(720000)},
      {"1", milliseconds(1), defaults.total_time},
      {"3600000", milliseconds(3600000), milliseconds(21600000)},
      {"3600001", defaults.wait, defaults.total_time},
      {"0", defaults.wait, defaults.total_time},
      {"-5000", defaults.wait, defaults.total_time},
      {"5000ms", defaults.wait, defaults.total_time},
      {" 5000", defaults.wait, defaults.total_time},
      {"99999999999999999999", defaults.wait, defaults.total_time},
  };
  for (const row& r : rows) {
    const exchange_limits limits = exchange_limits_from_environment(r.value);
    const std::string shown = r.value ? r.value : "(unset)";
    EXPECT_EQ(limits.wait, r.wait) << shown;
    EXPECT_EQ(limits.total_time, r.total) << shown;
    EXPECT_EQ(limits.max_swatches, defaults.max_swatches) << shown;
  }
}

TEST_F(HostLinkTest, AResultAnsweredSlowlyIsCutOffAtTheTotalTime) {
  // Each acknowledgement comes well within the wait, but together they take too long.
  exchange_limits limits;
  limits.total_time = std::chrono::milliseconds(400);
  std::jthread peer([&] {
    plugin_peer p(server.port());
    handshake(p);
    p.send("VQ_R_NEW_EQUATION");
    for (int i = 0; i < 4; ++i) {
      if (p.receive().front() == '<') return;
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      p.send("OK");
    }
    p.receive();
  });
  connection = accept_peer();
  ASSERT_EQ(run_host_link_exchange(connection, doc, patient()), exchange_outcome::editing);
  const bool delivered = send_host_link_result(
      connection, true, true,
      [](std::string& out) {
        out = "%!PS-Adobe-3.0 EPSF-3.0\r";
        return true;
      },
      limits);
  peer.join();
  EXPECT_FALSE(delivered);
  EXPECT_FALSE(connection.is_open());
}

TEST_F(HostLinkTest, APeerThatStopsReadingTheEpsCannotKeepTheWindow) {
  // The EPS is far larger than both socket buffers; the peer takes none of it and
  // hangs up only once the send has given up, or long after any wait of the link's.
  std::promise<void> done;
  std::atomic<bool> peer_hung_up_first{false};
  std::jthread peer([&, returned = done.get_future()] {
    plugin_peer p(server.port(), 4096);
    handshake(p);
    p.send("VQ_R_NEW_EQUATION");
    for (int i = 0; i < 3; ++i) {
      if (p.receive().front() == '<') return;
      p.send("OK");
    }
    peer_hung_up_first = returned.wait_for(std::chrono::minutes(2)) == std::future_status::timeout;
  });
  connection = accept_peer();
  ASSERT_EQ(run_host_link_exchange(connection, doc, patient()), exchange_outcome::editing);
  // The send's waits are short, so that it gives up soon; the exchange's were not,
  // or a peer slow to answer on a loaded machine would have ended it.
  connection = host_link_connection(::dup(connection.fd()), 300);
  const bool delivered = send_host_link_result(connection, true, true, [](std::string& out) {
    out.assign(std::size_t{8} << 20, '%');
    return true;
  });
  done.set_value();
  peer.join();
  EXPECT_FALSE(delivered);
  EXPECT_FALSE(peer_hung_up_first);  // the send gave up on its own
  EXPECT_FALSE(connection.is_open());
}

TEST_F(HostLinkTest, LengthsAtTheLimitsAreAccepted) {
  for (const char* length : {"11", "131072"}) {
    std::string answer;
    exchange(
        [&](plugin_peer& p) {
          handshake(p, "Doc");
          EXPECT_EQ(p.ask("VQ_R_EDIT_EQUATION"), "OK");
          answer = p.ask(length);
        });
    EXPECT_EQ(answer, "OK") << length;
  }
}

// Waits until the editor's side of the connection has something to read.
bool readable(const host_link_connection& c) {
  pollfd p{c.fd(), POLLIN, 0};
  return ::poll(&p, 1, -1) == 1;
}

TEST_F(HostLinkTest, AResultGoesOnAStepAtATimeAndNeverWaits) {
  // Both sides in one thread: the result must return at every step.
  plugin_peer p(server.port(), 4096);
  connection = accept_peer();
  const std::string eps(std::size_t{1} << 20, '%');  // far more than the connection holds
  host_link_result result(connection, true, true, eps);
  EXPECT_EQ(p.receive(), "VQ_R_SAVE_AND_CLOSE");
  const std::pair<const char*, std::string> steps[] = {{"OK", "VQ_R_EPS"}, {"OK", std::to_string(eps.size())}};
  for (const auto& [answer, next] : steps) {
    EXPECT_TRUE(result.running());
    p.send(answer);
    ASSERT_TRUE(readable(connection));
    result.on_readable();
    EXPECT_EQ(p.receive(), next);
  }
  p.send("OK");
  ASSERT_TRUE(readable(connection));
  result.on_readable();
  // The EPS fills the connection: the result waits for room instead of the peer.
  EXPECT_TRUE(result.wants_to_write());
  EXPECT_FALSE(result.delivered());
  std::string got;
  for (int i = 0; i < 100000 && got.size() < eps.size(); ++i) {
    result.on_writable();
    const std::string piece = p.receive();
    if (piece.front() == '<') break;
    got += piece;
  }
  EXPECT_EQ(got.size(), eps.size());
  EXPECT_TRUE(result.delivered());
  // Then the plug-in's acknowledgement and disconnect end it.
  EXPECT_TRUE(result.running());
  p.send("OKVQ_R_DISCONNECT");
  ASSERT_TRUE(readable(connection));
  result.on_readable();
  EXPECT_FALSE(result.running());
  EXPECT_FALSE(connection.is_open());
}

TEST_F(HostLinkTest, AKeptChangeGoesBackAsEpsAndAnotherAsACloseNotice) {
  for (const bool save : {true, false}) {
    std::vector<std::string> seen;
    std::jthread peer([&] {
      plugin_peer p(server.port());
      handshake(p);
      p.send("VQ_R_NEW_EQUATION");
      const std::string notice = p.receive();
      seen.push_back(notice);
      if (notice == "VQ_R_SAVE_AND_CLOSE") {
        seen.push_back(p.ask("OK"));
        const std::string length = p.ask("OK");
        p.send("OK");
        seen.push_back(p.receive_all(std::stoul(length)));
        // The last acknowledgement and the disconnect in one read.
        p.send("OKVQ_R_DISCONNECT");
      } else {
        p.send("VQ_R_DISCONNECT");
      }
      seen.push_back(p.receive());
    });
    connection = accept_peer();
    ASSERT_EQ(run_host_link_exchange(connection, doc, patient()), exchange_outcome::editing);
    const bool delivered = send_host_link_result(connection, save, true, [](std::string& out) {
      out = "%!PS-Adobe-3.0 EPSF-3.0\r%%VQFDataBegin\r%% 0123\r%%VQFDataEnd\r";
      return true;
    });
    peer.join();
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(connection.is_open());
    if (save) {
      EXPECT_EQ(seen, (std::vector<std::string>{"VQ_R_SAVE_AND_CLOSE", "VQ_R_EPS",
                                                "%!PS-Adobe-3.0 EPSF-3.0\r%%VQFDataBegin\r%% 0123\r%%VQFDataEnd\r",
                                                "<closed>"}));
    } else {
      EXPECT_EQ(seen, (std::vector<std::string>{"VQ_R_CLOSE", "<closed>"}));
    }
  }
}

TEST_F(HostLinkTest, AChangeIsKeptOnlyWhenThereIsOneAndTheUserAgrees) {
  struct row {
    bool modified, no_prompt, answer, kept, asked;
  };
  const row table[] = {{false, false, true, false, false},
                       {false, true, true, false, false},
                       {true, true, false, true, false},
                       {true, false, true, true, true},
                       {true, false, false, false, true}};
  for (const row& r : table) {
    bool asked = false;
    EXPECT_EQ(host_link_keeps_change(r.modified, r.no_prompt, [&] { asked = true; return r.answer; }), r.kept);
    EXPECT_EQ(asked, r.asked);
  }
}

TEST_F(HostLinkTest, TheEpsOfAnEquationCarriesItsData) {
  ceqn_editor ed;
  ceqn_import_mgr reader;
  ceq* root = reader.read(native_fixture(), 0);
  ASSERT_NE(root, nullptr);
  ed.apply_settings(reader.settings());
  delete_node_tree(ed.root);
  ed.set_root(root);
  std::string eps;
  ASSERT_TRUE(write_host_link_eps(ed, eps));
  EXPECT_NE(eps.find("%%BoundingBox: "), std::string::npos);
  EXPECT_NE(eps.find("%%VQFDataBegin\r"), std::string::npos);
}

}  // namespace
}  // namespace vq::test
