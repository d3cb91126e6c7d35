// Bytes from the plug-in, in any split, as the editor's side of the host link
// reads them: the request exchange and, when that leaves the window editing,
// the result sent at the window's close. The first byte chooses the result
// (bit 0 save, bit 1 close); the rest is split at 0x1E into arrivals, one per
// send of the peer, an empty one being a wait that runs out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/hostlink/host_link_exchange.h"
#include "app/core/hostlink/host_link_result.h"
#include "fuzz/fuzz_services.h"
#include "fuzz/host_link_fuzz.h"
#include "tests/support/fake_host_link_document.h"
#include "tests/support/scripted_host_link_connection.h"

namespace {

namespace hl = host_link;

using host_link_fuzz::check;

constexpr std::string_view k_eps = "%!PS-Adobe-3.0 EPSF-3.0\r%%VQFDataBegin\r%% 0123\r%%VQFDataEnd\r";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Style sets and settings are looked up in the user's folders.
  fuzz_services::scratch_home();
  fuzz_services::quiet();
  fuzz_services::box_glyph_fonts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool save = (data[0] & 1) != 0, close = (data[0] & 2) != 0;
  const std::vector<std::string_view> arrivals =
      host_link_fuzz::arrivals_of(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  vq::test::scripted_host_link_connection c(std::vector<std::string>(arrivals.begin(), arrivals.end()));
  vq::test::fake_host_link_document doc;
  const exchange_outcome outcome = run_host_link_exchange(c, doc);
  if (outcome == exchange_outcome::failed) {
    // The error path, whole: one message, the window closes, nothing restyled.
    check(doc.messages.size() == 1 && doc.closed == 1 && !c.is_open() && doc.updates == 0);
    return 0;
  }
  // Editing: the peer identified itself, named its document and made a request.
  check(doc.messages.empty() && doc.closed == 0 && c.is_open());
  check(c.received.size() >= 3 && !hl::identity_answer(c.received[0]).empty());
  check(!c.sent.empty() && c.sent[0] == hl::identity_answer(c.received[0]));
  check(doc.title.starts_with(hl::title_prefix) && doc.title.size() <= hl::k_max_title);
  for (const host_swatch& s : doc.swatches) check(s.name.size() <= hl::k_max_swatch_name);
  check(doc.updates == 0 || doc.loads_seen == 1);

  const std::size_t before = c.received.size();
  const bool delivered = send_host_link_result(c, save, close, [](std::string& out) {
    out = k_eps;
    return true;
  });
  if (close) check(!c.is_open());
  if (save && delivered) {
    // Three acknowledgements before the EPS went.
    check(c.received.size() >= before + 3 && c.sent.back() == k_eps);
    for (std::size_t i = before; i < before + 3; ++i) check(c.received[i] == hl::ok);
  }
  return 0;
}
