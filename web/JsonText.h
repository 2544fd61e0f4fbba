// The small JSON writer the page modules answer in: strings escaped so that any text of a
// test file reaches the page's script as data, whatever bytes it holds.
#pragma once

#include <string>
#include <string_view>

namespace web {

// text as a JSON string, quotes included. Bytes that are not valid UTF-8 become U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace web
