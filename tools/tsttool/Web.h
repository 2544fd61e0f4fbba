// tsttool web FILE [-o FILE.html]: the test as one self-contained web page that plays it with
// the player's rules. A file that check finds errors in is refused the same way, with the
// same exit status, and no page is written; so is an empty file, which check only warns of.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace tsttool {

int writeWebPage(const std::string &file, const std::optional<std::string> &output, std::ostream &err);

}  // namespace tsttool
