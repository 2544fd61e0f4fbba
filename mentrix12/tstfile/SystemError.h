// The errno values that opening, listing, reading and writing files can meet, in Russian
// words, so that no message says only a number.
#pragma once

#include <string>

namespace mentrix {

// "нет такого файла", "слишком много символических ссылок подряд (возможно, ссылка указывает
// сама на себя)", ...; an errno value no file operation is known to give still gets words
// and its number.
std::string systemErrorText(int error);

}  // namespace mentrix
