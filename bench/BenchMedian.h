// The median the benchmarks report: of an odd count the middle value, of an even count the
// upper of the two middle ones.
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace bench
