// Every handler of every window runs under this guard. Qt cannot carry an
// exception out of a slot, so a failure the core did not handle ends the
// one command it happened in: the user is told, and the program goes on.
#pragma once

#include <exception>
#include <utility>

#include "app/platform.h"

namespace pennant {

// Tells the user that a command failed, in a "Pennant95" message box;
// `what` is the failure's own wording, or null when it has none. Never
// throws: should even the message fail, the failure goes unreported.
void reportFailure(Platform& platform, const char* what) noexcept;

// Runs the handler; true when it ran to its end.
template <class F>
bool guarded(Platform& platform, F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const std::exception& e) {
        reportFailure(platform, e.what());
    } catch (...) {
        reportFailure(platform, nullptr);
    }
    return false;
}

}  // namespace pennant
