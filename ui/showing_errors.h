#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/error_box.h"

namespace ui {

// The errors already reported during one showing of a window. Several handlers of one showing
// (show, activation, resizes) may run the same failing step; the user is told once. A new
// showing tells him again; an error with another text is always reported.
class ShowingErrors {
public:
    // A new showing begins: every error is new again.
    void NewShowing() noexcept { reported_.clear(); }

    // Runs `work` inside an error barrier; an error whose text was not yet reported in this
    // showing goes to `report` (a function taking the error's text), a repeated one is
    // dropped. True when the work ran to its end.
    template <class Report, class F>
    bool Guarded(Report report, F&& work) noexcept {
        return GuardedBy(
            [&](std::string_view message) {
                if (FirstInThisShowing(message)) report(message);
            },
            std::forward<F>(work));
    }

private:
    // Remembers the text; true when it was not remembered yet.
    bool FirstInThisShowing(std::string_view message) noexcept;

    std::vector<std::string> reported_;
};

}  // namespace ui
