#include "Diagnostic.h"

#include <algorithm>

namespace tsttool {

std::string FormatDiagnostic(const std::string &file, const Diagnostic &diagnostic)
{
    std::string line = "tsttool: " + file;
    const Place &place = diagnostic.place;
    if (place.line > 0) {
        line += ':' + std::to_string(place.line);
        if (place.column > 0)
            line += ':' + std::to_string(place.column);
    } else if (place.record > 0) {
        line += ": запись " + std::to_string(place.record);
    }
    line += diagnostic.severity == Severity::Error ? ": ошибка: " : ": предупреждение: ";
    line += diagnostic.message;
    return line;
}

bool HasErrors(const Diagnostics &diagnostics)
{
    return std::any_of(diagnostics.begin(), diagnostics.end(),
                       [](const Diagnostic &d) { return d.severity == Severity::Error; });
}

bool HasWarnings(const Diagnostics &diagnostics)
{
    return std::any_of(diagnostics.begin(), diagnostics.end(),
                       [](const Diagnostic &d) { return d.severity == Severity::Warning; });
}

}  // namespace tsttool
