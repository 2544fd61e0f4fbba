/*
 * Picks the noun form from the last two digits: 112 gives 12 and many, 122 gives 22 and few.
 */
#include "tstfile/Plural.h"

namespace mentrix {

std::string counted(long long n, const char *one, const char *few, const char *many)
{
    const long long last2 = (n < 0 ? -n : n) % 100;
    const long long last = last2 % 10;
    const char *noun = (last2 >= 11 && last2 <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(n) + " " + noun;
}

}  // namespace mentrix
