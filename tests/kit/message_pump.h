// Runs the calling thread's queue dry, as between the steps of a user's
// action: paints, timers and posted messages included.
#ifndef TENSILO_TESTS_KIT_MESSAGE_PUMP_H
#define TENSILO_TESTS_KIT_MESSAGE_PUMP_H

// Dispatches every queued message of this thread.
void PumpMessages();

#endif
