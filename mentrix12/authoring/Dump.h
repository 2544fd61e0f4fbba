// A test file written back in the source form.
#pragma once

#include "authoring/Diagnostic.h"
#include "authoring/Image.h"

#include <ostream>
#include <string>

namespace tsttool {

struct DumpOutcome {
    std::string source;
    // Warnings where the source cannot say exactly what the file holds (a record cut short,
    // bytes in a record's free part, an empty file), so that building it gives other bytes;
    // an error for each damaged record, which the source then holds as an empty one.
    Diagnostics diagnostics;
};

// Writes the source record by record as it is made.
void dumpSource(const TestImage &image, std::ostream &source, DiagnosticLog &diagnostics);
DumpOutcome dumpSource(const TestImage &image);

}  // namespace tsttool
