#include "ui/showing_errors.h"

#include <algorithm>

namespace ui {

bool ShowingErrors::FirstInThisShowing(std::string_view message) noexcept {
    if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return false;
    try {
        reported_.emplace_back(message);
    } catch (...) {
        // Out of memory: the error is reported all the same, perhaps again later.
    }
    return true;
}

}  // namespace ui
