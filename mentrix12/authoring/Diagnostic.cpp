/*
 * Counts diagnostics by severity while keeping a bounded number of them, then formats the kept
 * ones as lines of text. Every addition raises a total, even when its message is dropped, so the
 * totals can exceed what is kept. In place order, sorting is put off until the buffer overfills or
 * a reader asks for the list.
 */
#include "authoring/Diagnostic.h"

#include "tstfile/FileNames.h"

#include <algorithm>

namespace tsttool {

void DiagnosticLog::add(Diagnostic diagnostic)
{
    (diagnostic.severity == Severity::Error ? errors_ : warnings_) += 1;
    if (order_ == Order::Found) {
        if (kept_.size() < shown_)
            kept_.push_back(std::move(diagnostic));
        return;
    }
    kept_.push_back(std::move(diagnostic));
    sorted_ = false;
    // With 100 shown, the 201st entry triggers a trim back to 100, so sorting is not repeated for
    // each addition.
    if (shown_ != kEveryDiagnostic && kept_.size() > 2 * shown_)
        trim();
}

void DiagnosticLog::count(Severity severity, std::int64_t count)
{
    (severity == Severity::Error ? errors_ : warnings_) += count;
}

// In place order, zero room does not stop a later find with an earlier position from displacing a
// kept one.
std::size_t DiagnosticLog::room() const { return shown_ - std::min(shown_, kept().size()); }

const Diagnostics &DiagnosticLog::kept() const
{
    if (order_ == Order::ByPlace && !sorted_)
        trim();
    return kept_;
}

void DiagnosticLog::trim() const
{
    // The ones dropped lie after every one kept, and anything found later can only push
    // more of them out, so those kept are always the first by place.
    std::stable_sort(kept_.begin(), kept_.end(), [](const Diagnostic &a, const Diagnostic &b) {
        // Records are not compared: diagnostics without a line tie at 0:0, come first and stay in
        // the order found.
        return std::make_pair(a.place.line, a.place.column) < std::make_pair(b.place.line, b.place.column);
    });
    if (kept_.size() > shown_)
        kept_.resize(shown_);
    sorted_ = true;
}

std::string formatDiagnostic(const std::string &file, const Diagnostic &diagnostic)
{
    std::string line = "tsttool: " + mentrix::readableName(file);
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

void writeDiagnostics(std::ostream &err, const std::string &file, const DiagnosticLog &log)
{
    for (const Diagnostic &d : log)
        err << formatDiagnostic(file, d) << "\n";
    // With 250 counted and 100 kept, this reports 150.
    if (log.notShown() > 0)
        err << "tsttool: " << mentrix::readableName(file) << ": не показано замечаний: " << log.notShown()
            << " (всего ошибок: " << log.errors() << ", предупреждений: " << log.warnings() << ")\n";
}

bool hasErrors(const Diagnostics &diagnostics)
{
    return std::any_of(diagnostics.begin(), diagnostics.end(),
                       [](const Diagnostic &d) { return d.severity == Severity::Error; });
}

}  // namespace tsttool
