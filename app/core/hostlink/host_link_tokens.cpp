#include "app/core/hostlink/host_link_tokens.h"

namespace host_link {

namespace {

struct identity {
  std::string_view query;
  std::string_view answer;
};

// clang-format off
// The answers are fixed tokens of the widths each plug-in build compares.
constexpr identity k_identities[] = {
    {"VQ_Q_IdCc2018", "VQ2018"},      // 6 characters
    {"VQ_Q_CC17", "VQ_CC2017"},       // 9
    {"VQ_Q_Fr_CC15", "VQ_CC15+"},     // 8, shared with CC 2014
    {"VQ_Q_Fr_CC14", "VQ_CC15+"},
    {"VQ_Q_From_CC", "VQ_FROM_CC"},   // 10
    {"VQ_Q_From_CS6", "VQ_CS6OK"},    // 8
    {"VQ_Q_FROM_CS5", "VQ_CS5"},      // 6
    {"VQ_Q_FROM_CS55", "VQ_CS55"},    // 7
    {"VQ_Q_APPVERSION", "8.0"},       // the link version
};
// clang-format on

}  // namespace

std::string_view identity_answer(std::string_view query) {
  for (const identity& i : k_identities) {
    if (i.query == query) return i.answer;
  }
  return {};
}

}  // namespace host_link
