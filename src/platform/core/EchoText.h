// Outside text made safe to echo in one log or error line: quoted, shortened, control bytes escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace asedio {

// About this many characters of someone else's text are enough to recognise it in a message.
inline constexpr std::size_t kEchoLimit = 80;

// `text` between double quotes, with control bytes, quotes, backslashes and bytes that are not
// UTF-8 written as escapes (\n, \", \\, \xNN), cut after `limit` characters with "…" and the
// text's full length in bytes. What reaches a terminal can neither move its cursor nor fill it.
std::string quotedText(std::string_view text, std::size_t limit = kEchoLimit);

// A whole message that may carry outside text (a library's error, say): control bytes escaped as in
// quotedText(), and every run of more than `limit` characters without a blank shortened with "…".
std::string tamed(std::string_view message, std::size_t limit = kEchoLimit);

}  // namespace asedio
