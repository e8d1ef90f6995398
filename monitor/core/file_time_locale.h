#pragma once

#include "monitor/core/time_text.h"

namespace velmorant {

// Whether every time of day that `writer`'s format writes reads back to the second under any
// PC's settings: each holds only what every reader takes alike (digits, ':' or '.', blanks and
// the English AM/PM) and reads back with the writer's own reader and with a few of other PCs.
// A literal or designator of the user's may be another PC's AM/PM marker, so none passes. A
// control character in the picture or in a written time fails it: the file would get a broken
// line.
bool TimesReadBack(const TimeLocale& writer);

// The format the files write times in: the locale's own where its times read back, else
// "H:mm:ss" with the locale's separator where that reads back ('.'), else "H:mm:ss". A time
// that only the writer's settings read, or that another PC reads twelve hours off, would make
// the recording unreadable or wrong.
TimeLocale FileTimeLocale(const TimeLocale& locale);

}  // namespace velmorant
