#include "ui/guard.h"

#include <string>

namespace pennant {

void reportFailure(Platform& platform, const char* what) noexcept {
    try {
        std::string text = "The command could not be completed.";
        if (what && *what) text += std::string("\r\n") + what;
        platform.messageBox({text, "Pennant95", Icon::Stop, Buttons::Ok});
    } catch (...) {  // NOLINT(bugprone-empty-catch): nothing is left to tell the user with
    }
}

}  // namespace pennant
