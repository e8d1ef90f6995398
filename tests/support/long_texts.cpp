/*
 * Makes record files and sections that sit at or beyond the reader's limits. A one-frame recording
 * is cut at a chosen line, which is replaced by a given text or by a run that fills the file. The
 * cases pair such lines with the error box expected for each.
 */
#include "tests/support/long_texts.h"

#include <vector>

#include "monitor/core/record_file_reader.h"
#include "monitor/core/record_file_writer.h"

namespace velmorant::test {

std::string FileWithBadLine(std::size_t line, const std::string& text) {
    const std::string one = FormatRecordFile(std::vector<RecordedFrame>(1), {}, {});
    std::size_t end = 0;
    for (std::size_t i = 0; i < line; ++i) end = one.find("\r\n", end) + 2;
    // Lines after the replaced one are dropped, so the bad line ends the file.
    return one.substr(0, end) + text + "\r\n";
}

std::string FileWithLongBadLine(std::size_t line) {
    std::string bytes = FileWithBadLine(line, {});
    // Inserted before the CR LF. From size P, the filler is Max-P-1 and "x" adds 1, giving exactly
    // Max bytes.
    bytes.insert(bytes.size() - 2, static_cast<std::size_t>(kMaxRecordFileBytes) - bytes.size() - 1, '9');
    bytes.insert(bytes.size() - 2, "x");
    return bytes;
}

std::vector<LongBadLineCase> LongBadLineCases() {
    const std::string nines(40, '9');
    return {
        {"frame count", kCountLine, {}, "'" + nines + "...' is not a valid integer value."},
        {"time", kTimeLine, {}, "'" + nines + "...' is not a valid time."},
        // A NUL ended the box's text after "'12", so it said nothing of what was wrong.
        {"NUL in the frame count", kCountLine, std::string("12\0abc", 6),
         "'12?abc' is not a valid integer value."},
    };
}

std::string FileOf(const LongBadLineCase& c) {
    // An empty text picks the long run, so no case can ask for an empty bad line.
    return c.text.empty() ? FileWithLongBadLine(c.line) : FileWithBadLine(c.line, c.text);
}

std::vector<std::string> CommentAtTheLimit() {
    // 2730 lines of "a" and one "aa" are 2732 characters, plus 2730 CR LF pairs: 8192.
    std::vector<std::string> lines(2731, "a");
    lines.back() = "aa";
    return lines;
}

RecordFileSections SectionsAtTheirLimits() {
    RecordFileSections s;
    for (auto& column : s.References)
        column.assign(kReferenceRows, std::string(kMaxReferenceLength, '7'));
    // The bookmarks start empty and must exist before fill can set them.
    s.Bookmarks.emplace();
    s.Bookmarks->fill(std::string(kMaxBookmarkLength, '9'));
    s.AdditionalDescription = CommentAtTheLimit();
    s.ReasonsForDiagnostics = std::vector<std::string>{std::string(kMaxCommentLength, 'b')};
    s.Car.emplace();
    s.Car->fill(std::string(kMaxCarFieldLength, '\xC0'));
    return s;
}

}  // namespace velmorant::test
