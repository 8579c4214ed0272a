// The trusted clock: the date with which a public web server answers.
#pragma once

#include "engine/routine.h"
#include "engine/services/network.h"

namespace pier {

// Await it: `reply`, a local of the waiting routine, is filled within five seconds.
Routine ask_web_clock(HeadReply* reply);

}  // namespace pier
