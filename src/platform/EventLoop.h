#pragma once
// Long loops on the event loop's thread (walking a folder, listing display modes) yield once per step,
// so that timers and repaints run in between.

namespace platform {

// Handles the events that are waiting, then returns.
void yieldToEventLoop();

}  // namespace platform
