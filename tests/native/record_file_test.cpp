/*
 * Checks the record file format end to end: FormatRecordFile turns frames and sections into CR LF
 * lines, ParseRecordFile reads such bytes back under a TimeLocale, ReadRecordFile and
 * WriteRecordFile do the same through a path, and WhyRefused reports what the reader would refuse.
 * The layout these checks rely on is a magic line, a frame count, 41 lines per frame, 75 reference
 * lines, 10 bookmarks, two counted comments and 9 car lines. Most cases build a sample record with
 * BaseLines, change or drop single lines by index through FrameLine and SectionsStart, and parse
 * again. A result carries a status and an error text, and on success the frames and sections.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "monitor/core/record_file_reader.h"
#include "monitor/core/record_file_text.h"
#include "monitor/core/record_file_writer.h"
#include "tests/native/file_test_support.h"
#include "tests/support/long_texts.h"

using namespace velmorant;
using namespace velmorant::test;

namespace {

// A 24-hour format that still carries AM and PM designators, used wherever a case names no other
// locale; ValueLineRules shows "1:02 PM" reading as 13:02:00 under it.
const TimeLocale kLocale{"H:mm:ss", ":", "AM", "PM"};

// Sections with every part present. Each reference column gets 28 values but only 25 come back, so
// the round trip also shows that rows past 25 are dropped. The first comment has three lines and
// is written as "2" plus three lines; the second has one line and is written as "0" plus one line.
RecordFileSections FullSections() {
    RecordFileSections s;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 28; ++r)
            s.References[c].push_back("c" + std::to_string(c) + "r" + std::to_string(r));
    s.Bookmarks = std::array<std::string, 10>{"12", "0", "7", "0", "0", "0", "0", "0", "0", "2000"};
    s.AdditionalDescription = std::vector<std::string>{"Idle hunts", "", "Моя машина"};
    s.ReasonsForDiagnostics = std::vector<std::string>{"Check engine"};
    s.Car = CarDescription{"Моя машина", "5S-FE", "A140E-02A", "1997",    "117500",
                           "Рядный",     "4",     "АКПП",      "Передний"};
    return s;
}

// Line index (0-based) of line `j` (1..41) of frame `k`'s block.
std::size_t FrameLine(int k, int j) {
    return 2 + static_cast<std::size_t>(k - 1) * 41 + (j - 1);
}

// Index of the first reference line after n frame blocks. For n = 2 it is 2 + 82 = 84, one past
// frame 2's time at 83. The references take 75 lines from there, the bookmarks start at +75 and
// the first comment count is at +85.
std::size_t SectionsStart(int n) {
    return 2 + static_cast<std::size_t>(n) * 41;
}

// Joins with JoinLines' default line end, which LineEndsOfAnyKind treats as the CR LF case, and
// reads under kLocale.
RecordFileResult Parse(const std::vector<std::string>& lines) {
    return ParseRecordFile(JoinLines(lines), kLocale);
}

// Formats n sample frames and splits the bytes into lines, so a case can change or cut single
// lines by index before parsing. The default argument builds fresh sections on each call.
std::vector<std::string> BaseLines(int n, const RecordFileSections& sections = FullSections()) {
    return SplitLines(FormatRecordFile(SampleFrames(n), sections, kLocale));
}

// Times are compared through their formatted text because a written StoredAt carries a date part
// (45000 and up), while the reader gives back only the fraction of a day; the last check holds
// that.
void ExpectSameFrame(const RecordedFrame& read, const RecordedFrame& written, int k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    EXPECT_EQ(read.DataBytes, written.DataBytes);
    EXPECT_EQ(read.IdentBits, written.IdentBits);
    EXPECT_EQ(read.Byte11Bits, written.Byte11Bits);
    EXPECT_EQ(read.Byte12Bits, written.Byte12Bits);
    EXPECT_EQ(read.Something, written.Something);
    EXPECT_EQ(FormatTimeOfDay(read.StoredAt, kLocale), FormatTimeOfDay(written.StoredAt, kLocale));
    EXPECT_LT(read.StoredAt, 1.0);  // a time of day without date
}

}  // namespace

TEST(RecordFile, RoundTripKeepsEveryField) {
    const RecordFileSections sections = FullSections();
    // 1 and 2 cover the smallest record and the first frame that follows another. 1999 and 2000
    // cover the top of the range, since a count of 2001 is refused further down.
    for (int n : {1, 2, 1999, 2000}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        std::vector<RecordedFrame> frames = SampleFrames(n);
        RecordFileResult r = ParseRecordFile(FormatRecordFile(frames, sections, kLocale), kLocale);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        ASSERT_EQ(r.Content.Frames.size(), frames.size());
        for (int k = 1; k <= n; ++k) ExpectSameFrame(r.Content.Frames[k - 1], frames[k - 1], k);

        const RecordFileSections& s = r.Content.Sections;
        // Only the first 25 references per column come back, out of the 28 that FullSections
        // writes.
        for (int c = 0; c < 3; ++c) {
            std::vector<std::string> first25(sections.References[c].begin(),
                                             sections.References[c].begin() + 25);
            EXPECT_EQ(s.References[c], first25);
        }
        EXPECT_EQ(s.Bookmarks, sections.Bookmarks);
        EXPECT_EQ(s.AdditionalDescription, sections.AdditionalDescription);
        EXPECT_EQ(s.ReasonsForDiagnostics, sections.ReasonsForDiagnostics);
        EXPECT_EQ(s.Car, sections.Car);
    }
}

TEST(RecordFile, GoldenBytesOfTwoFrames) {
    // Frame 1 has its twelfth identifier bit set, and that bit appears again as the first
    // identifier-group line of frame 2. Its date part 45000 is not written, only 13:05:09.
    RecordedFrame a;
    a.DataBytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};
    a.IdentBits = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    a.Byte11Bits = {1, 0, 0, 0, 0, 0, 0, 0};
    a.Byte12Bits = {0, 0, 0, 0, 0, 0, 0, 1};
    a.Something = 1;
    a.StoredAt = 45000 + (13 * 3600 + 5 * 60 + 9) / 86400.0;
    RecordedFrame b;
    b.DataBytes = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // Frame 2 has no date part and leaves its bits and Something at their defaults, which the
    // expected bytes show as zeros. 9:00:59 shows kLocale writing a one-digit hour with no leading
    // zero.
    b.StoredAt = (9 * 3600 + 0 * 60 + 59) / 86400.0;
    RecordFileSections s;
    // Values go in the first column only. The writer still emits 25 rows of three lines each, row
    // by row.
    s.References[0] = {"0000", "x"};
    s.Bookmarks = std::array<std::string, 10>{"2", "0", "0", "0", "0", "0", "0", "0", "0", "1"};
    s.AdditionalDescription = std::vector<std::string>{};
    s.ReasonsForDiagnostics = std::vector<std::string>{"a", "b"};
    // Empty car fields come out as empty lines. The last field's eight letters come out as eight
    // bytes, one byte per letter, as the Cyrillic case further down also assumes.
    s.Car = CarDescription{"M", "", "", "1997", "", "", "", "", "Передний"};

    std::string expected =
        "File for Velmorant 1.0.0.3\r\n2\r\n"
        // frame 1
        "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n255\r\n"
        "0\r\n"
        "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"
        "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"
        "1\r\n13:05:09\r\n"
        // frame 2: its identifier group opens with frame 1's bit 12
        "10\r\n20\r\n30\r\n40\r\n50\r\n60\r\n70\r\n80\r\n90\r\n100\r\n"
        "1\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n9:00:59\r\n"
        // references row by row; columns 2 and 3 were never filled
        "0000\r\n\r\n\r\nx\r\n\r\n\r\n";
    // Rows 2 to 24 of the references, three empty lines each; with the two rows above that makes
    // 75 reference lines.
    for (int r = 2; r < 25; ++r) expected += "\r\n\r\n\r\n";
    // Then come the ten bookmarks, the empty first comment as -1, and the second comment as count
    // 1 followed by its two lines, so a count is the number of lines minus one. The nine car
    // fields close the file.
    expected +=
        "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"
        "-1\r\n"
        "1\r\na\r\nb\r\n"
        "M\r\n\r\n\r\n1997\r\n\r\n\r\n\r\n\r\n\xCF\xE5\xF0\xE5\xE4\xED\xE8\xE9\r\n";
    RecordedFrame frames[] = {a, b};
    // The whole byte string is compared, so any change in line order, line ends, number text or
    // encoding fails here.
    EXPECT_EQ(FormatRecordFile(frames, s, kLocale), expected);
}

TEST(RecordFile, OneFrameWritesCountOneAnd41FrameLines) {
    std::vector<std::string> lines = BaseLines(1);
    // The count line holds N itself.
    EXPECT_EQ(lines[1], "1");
    // With no frame before it, frame 1's first identifier-group line is written as 0.
    EXPECT_EQ(lines[FrameLine(1, 11)], "0");
    // The 41st line is the time; the references follow it.
    EXPECT_EQ(lines[FrameLine(1, 41)], FormatTimeOfDay(SampleFrame(1).StoredAt, kLocale));
    // With one frame, the references start at index 43, right after frame 1's time at 42.
    EXPECT_EQ(lines[SectionsStart(1)], "c0r0");
}

TEST(RecordFile, IdentifierGroupFirstLineIsDropped) {
    // Frame 1's bit 12 comes from its own line even when frame 2's first group line says
    // otherwise, in both directions.
    for (std::string bit12 : {"0", "1"}) {
        std::vector<std::string> lines = BaseLines(2);
        lines[FrameLine(1, 23)] = bit12;
        lines[FrameLine(2, 11)] = bit12 == "1" ? "0" : "1";
        RecordFileResult r = Parse(lines);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        EXPECT_EQ(r.Content.Frames[0].IdentBits[11], bit12 == "1" ? 1 : 0);
    }
}

TEST(RecordFile, OldVersionEndingAfterReferences) {
    std::vector<std::string> lines = BaseLines(3);
    lines[0] = "File for Velmorant 1.0.0.1";
    // Keeps the magic line, the count, three frame blocks and the references: 2 + 123 + 75 = 200
    // lines.
    lines.resize(SectionsStart(3) + 75);
    RecordFileResult r = Parse(lines);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    EXPECT_EQ(r.Content.Frames.size(), 3u);
    EXPECT_FALSE(r.Content.Sections.Bookmarks);
    EXPECT_FALSE(r.Content.Sections.AdditionalDescription);
    EXPECT_FALSE(r.Content.Sections.ReasonsForDiagnostics);
    EXPECT_FALSE(r.Content.Sections.Car);

    lines[0] = "File for Velmorant 1.0.0.2";
    EXPECT_TRUE(Parse(lines).Ok());
}

TEST(RecordFile, FileMayStopAfterAnySection) {
    // 84 + 75 = 159 lines reach the end of the references of a two-frame file; the full file has
    // 25 lines more.
    const std::size_t refsEnd = SectionsStart(2) + 75;
    struct Case {
        std::size_t keep;
        bool bookmarks, comment1, comment2, car;
    };
    // Bookmarks 10 lines; comment 1 is "2" + 3 lines; comment 2 is "0" + 1 line; car 9.
    for (Case c :
         {Case{refsEnd + 10, true, false, false, false},
          Case{refsEnd + 14, true, true, false, false}, Case{refsEnd + 16, true, true, true, false},
          Case{refsEnd + 25, true, true, true, true}}) {
        std::vector<std::string> lines = BaseLines(2);
        ASSERT_EQ(lines.size(), refsEnd + 25);
        // Each case cuts the file at the end of one section. Every section cut off whole reads as
        // absent, in the current version too.
        lines.resize(c.keep);
        RecordFileResult r = Parse(lines);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        const RecordFileSections& s = r.Content.Sections;
        EXPECT_EQ(s.Bookmarks.has_value(), c.bookmarks);
        EXPECT_EQ(s.AdditionalDescription.has_value(), c.comment1);
        EXPECT_EQ(s.ReasonsForDiagnostics.has_value(), c.comment2);
        EXPECT_EQ(s.Car.has_value(), c.car);
    }
}

// When a file ends partway through a section, the missing lines read as empty strings and the
// section still counts as present.
TEST(RecordFile, MissingLinesInsideSectionsReadEmpty) {
    std::vector<std::string> lines = BaseLines(1);
    std::size_t refs = SectionsStart(1);
    lines.resize(refs + 10);  // the file ends inside the references
    RecordFileResult r = Parse(lines);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    // Ten lines hold rows 0 to 2 and the first column of row 3, because rows are written three
    // lines each. Every column is still padded to 25.
    for (const auto& column : r.Content.Sections.References) EXPECT_EQ(column.size(), 25u);
    EXPECT_EQ(r.Content.Sections.References[0][3], "c0r3");
    // Row 4 was cut off, so it reads as empty.
    EXPECT_EQ(r.Content.Sections.References[0][4], "");

    lines = BaseLines(1);
    lines.resize(refs + 75 + 10 + 4 + 2 + 2);  // two car lines only
    r = Parse(lines);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    // The name and engine survive; the seven missing fields read as empty strings.
    EXPECT_EQ(*r.Content.Sections.Car,
              (CarDescription{"Моя машина", "5S-FE", "", "", "", "", "", "", ""}));
}

TEST(RecordFile, MagicLineMustMatchExactly) {
    // Trailing or leading blanks, a change of case and a higher version all miss the exact match
    // and give UnknownFormat with no frames.
    for (std::string magic : {"File for Velmorant 1.0.0.3 ", "file for velmorant 1.0.0.3",
                              "File for Velmorant 1.0.0.4", " File for Velmorant 1.0.0.3", ""}) {
        std::vector<std::string> lines = BaseLines(1);
        lines[0] = magic;
        RecordFileResult r = Parse(lines);
        EXPECT_EQ(r.Status, ReadStatus::UnknownFormat) << magic;
        EXPECT_EQ(r.ErrorText, "Unknown file format");
        EXPECT_TRUE(r.Content.Frames.empty());
    }
    // An empty input has an empty first line and is refused in the same way.
    EXPECT_EQ(ParseRecordFile("", kLocale).Status, ReadStatus::UnknownFormat);
}

TEST(RecordFile, LineEndsOfAnyKind) {
    std::vector<std::string> lines = BaseLines(2);
    RecordFileResult crlf = Parse(lines);
    ASSERT_TRUE(crlf.Ok());
    // LF-only and CR-only files read the same frames and car as the CR LF one.
    for (std::string eol : {"\n", "\r"}) {
        RecordFileResult r = ParseRecordFile(JoinLines(lines, eol), kLocale);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        EXPECT_EQ(r.Content.Frames[1].DataBytes, crlf.Content.Frames[1].DataBytes);
        EXPECT_EQ(r.Content.Sections.Car, crlf.Content.Sections.Car);
    }
    // No final line end: the last car line is still read.
    std::string bytes = JoinLines(lines);
    // Drops the final CR LF, so the file ends inside the text of the last car line.
    bytes.resize(bytes.size() - 2);
    RecordFileResult r = ParseRecordFile(bytes, kLocale);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ((*r.Content.Sections.Car)[8], "Передний");
}

TEST(RecordFile, FrameCountOutsideTheRecordIsUnknownFormat) {
    // These counts parse as integers but fall outside 1 to 2000, so they give UnknownFormat, not a
    // conversion error.
    for (std::string count : {"0", "-1", "2001", "2147483647"}) {
        std::vector<std::string> lines = BaseLines(1);
        lines[1] = count;
        RecordFileResult r = Parse(lines);
        EXPECT_EQ(r.Status, ReadStatus::UnknownFormat) << count;
        EXPECT_EQ(r.ErrorText, "Unknown file format");
    }
}

TEST(RecordFile, LinesThatDoNotConvert) {
    struct Case {
        std::size_t line;
        std::string text;
        std::string error;
    };
    // 84 + 75 + 10 = 169, the first comment count of a two-frame file.
    std::size_t comment1 = SectionsStart(2) + 75 + 10;
    // The error quotes the line in single quotes. An integer past the int range and a trailing
    // blank are refused, while ValueLineRules shows that a leading blank is taken. An empty data
    // line or time line does not convert.
    const Case cases[] = {
        {1, "abc", "'abc' is not a valid integer value"},
        {1, "99999999999", "'99999999999' is not a valid integer value"},
        {FrameLine(2, 3), "", "'' is not a valid integer value"},
        {FrameLine(2, 3), "12 ", "'12 ' is not a valid integer value"},
        {FrameLine(1, 41), "25:00:00", "'25:00:00' is not a valid time"},
        {FrameLine(2, 41), "", "'' is not a valid time"},
        {comment1, "two", "'two' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = BaseLines(2);
        lines[c.line] = c.text;
        RecordFileResult r = Parse(lines);
        EXPECT_EQ(r.Status, ReadStatus::ConversionError) << c.text;
        EXPECT_EQ(r.ErrorText, c.error);
        // On any conversion error no frames come back.
        EXPECT_TRUE(r.Content.Frames.empty());
    }
    // A file cut inside the frames ends on an empty line that does not convert.
    std::vector<std::string> lines = BaseLines(2);
    // A size of FrameLine(2, 5) keeps the indexes up to frame 2's fourth data line, so the fifth
    // is the first missing line.
    lines.resize(FrameLine(2, 5));
    EXPECT_EQ(Parse(lines).ErrorText, "'' is not a valid integer value");
}

// A box measures its whole text before it shows: a line of megabytes that does not convert is
// quoted by its start only, a short one whole as before.
TEST(RecordFile, ErrorTextsQuoteAtMostTheStartOfTheValue) {
    // Forty characters is the most an error text quotes; a longer value shows its first 40
    // followed by "...".
    const std::string nines(40, '9');
    const std::string cyrillic(40, '\xC0');  // CP1251: one byte a letter
    // Makes the file as large as one that is read: the first line, this line, its line end.
    const std::string countAtTheCap =
        std::string(kMaxRecordFileBytes - kRecordFileMagic.size() - 5, '9') + "x";
    struct Case {
        const char* what;
        std::size_t line;
        std::string text;
        std::string error;
    };
    // 16 << 20 is 16 MiB. The limit counts one-byte letters: 40 Cyrillic letters are quoted whole
    // and 41 are cut. NUL, tab, escape and 0x7F show as '?'. A NUL past the 40th character falls
    // in the cut part and is not shown.
    const Case cases[] = {
        {"16 MiB count", 1, countAtTheCap, "'" + nines + "...' is not a valid integer value"},
        {"16 MiB time", FrameLine(1, 41), std::string(16 << 20, '9') + "x",
         "'" + nines + "...' is not a valid time"},
        {"16 MiB comment count", SectionsStart(2) + 75 + 10, std::string(16 << 20, '7') + "x",
         "'" + std::string(40, '7') + "...' is not a valid integer value"},
        {"40 characters", FrameLine(2, 7), nines.substr(1) + "x",
         "'" + nines.substr(1) + "x' is not a valid integer value"},
        {"41 characters", FrameLine(2, 7), nines + "x",
         "'" + nines + "...' is not a valid integer value"},
        {"40 Cyrillic letters", FrameLine(1, 41), cyrillic,
         "'" + cyrillic + "' is not a valid time"},
        {"41 Cyrillic letters", FrameLine(1, 41), cyrillic + "\xC1",
         "'" + cyrillic + "...' is not a valid time"},
        // A NUL would end the box's text before it says what is wrong.
        {"a NUL", 1, std::string("12\0abc", 6), "'12?abc' is not a valid integer value"},
        {"control characters", FrameLine(1, 3), "\t1\x1B" "2\x7F", "'?1?2?' is not a valid integer value"},
        {"a NUL past the 40th character", FrameLine(2, 7), nines + std::string(1, '\0'),
         "'" + nines + "...' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = BaseLines(2);
        lines[c.line] = c.text;
        const RecordFileResult r = Parse(lines);
        EXPECT_EQ(r.Status, ReadStatus::ConversionError);
        EXPECT_EQ(r.ErrorText, c.error);
    }
}

TEST(RecordFile, ValueLineRules) {
    std::vector<std::string> lines = BaseLines(1);
    lines[FrameLine(1, 1)] = "256";  // low 8 bits
    // -1 also keeps only its low 8 bits and reads as 255.
    lines[FrameLine(1, 2)] = "-1";
    // A leading $ marks hexadecimal, so 1F reads as 31.
    lines[FrameLine(1, 3)] = "$1F";
    // A leading blank is accepted, unlike the trailing blank that LinesThatDoNotConvert refuses.
    lines[FrameLine(1, 4)] = " 7";
    lines[FrameLine(1, 12)] = "1";
    lines[FrameLine(1, 13)] = " 1";  // only the one character "1" is 1
    // "2" and "1 " read as 0, not as an error.
    lines[FrameLine(1, 14)] = "2";
    lines[FrameLine(1, 15)] = "1 ";
    lines[FrameLine(1, 40)] = "yes";
    // The time line takes a short form with a designator under kLocale: the seconds become 0 and
    // PM moves the hour to 13.
    lines[FrameLine(1, 41)] = "1:02 PM";
    std::size_t bookmarks = SectionsStart(1) + 75;
    // An empty bookmark reads as "0"; a non-numeric one such as "abc" stays as text.
    lines[bookmarks + 1] = "";
    lines[bookmarks + 2] = "abc";
    // Longer than any frame number: a damaged line, which no caption or later save carries.
    lines[bookmarks + 3] = std::string(kMaxBookmarkLength, '7');
    // One character past kMaxBookmarkLength reads as "0", as the 16 MiB line does, while a line of
    // exactly the limit is kept.
    lines[bookmarks + 4] = std::string(kMaxBookmarkLength + 1, '7');
    lines[bookmarks + 5] = std::string(16 << 20, '7');
    RecordFileResult r = Parse(lines);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    const RecordedFrame& f = r.Content.Frames[0];
    EXPECT_EQ(f.DataBytes[0], 0);
    EXPECT_EQ(f.DataBytes[1], 255);
    EXPECT_EQ(f.DataBytes[2], 31);
    EXPECT_EQ(f.DataBytes[3], 7);
    EXPECT_EQ(f.IdentBits[0], 1);
    EXPECT_EQ(f.IdentBits[1], 0);
    EXPECT_EQ(f.IdentBits[2], 0);
    EXPECT_EQ(f.IdentBits[3], 0);
    EXPECT_EQ(f.Something, 0);
    EXPECT_EQ(FormatTimeOfDay(f.StoredAt, kLocale), "13:02:00");
    EXPECT_EQ((*r.Content.Sections.Bookmarks)[1], "0");
    EXPECT_EQ((*r.Content.Sections.Bookmarks)[2], "abc");
    EXPECT_EQ((*r.Content.Sections.Bookmarks)[3], std::string(kMaxBookmarkLength, '7'));
    EXPECT_EQ((*r.Content.Sections.Bookmarks)[4], "0");
    EXPECT_EQ((*r.Content.Sections.Bookmarks)[5], "0");
}

TEST(RecordFile, CommentCounts) {
    std::vector<std::string> empty = BaseLines(1);
    // For one frame this is 43 + 85 = 128.
    std::size_t comment1 = SectionsStart(1) + 75 + 10;
    struct Case {
        std::vector<std::string> section;  // replaces both comments
        std::vector<std::string> memo1, memo2;
    };
    // A count line gives the number of lines after it minus one. -1, other negative numbers and an
    // empty count line read no lines; a count of 0 reads one line, even an empty one. The car
    // still reads right after, so no line was taken or skipped wrongly.
    const Case cases[] = {
        {{"-1", "-1"}, {}, {}},
        {{"", "0", "x"}, {}, {"x"}},  // an empty count line reads no lines
        {{"-7", "1", "a", "b"}, {}, {"a", "b"}},
        {{"0", "", "-1"}, {""}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = empty;
        lines.erase(lines.begin() + comment1, lines.begin() + comment1 + 6);  // "2" a b c "0" d
        // The case's lines go in place of the erased ones, so the car's nine lines follow the new
        // section.
        lines.insert(lines.begin() + comment1, c.section.begin(), c.section.end());
        RecordFileResult r = Parse(lines);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        EXPECT_EQ(*r.Content.Sections.AdditionalDescription, c.memo1);
        EXPECT_EQ(*r.Content.Sections.ReasonsForDiagnostics, c.memo2);
        EXPECT_EQ((*r.Content.Sections.Car)[0], "Моя машина");
    }
}

TEST(RecordFile, EmptyCommentIsWrittenAsMinusOne) {
    RecordFileSections s = FullSections();
    s.AdditionalDescription = std::vector<std::string>{};
    // An empty list and an absent comment are both written as -1, and both read back as present
    // and empty.
    s.ReasonsForDiagnostics.reset();
    std::vector<std::string> lines = SplitLines(FormatRecordFile(SampleFrames(1), s, kLocale));
    std::size_t comment1 = SectionsStart(1) + 75 + 10;
    EXPECT_EQ(lines[comment1], "-1");
    EXPECT_EQ(lines[comment1 + 1], "-1");
    RecordFileResult r = Parse(lines);
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.Content.Sections.AdditionalDescription->empty());
    EXPECT_TRUE(r.Content.Sections.ReasonsForDiagnostics->empty());
}

TEST(RecordFile, HugeCommentCountTakesOnlyTheLinesThere) {
    std::vector<std::string> lines = BaseLines(1);
    std::size_t comment1 = SectionsStart(1) + 75 + 10;
    // The count asks for more lines than remain, so the first comment takes every line after it,
    // the second comment and the car included.
    lines[comment1] = "2147483647";
    RecordFileResult r = Parse(lines);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    // That is 14 lines: the first comment's three, the second comment's count and line, and the
    // nine car lines. They stay well under the comment limit, so the file still opens.
    EXPECT_EQ(r.Content.Sections.AdditionalDescription->size(), lines.size() - comment1 - 1);
    EXPECT_FALSE(r.Content.Sections.ReasonsForDiagnostics);
}

// Comments up to what a memo holds (their line breaks counted as CR LF) and car fields up to
// their limit open; one character more refuses the whole file, in whichever comment or field
// it is.
TEST(RecordFile, TextsBeyondTheirLimitsAreRefused) {
    using Lines = std::vector<std::string>;
    const std::string commentsTooLong = "Comments too long (more than 8192 characters)";
    const std::string carTooLong = "Car description too long (more than 255 characters in a field)";
    struct Case {
        std::string name;
        std::function<void(RecordFileSections&)> change;
        std::string refusal;  // empty: the file opens as written
    };
    // A comment counts its text plus 2 for each break between lines. 4095 + 2 + 4095 = 8192 is
    // taken; 4097 empty lines make 4096 × 2 = 8192; 4098 empty lines make 8194, which is over.
    std::vector<Case> cases = {
        {"one line at the limit",
         [](auto& s) { s.AdditionalDescription = Lines{std::string(8192, 'x')}; }, ""},
        {"two lines and a break at the limit",
         [](auto& s) {
             s.ReasonsForDiagnostics = Lines{std::string(4095, 'x'), std::string(4095, 'y')};
         },
         ""},
        {"empty lines at the limit", [](auto& s) { s.AdditionalDescription = Lines(4097); }, ""},
        {"one character over",
         [](auto& s) { s.AdditionalDescription = Lines{std::string(8193, 'x')}; }, commentsTooLong},
        {"one break over", [](auto& s) { s.AdditionalDescription = Lines(4098); }, commentsTooLong},
        {"reasons over by a break",
         [](auto& s) {
             // 8192 + 2 = 8194: the break before the empty second line alone takes the comment
             // over the limit.
             s.ReasonsForDiagnostics = Lines{std::string(8192, 'x'), ""};
         },
         commentsTooLong},
    };
    // Each car field on its own opens at 255 characters and refuses the file at 256.
    for (int i = 0; i < kCarFieldCount; ++i) {
        for (std::size_t length : {255, 256}) {
            cases.push_back({"car field " + std::to_string(i) + " of " + std::to_string(length),
                             [i, length](auto& s) { (*s.Car)[i] = std::string(length, 'c'); },
                             length > 255 ? carTooLong : ""});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFileSections written = FullSections();
        c.change(written);
        const RecordFileResult r =
            ParseRecordFile(FormatRecordFile(SampleFrames(3), written, kLocale), kLocale);
        if (c.refusal.empty()) {
            ASSERT_TRUE(r.Ok()) << r.ErrorText;
            const RecordFileSections& read = r.Content.Sections;
            EXPECT_EQ(read.AdditionalDescription, written.AdditionalDescription);
            EXPECT_EQ(read.ReasonsForDiagnostics, written.ReasonsForDiagnostics);
            EXPECT_EQ(read.Car, written.Car);
            EXPECT_EQ(read.References[2][24], written.References[2][24]);
        } else {
            // A refusal comes back as TooLong with no frames.
            EXPECT_EQ(r.Status, ReadStatus::TooLong);
            EXPECT_EQ(r.ErrorText, c.refusal);
            EXPECT_TRUE(r.Content.Frames.empty());
        }
    }
}

// A reference value longer than any parameter's value text reads as empty, as a damaged
// bookmark does: the file opens, and its next save is no larger than the reader takes. Before,
// one value of 16 MiB opened, was saved back a few bytes longer and refused from then on.
TEST(RecordFile, ReferenceValuesBeyondTheirLimitReadAsEmpty) {
    // kMaxReferenceLength is the longest reference value that is kept.
    const std::string atLimit(kMaxReferenceLength, '7');
    const struct {
        const char* what;
        std::string value;
        std::string read;
    } cases[] = {
        {"at the limit", atLimit, atLimit},
        {"one over", atLimit + "7", ""},
        {"16 MiB", std::string(16 << 20, '7'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordFileSections written = FullSections();
        // Rows 0 and 24 are the first and last reference rows of every column.
        for (auto& column : written.References) column[0] = column[24] = c.value;
        const RecordFileResult r =
            ParseRecordFile(FormatRecordFile(SampleFrames(2), written, kLocale), kLocale);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        for (const auto& column : r.Content.Sections.References) {
            ASSERT_EQ(column.size(), 25u);
            EXPECT_EQ(column[0], c.read);
            EXPECT_EQ(column[24], c.read);
            EXPECT_EQ(column[1].substr(0, 1), "c");  // its neighbours are kept
        }
        // Saved again, it reads as it was read.
        const std::string again = FormatRecordFile(r.Content.Frames, r.Content.Sections, kLocale);
        // Writing the read content again gives a file the reader takes, under 20,000 bytes, so the
        // over-long value did not come back.
        EXPECT_FALSE(WhyRefused(again, kLocale));
        EXPECT_LT(again.size(), 20'000u);
    }
}

// The writer asks the reader before a file is written: what it would refuse is never written.
TEST(RecordFile, WhyRefusedGivesTheReadersReason) {
    const std::string good = FormatRecordFile(SampleFrames(3), FullSections(), kLocale);
    RecordFileSections longComment = FullSections();
    longComment.AdditionalDescription = std::vector<std::string>{std::string(8193, 'x')};
    std::string overTheCap = good;
    // Padding with LF adds empty lines after the good file. One byte past kMaxRecordFileBytes is
    // refused for its size; exactly at the cap is not.
    overTheCap.resize(static_cast<std::size_t>(kMaxRecordFileBytes) + 1, '\n');
    std::string atTheCap = good;
    atTheCap.resize(static_cast<std::size_t>(kMaxRecordFileBytes), '\n');
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> why;
    } cases[] = {
        {"a good file", good, std::nullopt},
        {"at the reader's cap", atTheCap, std::nullopt},
        {"over it", overTheCap, "File too large (more than 16 MiB)"},
        {"a comment past its limit", FormatRecordFile(SampleFrames(3), longComment, kLocale),
         "Comments too long (more than 8192 characters)"},
        {"no frames", FormatRecordFile({}, FullSections(), kLocale), "Unknown file format"},
        {"a time this PC does not read", [&] {
             auto lines = SplitLines(good);
             // Frame 2's time line is replaced by a text kLocale cannot read.
             lines[FrameLine(2, 41)] = "noon";
             return JoinLines(lines);
         }(), "'noon' is not a valid time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WhyRefused(c.bytes, kLocale), c.why);
    }
}

// The largest record the limits allow: 2000 frames, every text at its limit, times in the
// longest form a file keeps. Written on one PC and read on another, it opens whole and far
// below the reader's cap.
TEST(RecordFile, TheLargestRecordOpensOnAnotherPc) {
    // Afternoon times, which a 12-hour form writes longest.
    const auto PmSecond = [](std::size_t k) { return 43200 + static_cast<long>(k * 37 % 43200); };
    // Worked value for the last frame, k = 1999: 1999 × 37 = 73963, which is 30763 modulo 43200;
    // plus 43200 that gives 73963 s, or 20:32:43. In English this is written "08:32:43 PM", 11
    // characters.
    std::vector<RecordedFrame> frames = SampleFrames(kMaxFrames);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // All data bytes are 255, three digits, the most a byte value takes.
        frames[k].DataBytes.fill(255);
        frames[k].StoredAt = 45000 + PmSecond(k) / 86400.0;
    }
    const RecordFileSections sections = SectionsAtTheirLimits();

    const TimeLocale english{"hh:mm:ss tt", ":", "AM", "PM"};
    const TimeLocale russian{"H:mm:ss", ":", "", ""};
    // The Bulgarian writer's times come out as 8 characters, the afternoon H:mm:ss alone, without
    // its literal.
    const TimeLocale bulgarian{"H:mm:ss 'ч.'", ":", "дп", "чп"};
    const struct {
        const char* what;
        TimeLocale writer, reader;
        std::size_t timeLength;  // of every time written
    } pcs[] = {
        {"English written, Russian read", english, russian, 11},
        {"Russian written, English read", russian, english, 8},
        {"Bulgarian written, English read", bulgarian, english, 8},
    };
    for (const auto& pc : pcs) {
        SCOPED_TRACE(pc.what);
        const std::string bytes = FormatRecordFile(frames, sections, pc.writer);
        // The whole file stays under 1 MiB, a sixteenth of the 16 MiB cap that the refusal text
        // names.
        EXPECT_LT(bytes.size(), std::size_t{1} << 20);
        // WhyRefused is asked with the writer's locale.
        EXPECT_FALSE(WhyRefused(bytes, pc.writer));
        EXPECT_EQ(SplitLines(bytes)[FrameLine(kMaxFrames, 41)].size(), pc.timeLength);
        const RecordFileResult r = ParseRecordFile(bytes, pc.reader);
        ASSERT_TRUE(r.Ok()) << r.ErrorText;
        ASSERT_EQ(r.Content.Frames.size(), frames.size());
        for (std::size_t k = 0; k < frames.size(); ++k) {
            EXPECT_EQ(r.Content.Frames[k].DataBytes, frames[k].DataBytes);
            // Times are compared in whole seconds after rounding, since the read fraction of a day
            // is a double.
            EXPECT_EQ(std::lround(r.Content.Frames[k].StoredAt * 86400), PmSecond(k)) << k;
        }
        const RecordFileSections& read = r.Content.Sections;
        EXPECT_EQ(read.References, sections.References);
        EXPECT_EQ(read.Bookmarks, sections.Bookmarks);
        EXPECT_EQ(read.AdditionalDescription, sections.AdditionalDescription);
        EXPECT_EQ(read.ReasonsForDiagnostics, sections.ReasonsForDiagnostics);
        EXPECT_EQ(read.Car, sections.Car);
    }
}

// A file at the read cap made of line ends after the largest comment count: the reading stops
// at the line that takes the comment past its limit, instead of keeping millions of lines.
TEST(RecordFile, ACommentPastItsLimitStopsTheReadingAtThatLine) {
    std::vector<std::string> lines = BaseLines(1);
    const std::size_t comment1 = SectionsStart(1) + 75 + 10;
    // Keeps everything before the first comment count and puts the largest int in its place.
    lines.resize(comment1);
    lines.push_back("2147483647");
    std::string bytes = JoinLines(lines);
    // Pads with LF up to exactly the cap, so every later line is empty.
    bytes.resize(static_cast<std::size_t>(kMaxRecordFileBytes), '\n');
    const RecordFileResult r = ParseRecordFile(bytes, kLocale);
    // The result is TooLong; the reading does not run on to the end of the file.
    EXPECT_EQ(r.Status, ReadStatus::TooLong);
    EXPECT_EQ(r.ErrorText, "Comments too long (more than 8192 characters)");
    // 4097 empty lines with the breaks between them are 8192 characters; the next is over.
    EXPECT_EQ(r.LinesRead, comment1 + 1 + 4098);
}

// A line break inside a value would shift every later line of the file: comment lines break
// where their text does, one-line values get a blank in its place.
TEST(RecordFile, LineBreaksInsideValuesNeverShiftTheFile) {
    RecordFileSections s = FullSections();
    // CR, LF and CR LF each end a comment line, and a trailing break adds an empty line.
    s.AdditionalDescription = std::vector<std::string>{"first\nsecond", "a\rb", "c\r\nd", ""};
    s.ReasonsForDiagnostics = std::vector<std::string>{"x\n"};
    // One-line values turn each break into a blank, with CR LF counting as one break.
    s.Car = CarDescription{"a\rb",   "5S-FE", "A140E", "1997",        "first\nsecond",
                           "Рядный", "4",     "АКПП",  "Передний\r\n"};
    s.References[1][3] = "1\n2";
    s.Bookmarks->at(4) = "3\r";
    const std::string bytes = FormatRecordFile(SampleFrames(2), s, kLocale);
    RecordFileResult r = ParseRecordFile(bytes, kLocale);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    const RecordFileSections& read = r.Content.Sections;
    EXPECT_EQ(*read.AdditionalDescription,
              (std::vector<std::string>{"first", "second", "a", "b", "c", "d", ""}));
    EXPECT_EQ(*read.ReasonsForDiagnostics, (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(*read.Car, (CarDescription{"a b", "5S-FE", "A140E", "1997", "first second", "Рядный",
                                         "4", "АКПП", "Передний "}));
    EXPECT_EQ(read.References[1][3], "1 2");
    // The neighbouring reference is unchanged, so nothing after the broken value shifted.
    EXPECT_EQ(read.References[2][3], "c2r3");
    EXPECT_EQ(read.Bookmarks->at(4), "3 ");
    // The last bookmark still reads its own value.
    EXPECT_EQ(read.Bookmarks->at(9), "2000");
    // Nothing but CR LF ends a line of the file.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Every CR must be followed by LF and every LF preceded by CR; for an LF the pair is
        // checked from one byte earlier.
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ASSERT_EQ(bytes.compare(bytes[i] == '\r' ? i : i - 1, 2, "\r\n"), 0) << i;
        }
    }
}

TEST(RecordFile, LinesOfAndOnOneLine) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        const char* oneLine;
    };
    // LF followed by CR is two breaks with an empty line between them, while CR LF is one.
    // OnOneLine puts one blank per break.
    const Case cases[] = {
        {"", {""}, ""},
        {"abc", {"abc"}, "abc"},
        {"a\r\nb", {"a", "b"}, "a b"},
        {"a\rb\nc", {"a", "b", "c"}, "a b c"},
        {"a\n\rb", {"a", "", "b"}, "a  b"},
        {"a\r\n", {"a", ""}, "a "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf(c.text), c.lines) << c.text;
        EXPECT_EQ(OnOneLine(c.text), c.oneLine) << c.text;
    }
}

TEST(RecordFile, CtrlZClearsOnlyTheFieldsAfterTheModels) {
    std::vector<std::string> lines = BaseLines(1);
    // The car's nine lines are the last nine of the file.
    std::size_t car = lines.size() - 9;
    for (std::size_t i = car; i < lines.size(); ++i) lines[i] = "\x1A";
    // Every other car line holds the single character 0x1A.
    lines[car + 4] = "\x1A\x1A";  // not the single character: text
    RecordFileResult r = Parse(lines);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    // The first three fields keep 0x1A. From the fourth field on, the single character reads as
    // empty, but the fifth field's pair stays as text.
    EXPECT_EQ(*r.Content.Sections.Car,
              (CarDescription{"\x1A", "\x1A", "\x1A", "", "\x1A\x1A", "", "", "", ""}));
}

TEST(RecordFile, CommitFramesLeavesFramesAboveN) {
    // FrameRecord is indexed from 1, as record[k] = frames[k - 1] further down shows. Frame 3 is
    // set before the commit.
    FrameRecord record;
    record[3].DataBytes[0] = 99;
    record[3].Something = 1;
    RecordFileResult r = Parse(BaseLines(2));
    ASSERT_TRUE(r.Ok());
    // Only frames 1 and 2 of the two-frame file are copied in; frame 3 keeps its values.
    CommitFrames(r.Content, record);
    EXPECT_EQ(record[2].DataBytes, SampleFrame(2).DataBytes);
    EXPECT_EQ(record[3].DataBytes[0], 99);
    EXPECT_EQ(record[3].Something, 1);
}

TEST(RecordFile, WriteReplacesAndReadsBack) {
    TempFolder folder;
    // The file name is Cyrillic, given as u8 text.
    auto path = folder.Path() / std::filesystem::path(u8"Моя машина.vmr");
    // A file already at the path is replaced.
    WriteBytes(path, "old");
    std::vector<RecordedFrame> frames = SampleFrames(5);
    WriteOutcome w = WriteRecordFile(path, frames, FullSections(), kLocale);
    ASSERT_TRUE(w.Ok()) << w.ErrorText;
    // Only the target file remains in the folder after the write.
    EXPECT_EQ(folder.FileNames().size(), 1u);
    RecordFileResult r = ReadRecordFile(path, kLocale);
    ASSERT_TRUE(r.Ok()) << r.ErrorText;
    EXPECT_EQ(r.Content.Frames.size(), 5u);

    FrameRecord record;
    for (int k = 1; k <= 5; ++k) record[k] = frames[k - 1];
    // FramesOf(record, 5) gives back frames 1 to 5; formatted, they match the written file byte
    // for byte.
    EXPECT_EQ(FormatRecordFile(FramesOf(record, 5), FullSections(), kLocale), ReadBytes(path));
}

TEST(RecordFile, WriteAndReadFailures) {
    TempFolder folder;
    auto missingFolder = folder / "no such folder" / "a.vmr";
    // A folder that does not exist makes the write fail at creation.
    WriteOutcome w = WriteRecordFile(missingFolder, SampleFrames(1), {}, kLocale);
    EXPECT_EQ(w.Status, WriteStatus::CreateFailed);
    EXPECT_EQ(w.ErrorText, "File write error");

    RecordFileResult r = ReadRecordFile(missingFolder, kLocale);
    EXPECT_EQ(r.Status, ReadStatus::ReadError);
    // rfind at position 0 checks only the prefix; the rest of the text is not fixed here.
    EXPECT_EQ(r.ErrorText.rfind("Unable to read ", 0), 0u);
}

// A file larger than any record is taken for another kind of file and never read whole; the
// first line decides before the size does.
TEST(RecordFile, FilesLargerThanAnyRecordAreUnknownFormat) {
    TempFolder folder;
    const std::string record = FormatRecordFile(SampleFrames(2), FullSections(), kLocale);
    struct Case {
        const char* name;
        std::string start;
        std::uintmax_t size;
        ReadStatus status;
    };
    // At exactly kMaxRecordFileBytes the file opens with two frames even though zero bytes fill
    // its end; one byte more, or gigabytes, gives UnknownFormat. A magic line with more text after
    // it misses the exact match. A lone magic line with no line end reads, but its missing count
    // line does not convert.
    const Case cases[] = {
        {"at the limit", record, kMaxRecordFileBytes, ReadStatus::Ok},
        {"one byte over", record, kMaxRecordFileBytes + 1, ReadStatus::UnknownFormat},
        {"gigabytes", record, std::uintmax_t{5} << 30, ReadStatus::UnknownFormat},
        {"gigabytes, other kind", "Some other file\r\n", std::uintmax_t{5} << 30,
         ReadStatus::UnknownFormat},
        {"magic line going on", std::string(kRecordFileMagic) + "X\r\n", 100,
         ReadStatus::UnknownFormat},
        {"magic line and nothing else", std::string(kRecordFileMagic), 0,
         ReadStatus::ConversionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "big.vmr";
        WriteBytes(path, c.start);
        // The rest is a hole in the file: no disk space, and nothing to read unless asked.
        if (c.size > c.start.size()) std::filesystem::resize_file(path, c.size);
        const RecordFileResult r = ReadRecordFile(path, kLocale);
        EXPECT_EQ(r.Status, c.status) << r.ErrorText;
        if (c.status == ReadStatus::UnknownFormat) {
            EXPECT_EQ(r.ErrorText, "Unknown file format");
        }
        if (c.status == ReadStatus::Ok) {
            EXPECT_EQ(r.Content.Frames.size(), 2u);
        }
    }
}

// A recording saved under any locale opens under the same and under every other one, each
// frame at the time of day it was stored. The locales are as the Windows side hands them in:
// designators without a place in the code page ("π.μ.", "上午") come in empty.
TEST(RecordFile, TimesReadBackUnderEveryLocale) {
    struct Locale {
        const char* name;
        TimeLocale time;
    };
    const Locale locales[] = {
        {"ru-RU", {"H:mm:ss", ":", "", ""}},
        {"en-US", {"h:mm:ss tt", ":", "AM", "PM"}},
        {"de-DE", {"HH:mm:ss", ":", "", ""}},
        {"bg-BG", {"H:mm:ss 'ч.'", ":", "", ""}},
        {"bg-BG under Wine", {"H:mm:ss 'ч'.", ":", "am", "pm"}},
        {"el-GR", {"h:mm:ss tt", ":", "", ""}},
        {"el-GR, markers as '?'", {"h:mm:ss tt", ":", "?.?.", "?.?."}},
        {"zh-TW", {"tth:mm:ss", ":", "", ""}},
        {"ko-KR", {"tt h:mm:ss", ":", "AM", "PM"}},
        {"es-MX", {"hh:mm:ss tt", ":", "a. m.", "p. m."}},
        {"sq-AL", {"h:mm:ss tt", ":", "PD", "MD"}},
        {"fi-FI", {"H.mm.ss", ".", "", ""}},
        {"24 hours with ДП/ПП", {"H:mm:ss tt", ":", "ДП", "ПП"}},
        {"literal with a designator's first letter", {"H:mm:ss 'ч.'", ":", "дп", "чп"}},
        {"line break", {"H:mm:ss\r\n", ":", "", ""}},
    };
    // Seconds near noon and midnight (12:00:01, 11:59:59, 23:59:59), and a time with one-digit
    // parts, 0:05:06.
    const int seconds[] = {14 * 3600,     13 * 3600 + 5 * 60 + 7,   5 * 60 + 6,
                           12 * 3600 + 1, 11 * 3600 + 59 * 60 + 59, 23 * 3600 + 59 * 60 + 59};
    std::vector<RecordedFrame> frames = SampleFrames(static_cast<int>(std::size(seconds)));
    // Date part 45000 is added to each time; the reader returns only the fraction of the day.
    for (std::size_t k = 0; k < frames.size(); ++k)
        frames[k].StoredAt = 45000 + seconds[k] / 86400.0;
    // Every writer is paired with every reader, its own included: 15 × 15 pairs.
    for (const Locale& writer : locales) {
        const std::string bytes = FormatRecordFile(frames, FullSections(), writer.time);
        for (const Locale& reader : locales) {
            SCOPED_TRACE(std::string("written under ") + writer.name + ", read under " +
                         reader.name);
            RecordFileResult r = ParseRecordFile(bytes, reader.time);
            ASSERT_TRUE(r.Ok()) << r.ErrorText;
            for (std::size_t k = 0; k < frames.size(); ++k)
                EXPECT_EQ(std::llround(r.Content.Frames[k].StoredAt * 86400), seconds[k]);
        }
    }
}
