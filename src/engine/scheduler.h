// The frame's share of the routines and delayed calls that components have started.
#pragma once

namespace pier {

void run_due_calls();
void resume_due_routines();
void clear_schedule();

}  // namespace pier
