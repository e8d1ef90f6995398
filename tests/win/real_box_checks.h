#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/win/real_box.h"
#include "ui/text.h"

namespace velmorant::test {

// The real box came within a second of `start`, wholly on the screen with OK inside it, and
// says the whole of `text`, as the user reads it.
inline void ExpectShownAtOnceAndWhole(const std::optional<SeenBox>& seen,
                                      std::chrono::steady_clock::time_point start,
                                      const std::string& text) {
    ASSERT_TRUE(seen && seen->appeared);
    EXPECT_LT(seen->shownAt - start, std::chrono::seconds(1));
    EXPECT_TRUE(seen->BoxOnScreen());
    EXPECT_TRUE(seen->OkOnScreen());
    EXPECT_EQ(seen->text, ui::Cp1251ToWide(text));
}

}  // namespace velmorant::test
