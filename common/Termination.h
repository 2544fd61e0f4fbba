// A polite request to end (SIGTERM, as a session manager, systemd or `kill` sends it) ends a
// program as its own exit command does: the event loop returns 0, windows and settings are
// destroyed and written in order. No window is asked first, since nobody may be there to answer.
#pragma once

namespace termination {

// Call once, after the application object exists.
void exitOnTerminateRequest();

}  // namespace termination
