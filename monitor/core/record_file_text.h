#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorant {

// The integer conversion of the program's files: leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$" or "0x". Decimal must fit 32 bits; up to
// eight hexadecimal digits are taken as the 32-bit pattern they spell. Anything else,
// trailing text included, is no integer.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// A text cut at its line breaks: CR LF, a lone CR and a lone LF alike. The text after the last
// break is a line too, so a text without a break is one line (an empty text one empty line).
std::vector<std::string> LinesOf(std::string_view text);
// The text with each line break (CR LF, a lone CR or LF) replaced by one blank: a value stored
// on one line of a file must not carry a break into it.
std::string OnOneLine(std::string_view text);

// The most of a value from a file that a shown text quotes.
inline constexpr std::size_t kMaxQuotedLength = 40;
// What a quoted value shows for a control character (a NUL, a tab, an escape...).
inline constexpr char kControlStandIn = '?';
// A value as a box, panel, status bar or caption quotes it: whole up to kMaxQuotedLength
// characters, else its first kMaxQuotedLength and "...", each control character shown as
// kControlStandIn. A file's line may be megabytes long, and a message box measures its whole
// text before it shows (Wine's takes minutes for 16 MiB and grows past the screen); a NUL in
// it would cut the text, and with it what is wrong. Texts are CP1251, one byte a character, so
// the cut falls between characters.
std::string QuotedValue(std::string_view value);

// The texts a failed conversion shows, quoting the value.
std::string NotAnIntegerText(std::string_view text);
std::string NotATimeText(std::string_view text);

}  // namespace velmorant
