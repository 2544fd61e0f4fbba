// Counting in Russian: the noun takes the form that agrees with the number before it.
#pragma once

#include <string>

namespace mentrix {

// "1 байт", "2 байта", "5 байт", "11 байт", "22 байта": one for 1, 21, 101…; few for 2–4,
// 22–24…; many for the rest, 11–14 included.
std::string counted(long long n, const char *one, const char *few, const char *many);

}  // namespace mentrix
