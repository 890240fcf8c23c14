#pragma once
// Demo peers of the simulated service (exported from libnim): people on the
// other end of one-to-one sessions, so that the running client shows incoming
// messages without a test driving the service.
//
// - Every peer answers: answer_ms after the client's message to it was
//   acknowledged with 200, a reply from that account arrives through the
//   service's receive path (nimsim_talk_receive, feature 0, lane 0).
// - One peer writes on its own: every write_every_ms a message from the
//   account "30001" (nick "晚风"), whom the client has not met before.
// A value of 0 or less switches that part off; both are off unless switched
// on here or, when the library loads, by the environment variable
// QUORVEL_DEMO_PEERS=1 (answers after 1500 ms, a message every 30000 ms).
#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

void nimsim_demo_peers(int answer_ms, int write_every_ms);

#ifdef __cplusplus
}
#endif
