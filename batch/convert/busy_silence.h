#pragma once
// How long the program waits for a process of a batch run that owes it an
// answer (a worker, the fork server): the pool's silence limit, and longer
// while the process shows it is working (time on a core), as a busy machine
// makes an answer late that is not stuck.
#include <sys/types.h>

#include <chrono>
#include <string_view>

// A process that ran all the while but sent nothing for this many times the
// silence limit is taken as stuck too (spinning on a lock, or in a loop): an
// answer that late is one it will not give.
constexpr int k_busy_silence_factor = 5;

// Waits for socket `fd` to be readable, for `limit` and on while process
// `peer` ran in each `limit` since (up to k_busy_silence_factor times it).
// 1 when readable, 0 when it gave up, -1 on a failure of poll.
int wait_for_busy_answer(int fd, pid_t peer, std::chrono::milliseconds limit);

// Sends all of `bytes` on socket `fd` to process `peer`, waiting for room as
// wait_for_busy_answer waits for an answer: a peer slow to read because a busy
// machine gives it no core is not given up while it works. False when it gave
// up or the peer is gone.
bool send_to_busy_peer(int fd, pid_t peer, std::string_view bytes, std::chrono::milliseconds limit);
