#pragma once
// Inside libnim: the demo peers' side of the talk area (see NimSimDemo.h).
#include <json/json.h>

namespace sim::demo {

// The client's message (as stored) was acknowledged with 200: its receiver
// answers later when the demo peers are on.
void Sent(const Json::Value &stored);

} // namespace sim::demo
