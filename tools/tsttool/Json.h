// The records of a test file as JSON, one object per line, for scripts.
#pragma once

#include "authoring/Image.h"

#include <string>
#include <string_view>

namespace tsttool {

// A JSON string: quotes, backslash and control characters escaped, the rest as UTF-8.
std::string jsonString(std::string_view utf8);

// {"record":2,"text":"…","count":3,"answers":["…","…","…","…"],"scores":[1,0,-2,0],
//  "partial":false,"malformed":false}
std::string recordJson(const ImageRecord &entry);

}  // namespace tsttool
