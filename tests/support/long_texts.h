#pragma once

// Recordings with texts at and beyond the limits the readers set.

#include <cstddef>
#include <string>
#include <vector>

#include "monitor/core/record_file.h"

namespace velmorant::test {

// Lines (0-based) of a one-frame recording: the frame count, and the frame's time, the last
// line of its block.
inline constexpr std::size_t kCountLine = 1;
inline constexpr std::size_t kTimeLine = 1 + kFrameBlockLines;

// A one-frame recording cut after line `line`, which is `text`.
std::string FileWithBadLine(std::size_t line, const std::string& text);
// One whose bad line is a run of "9" ending in "x" (no conversion takes it) that makes the file
// as large as a file that is read: 16 MiB.
std::string FileWithLongBadLine(std::size_t line);

// The lines such a file is made with, and the box text that refuses each: the start of the
// line quoted, then "...", control characters shown as "?".
struct LongBadLineCase {
    const char* what;
    std::size_t line;
    std::string text;  // empty: the 16 MiB run
    std::string box;
};
std::vector<LongBadLineCase> LongBadLineCases();
std::string FileOf(const LongBadLineCase& c);

// A comment of as many characters as one holds, counted as a memo holds it: 2731 short lines
// and the CR LF between them.
std::vector<std::string> CommentAtTheLimit();

// Every text of a recording at its limit: reference values ("7"s) and bookmarks of 40
// characters, both comments of 8192, the car fields of 255.
RecordFileSections SectionsAtTheirLimits();

}  // namespace velmorant::test
