// The check and the reachable totals as they were first written: a set of every total for
// each result record and a pass over the file for each batch of ranges. Slow, but plain
// enough to trust; the suites and a fuzz target hold the library's check against it.
#pragma once

#include "authoring/Check.h"
#include "authoring/Totals.h"

namespace tsttool::reference {

Reach reachableTotals(const std::vector<AskedQuestion> &questions);
std::unique_ptr<Reach> reachOfTest(const TestImage &image);
CheckOutcome checkTest(const TestImage &image, const std::vector<RecordPlaces> *places = nullptr);
// A record's bytes after its last field are not all zero, told by encoding it again.
bool freeBytesUsed(std::string_view bytes);

}  // namespace tsttool::reference
