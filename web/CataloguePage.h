// The pages of the built-in catalogue as a static site: index.html with the three pages of
// titles and one page per test, each self-contained, running quizora's rules compiled to
// WebAssembly.
#pragma once

#include <string>
#include <string_view>

namespace web {

// Whether this build carries the pages (it needs emscripten's em++ at build time).
bool cataloguePagesAvailable();

// The catalogue ("index") or the page of the test with that key (letters and digits only;
// anything else gives no page).
std::string cataloguePage(std::string_view key);

}  // namespace web
