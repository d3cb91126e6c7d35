#pragma once
// The update check: one HTTP GET of the maker's version document, compared with
// the identity of this build. The network part runs on a worker thread (it may
// wait up to the server's time-out); the message is made on the UI thread.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The identity of the running build.
struct build_identity {
  static constexpr std::int32_t version = 842;  // version x 100
  static constexpr std::int32_t build = 32;
  static constexpr std::string_view version_text = "v8.42";
  static constexpr std::string_view release_date = "Mar. 5, 2018";
  static constexpr std::string_view product_name = "VelmorantPro for InDesign";
  static constexpr std::string_view product_text = "VelmorantPro v8.4 for InDesign";
  static constexpr std::string_view platform = "win";
};

// Where the version document is asked for. The address comes from the
// environment variable VQ_UPDATE_SERVER ("host" or "host:port") when set.
struct update_server {
  std::string host = "update.velmorant.invalid";
  std::uint16_t port = 80;
  std::chrono::milliseconds timeout{10000};
};
update_server configured_update_server();

inline constexpr std::string_view k_version_path = "/verschk/versionwin.xml";

struct version_info {
  std::int32_t version = -1;
  std::int32_t build = -1;
  std::int32_t year = -1;
  std::int32_t month = -1;
  std::int32_t day = -1;
};

// Status of a check: 0 no connection or the request failed, 1 an answer without a
// usable entry, 2 found (the outputs are set).
enum class update_status : std::int32_t { no_connection = 0, no_entry = 1, found = 2 };

// The version document's entry for a platform and product, from the answer text
// (anything before "<?xml" is skipped). no_entry or found.
update_status parse_version_document(std::string_view answer, std::string_view platform,
                                     std::string_view product, version_info& out);

// The network part: connects, sends the request and reads the whole answer.
// False when there is no connection or the request failed. Thread-safe.
bool fetch_version_answer(const update_server& server, std::string& answer);

// Connects, fetches and parses; blocks for at most about the server's time-out.
update_status fetch_version_info(const update_server& server, std::string_view platform,
                                 std::string_view product, version_info& out);

// The text of the message box, or nothing (an automatic check that finds this
// build up to date stays silent).
std::optional<std::string> update_message(update_status status, const version_info& info, bool automatic);

// The caption of the message box: the application's title and " : Check for Update".
std::string update_caption(std::string_view app_title);
