/*
 * Fetches a version document over HTTP, picks the product entry by system and name, and turns the
 * result into the text shown to the user. Most fetch tests talk to a fake server on the local
 * machine, while the entity test calls the parser directly. A status of found only means that an
 * entry was read; whether it is newer than the running version is decided later, in
 * update_message. The last test covers when an automatic check is due, from the time of the
 * previous one.
 */
#include "app/update_check.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/app/fake_http_server.h"

namespace {

// A product of the same name for another system stands first, with version 999. A reader that took
// the first entry, or matched by name alone, would report that one. The date is month, day and
// year without separators, so 07142019 is July 14, 2019.
std::string version_document(const std::string& os, const std::string& name, const std::string& version,
                             const std::string& build, const std::string& date) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n"
         "<?xml version=\"1.0\"?>\n<versions>\n"
         "  <product os=\"mac\" name=\"VelmorantPro for InDesign\"><version>999</version>"
         "<build>1</build><releasedate>01012030</releasedate></product>\n"
         "  <product os=\"" + os + "\" name=\"" + name + "\"><version>" + version + "</version><build>" +
         build + "</build><releasedate>" + date + "</releasedate></product>\n</versions>\n";
}

// Three seconds are ample for a local answer; the test with the silent server passes a shorter
// time.
update_server local(std::uint16_t port, int timeout_ms = 3000) {
  update_server s;
  s.host = "127.0.0.1";
  s.port = port;
  s.timeout = std::chrono::milliseconds(timeout_ms);
  return s;
}

// Besides returning the status, this checks the exact request: the system name becomes part of the
// file name, and an empty line ends the request. It is read after the fetch has returned, when the
// server has received it.
update_status check(const std::string& answer, version_info& info) {
  vq::test::fake_http_server server(answer);
  const update_status st = fetch_version_info(local(server.port()), "win", "VelmorantPro for InDesign", info);
  EXPECT_EQ(server.request(), "GET http://127.0.0.1/verschk/versionwin.xml\r\n\r\n");
  return st;
}

TEST(UpdateCheck, NewerSameAndOlderVersions) {
  struct row {
    const char* version;
    const char* build;
    bool newer;
  };
  // The running program is version 842, build 32. The version is compared first and the build only
  // breaks a tie: 842/33 is newer, 842/32 is the same, and 841/99 is older despite its higher
  // build.
  const row rows[] = {{"843", "1", true}, {"842", "33", true}, {"842", "32", false}, {"841", "99", false}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.version) + "/" + r.build);
    version_info info;
    ASSERT_EQ(check(version_document("win", "VelmorantPro for InDesign", r.version, r.build, "07142019"), info),
              update_status::found);
    EXPECT_EQ(info.month, 7);
    EXPECT_EQ(info.day, 14);
    EXPECT_EQ(info.year, 2019);
    // The last argument tells an automatic check from one the user asked for. The user gets an
    // answer in either case, an automatic check speaks up only for a newer version.
    const auto manual = update_message(update_status::found, info, false);
    const auto automatic = update_message(update_status::found, info, true);
    ASSERT_TRUE(manual.has_value());
    if (r.newer) {
      // rfind with position 0 can match only at the start, so this is a starts-with test.
      EXPECT_EQ(manual->rfind("The latest version v", 0), 0u) << *manual;
      EXPECT_NE(manual->find(", released on 07/14/2019 is available."), std::string::npos) << *manual;
      EXPECT_NE(manual->find("(You are currently using v8.42, released on Mar. 5, 2018)"), std::string::npos);
      EXPECT_TRUE(automatic.has_value());
    } else {
      EXPECT_EQ(*manual, "You are up to date.\n\n   (You are currently using v8.42, released on Mar. 5, 2018)\n");
      EXPECT_FALSE(automatic.has_value());  // an automatic check stays silent
    }
  }
  version_info info;
  check(version_document("win", "VelmorantPro for InDesign", "843", "1", "07142019"), info);
  // 843 is shown as v8.43. The 25 characters cover the text up to and including the comma.
  EXPECT_EQ(update_message(update_status::found, info, false)->substr(0, 25), "The latest version v8.43,");
}

TEST(UpdateCheck, UnusableAnswersAreNoEntry) {
  // The server is reached in each of these cases, so even an empty answer is no_entry and not
  // no_connection.
  const std::string answers[] = {
      version_document("win", "VelmorantPro for InDesign", "843", "1", "0714201"),  // 7-character date
      version_document("linux", "VelmorantPro for InDesign", "843", "1", "07142019"),
      version_document("win", "Other", "843", "1", "07142019"),
      "HTTP/1.0 200 OK\r\n\r\nno xml here",
      "<?xml version=\"1.0\"?><versions><product os=\"win\"",  // malformed
      "",
  };
  for (const std::string& a : answers) {
    version_info info;
    EXPECT_EQ(check(a, info), update_status::no_entry) << a;
  }
  // A failed lookup is reported even when the check was automatic, unlike an up-to-date result.
  EXPECT_EQ(*update_message(update_status::no_entry, {}, true),
            "Failed to retrieve the latest version info. Please try again later.");
}

// An answer whose entities expand a hundred thousand times (a small "entity bomb";
// a real one asks for billions) is refused, not built.
TEST(UpdateCheck, EntityBombIsNoEntry) {
  std::string answer = "<?xml version=\"1.0\"?>\n<!DOCTYPE versions [<!ENTITY e0 \"\">";
  // Each level refers ten times to the one below: e1 expands 10 references, e2 100 and e5 100,000,
  // from a document of a few hundred bytes.
  for (int level = 1; level <= 5; ++level) {
    answer += "<!ENTITY e" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) answer += "&e" + std::to_string(level - 1) + ";";
    answer += "\">";
  }
  answer += "]><versions><product os=\"win\" name=\"p\"><version>843&e5;</version><build>1</build>"
            "<releasedate>07142019</releasedate></product></versions>";
  version_info info;
  // The document goes straight to the parser, so the refusal cannot come from the connection.
  EXPECT_EQ(parse_version_document(answer, "win", "p", info), update_status::no_entry);
  // The same answer without the bomb is read.
  const std::size_t bomb = answer.find("&e5;");
  // Removes the 4 characters of the reference inside the version element. The declarations stay,
  // which shows that declaring entities is accepted and only expanding them this far is refused.
  answer.erase(bomb, 4);
  EXPECT_EQ(parse_version_document(answer, "win", "p", info), update_status::found);
  EXPECT_EQ(info.version, 843);
}

TEST(UpdateCheck, NoServerOrNoAnswerWithinTheTimeout) {
  version_info info;
  // Nobody listens on the port any more.
  std::uint16_t closed_port = 0;
  { vq::test::fake_http_server gone(""); closed_port = gone.port(); }
  // The fake server ended with its block, so its port is closed and the connection is turned down
  // at once.
  EXPECT_EQ(fetch_version_info(local(closed_port), "win", "x", info), update_status::no_connection);
  // A server that never answers: the check gives up after its time-out.
  vq::test::fake_http_server silent("", true);
  // A steady clock is not moved by changes of the system time. The 5 second bound is far above the
  // 300 ms time-out, to leave room for a slow machine.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(fetch_version_info(local(silent.port(), 300), "win", "x", info), update_status::no_connection);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(*update_message(update_status::no_connection, {}, false),
            "Please check your internet connection. Or the server is not responding.");
}

TEST(UpdateCheck, ServerAddressFromTheEnvironment) {
  ::setenv("VQ_UPDATE_SERVER", "example.test:8080", 1);
  // The variable holds host and port, split at the colon. It is read at each call, so after its
  // removal the next call falls back to port 80.
  const update_server s = configured_update_server();
  EXPECT_EQ(s.host, "example.test");
  EXPECT_EQ(s.port, 8080);
  ::unsetenv("VQ_UPDATE_SERVER");
  EXPECT_EQ(configured_update_server().port, 80);
}

}  // namespace

#include "app/update_schedule.h"

namespace {

// The limit is inclusive: from June 5, 12:00:00 to June 20, 12:00:00 is exactly 15 days and due,
// one second less is not. Only the setting 1 turns the check on; 0 and 2 both leave it off.
TEST(UpdateSchedule, DueAfterFifteenDays) {
  const std::time_t now = *parse_check_time("06/20/2024 12:00:00");
  EXPECT_EQ(format_check_time(now), "06/20/2024 12:00:00");
  EXPECT_TRUE(update_check_due(1, "06/05/2024 12:00:00", now));   // exactly 15 days
  EXPECT_FALSE(update_check_due(1, "06/05/2024 12:00:01", now));
  EXPECT_FALSE(update_check_due(0, "01/01/2020 00:00:00", now));  // switched off
  EXPECT_FALSE(update_check_due(2, "01/01/2020 00:00:00", now));
  // A missing or malformed time counts as now: never due.
  for (const char* bad : {"", "06/05/2024", "13/01/2020 00:00:00", "02/31/2020 00:00:00", "x"}) {
    // February 31 must be refused, not carried over into March. Carried over, it would be a time
    // years ago and the check would be due.
    EXPECT_FALSE(update_check_due(1, bad, now)) << bad;
  }
}

}  // namespace
