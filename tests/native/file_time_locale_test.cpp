#include "monitor/core/file_time_locale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace velmorant;

namespace {

struct Writer {
    const char* name;
    TimeLocale locale;
    std::array<std::string, 4> written;  // at kShown
};

struct Reader {
    const char* name;
    TimeLocale locale;
};

constexpr int kShown[] = {59 * 60 + 59, 9 * 3600 + 5 * 60 + 7, 12 * 3600 + 30 * 60 + 30, 15 * 3600};

const std::array<std::string, 4> kDayHoursTimes = {"0:59:59", "9:05:07", "12:30:30", "15:00:00"};
const std::array<std::string, 4> kTwoDigitHours = {"00:59:59", "09:05:07", "12:30:30", "15:00:00"};
const std::array<std::string, 4> kDots = {"0.59.59", "9.05.07", "12.30.30", "15.00.00"};

// The user's settings as the Windows side hands them in; each row is also a PC that reads what
// the others wrote. Only digits, ':' or '.', blanks and the English AM/PM keep the user's form:
// any other text may be a designator on some PC.
const Writer kWriters[] = {
    {"ru-RU", {"H:mm:ss", ":", "", ""}, kDayHoursTimes},
    {"de-DE", {"HH:mm:ss", ":", "", ""}, kTwoDigitHours},
    {"fi-FI", {"H.mm.ss", ".", "", ""}, kDots},
    {"en-US",
     {"h:mm:ss tt", ":", "AM", "PM"},
     {"12:59:59 AM", "9:05:07 AM", "12:30:30 PM", "3:00:00 PM"}},
    {"English, one lower-case letter",
     {"h:mm:ss t", ":", "am", "pm"},
     {"12:59:59 a", "9:05:07 a", "12:30:30 p", "3:00:00 p"}},
    {"ko-KR",
     {"tt h:mm:ss", ":", "AM", "PM"},
     {"AM 12:59:59", "AM 9:05:07", "PM 12:30:30", "PM 3:00:00"}},
    {"es-MX",
     {"hh:mm:ss tt", ":", "a. m.", "p. m."},
     {"12:59:59 a. m.", "09:05:07 a. m.", "12:30:30 p. m.", "03:00:00 p. m."}},
    // Designators the code page cannot hold (π.μ., 上午) come in empty: 24 hours in the
    // locale's own format.
    {"el-GR", {"h:mm:ss tt", ":", "", ""}, kDayHoursTimes},
    {"zh-TW", {"tth:mm:ss", ":", "", ""}, kDayHoursTimes},
    // A literal is some PC's designator or its first letter: "ч" read as чп put morning times
    // 12 hours late.
    {"bg-BG", {"H:mm:ss 'ч.'", ":", "", ""}, kDayHoursTimes},
    {"bg-BG under Wine", {"H:mm:ss 'ч'.", ":", "am", "pm"}, kDayHoursTimes},
    {"literal letter", {"H:mm:ss 'ч'", ":", "", ""}, kDayHoursTimes},
    {"literal letter, '.'", {"H.mm.ss 'ч'", ".", "", ""}, kDots},
    {"'.' after the time", {"H:mm:ss'.'", ":", "", ""}, kDayHoursTimes},
    {"literal with a designator's first letter", {"H:mm:ss 'ч.'", ":", "дп", "чп"}, kDayHoursTimes},
    {"literal equal to a designator", {"H:mm:ss 'дп'", ":", "дп", "пп"}, kDayHoursTimes},
    // Designators are no safer: "дп" is another PC's PM.
    {"24 hours, morning designator only", {"H:mm:ss tt", ":", "дп", ""}, kDayHoursTimes},
    // A 24-hour clock that still shows its designators: its own reader took "15:00:00 ПП"
    // for a 12-hour time, a 12-hour one refuses "15:00:00 PM".
    {"24 hours with ДП/ПП", {"H:mm:ss tt", ":", "ДП", "ПП"}, kDayHoursTimes},
    {"24 hours with ДП/ПП, '.'", {"H.mm.ss tt", ".", "ДП", "ПП"}, kDots},
    {"24 hours with AM/PM", {"H:mm:ss tt", ":", "AM", "PM"}, kDayHoursTimes},
    {"24 hours, one designator for both", {"H:mm:ss tt", ":", "ч", "ч"}, kDayHoursTimes},
    // A line break, or any control character, in a time breaks the file's lines.
    {"CR", {"H:mm:ss\r", ":", "", ""}, kDayHoursTimes},
    {"CR LF", {"H:mm:ss\r\n", ":", "", ""}, kDayHoursTimes},
    {"LF", {"H:mm\nss", ":", "", ""}, kDayHoursTimes},
    {"tab", {"H:mm:ss\t'ч.'", ":", "", ""}, kDayHoursTimes},
    // The English reader takes "P" for p.m.
    {"designator a prefix of another", {"h:mm:ss tt", ":", "P", "PM"}, kDayHoursTimes},
    // A 12-hour clock that cannot show the half of the day writes 24 hours.
    {"12 hours, one designator for both", {"h:mm:ss tt", ":", "ч", "ч"}, kDayHoursTimes},
    {"12 hours without designator", {"h:mm:ss", ":", "AM", "PM"}, kDayHoursTimes},
    {"12 hours without designator, two digits", {"hh:mm:ss", ":", "AM", "PM"}, kTwoDigitHours},
    {"sq-AL, designators only it knows", {"h:mm:ss tt", ":", "PD", "MD"}, kDayHoursTimes},
    {"separator only it knows", {"H-mm-ss", "-", "", ""}, kDayHoursTimes},
    {"letter separator", {"H'ч'mm'ч'ss", "ч", "", ""}, kDayHoursTimes},
    {"no seconds", {"H:mm", ":", "", ""}, kDayHoursTimes},
};

// Other PCs whose designators are the writers' literals or their first letters, or any text.
const Reader kHostileReaders[] = {
    {"24 hours, AM/дп", {"H:mm:ss", ":", "AM", "дп"}},
    {"12 hours, ч./ч", {"h:mm:ss tt", ":", "ч.", "ч"}},
    {"12 hours, дп/пп first", {"tt h:mm:ss", ":", "дп", "пп"}},
    {"12 hours, Uhr/h", {"h:mm:ss tt", ":", "Uhr", "h"}},
    {"12 hours, ./,", {"h:mm:ss tt", ":", ".", ","}},
    {"12 hours, English swapped", {"h:mm:ss tt", ":", "PM", "AM"}},
    {"12 hours, one letter", {"hh:mm:ss t", ":", "a", "p"}},
    {"blank separator", {"H mm ss", " ", "", ""}},
};

}  // namespace

// What files get, and that each time of the day they get reads back to the second with the
// writer's own settings, with every other row's and with hostile ones.
TEST(FileTimeLocale, WrittenTimesReadBackUnderEveryLocale) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const TimeLocale file = FileTimeLocale(writer.locale);
        for (std::size_t i = 0; i < std::size(kShown); ++i)
            EXPECT_EQ(FormatTimeOfDay(45000 + kShown[i] / 86400.0, file), writer.written[i]);

        // Every minute, at its first and last second.
        std::vector<int> seconds;
        std::vector<std::string> texts;
        for (int minute = 0; minute < 24 * 60; ++minute)
            for (int second : {0, 59}) {
                seconds.push_back(minute * 60 + second);
                texts.push_back(FormatTimeOfDay(45000 + seconds.back() / 86400.0, file));
            }
        const auto readUnder = [&](const char* name, const TimeLocale& reader) {
            int wrong = 0, refused = 0;
            std::string first;
            for (std::size_t k = 0; k < texts.size(); ++k) {
                const std::optional<double> back = ParseTimeOfDay(texts[k], reader);
                if (back && std::llround(*back * 86400) == seconds[k]) continue;
                ++(back ? wrong : refused);
                if (first.empty()) first = texts[k];
            }
            EXPECT_EQ(wrong + refused, 0) << "under " << name << ": " << wrong << " read wrong, "
                                          << refused << " refused, first '" << first << "'";
        };
        for (const Writer& reader : kWriters) readUnder(reader.name, reader.locale);
        for (const Reader& reader : kHostileReaders) readUnder(reader.name, reader.locale);
    }
}
