// Errors and warnings, and the one line in which each is written to stderr.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tsttool {

enum class Severity { Error, Warning };

// Where something is: a line and column of a source (from 1), or a record of a test file
// (from 1), or the file as a whole when both are 0.
struct Place {
    int line = 0;
    int column = 0;
    std::int64_t record = 0;
};

struct Diagnostic {
    Severity severity = Severity::Error;
    Place place;
    std::string message;
};

using Diagnostics = std::vector<Diagnostic>;

// "tsttool: FILE:LINE:COLUMN: ошибка: ...", "tsttool: FILE: запись 5: предупреждение: ...".
std::string FormatDiagnostic(const std::string &file, const Diagnostic &diagnostic);

bool HasErrors(const Diagnostics &diagnostics);
bool HasWarnings(const Diagnostics &diagnostics);

}  // namespace tsttool
