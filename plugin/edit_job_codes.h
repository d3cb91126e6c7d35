#pragma once
// Result codes of an edit job and the alert each one shows.
#include <cstdint>

namespace job_code {
inline constexpr std::int32_t ok = 0;
inline constexpr std::int32_t memory = 2;          // no memory, or the target's data could not be read
inline constexpr std::int32_t socket_library = 3;  // the socket library could not be started
inline constexpr std::int32_t socket = 4;          // a socket could not be made
inline constexpr std::int32_t no_port = 5;         // no free port in 10025..10124
inline constexpr std::int32_t launch = 6;          // the editor could not be started
inline constexpr std::int32_t connect = 7;         // no connection to the editor
inline constexpr std::int32_t protocol = 8;        // a send or receive failed, or no request could be formed
inline constexpr std::int32_t version = 9;         // no or a wrong identity answer
inline constexpr std::int32_t unexpected = 11;     // a message not expected at that point
inline constexpr std::int32_t place = 12;          // the received EPS could not be written and placed
// The job was ended by the host (its last document closed): nothing to report.
inline constexpr std::int32_t cancelled = -1;
}  // namespace job_code

// The alert key of a code; null for codes without an alert.
const char* job_error_key(std::int32_t code);
