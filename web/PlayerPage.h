// The web page of one test file: one self-contained HTML file that plays the test with the
// player's rules (compiled to WebAssembly and carried in the page) and asks for nothing
// outside itself.
#pragma once

#include <string>
#include <string_view>

namespace web {

// Whether this build carries the page (it needs emscripten's em++ at build time).
bool playerPagesAvailable();

// The page for the bytes of a test file; fileName is the file's name (bytes, shown readably),
// which the page names in its messages. The bytes go into the page as base64, so no text of
// the file can become markup.
std::string playerPage(std::string_view fileBytes, std::string_view fileName);

// base64 of bytes, with padding.
std::string base64(std::string_view bytes);

}  // namespace web
