/*
 * Builds a one-frame recording whose line `line` is a run of "9"s ending in "x", sized to exactly
 * the largest file read, with cases naming the expected error box.
 */
#include "tests/support/long_bad_line.h"

#include <vector>

#include "monitor/core/record_file_reader.h"
#include "monitor/core/record_file_writer.h"

namespace velmorant::test {

std::string FileWithLongBadLine(std::size_t line) {
    const std::string one = FormatRecordFile(std::vector<RecordedFrame>(1), {}, {});
    std::size_t end = 0;
    // Each step moves past the next CR LF, so `end` lands where 0-based line `line` starts.
    for (std::size_t i = 0; i < line; ++i) end = one.find("\r\n", end) + 2;
    std::string bytes = one.substr(0, end);
    // The count leaves room for "x\r\n", making the total exactly kMaxRecordFileBytes.
    bytes.append(static_cast<std::size_t>(kMaxRecordFileBytes) - bytes.size() - 3, '9');
    bytes += "x\r\n";
    return bytes;
}

std::vector<LongBadLineCase> LongBadLineCases() {
    const std::string nines(40, '9');
    return {
        {"frame count", kCountLine, "'" + nines + "...' is not a valid integer value."},
        {"time", kTimeLine, "'" + nines + "...' is not a valid time."},
    };
}

}  // namespace velmorant::test
