// Errors and warnings, and the one line in which each is written to stderr.
#pragma once

#include <cstdint>
#include <ostream>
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

// Diagnostics shown for one file; the rest are counted in one line, as compilers do, so that
// a file of garbage makes a screenful of messages and not millions of lines.
inline constexpr std::size_t kDiagnosticsShown = 100;
// Every diagnostic kept: for callers that hold a test in memory anyway and want them all.
inline constexpr std::size_t kEveryDiagnostic = static_cast<std::size_t>(-1);

// The diagnostics of one file: the first ones kept to be shown, every one counted.
class DiagnosticLog {
public:
    enum class Order {
        Found,    // kept as they are found
        ByPlace,  // kept in the order of their lines, whatever order they are found in
    };
    explicit DiagnosticLog(Order order = Order::Found, std::size_t shown = kDiagnosticsShown) : order_(order), shown_(shown) {}

    void add(Diagnostic diagnostic);
    // Counts diagnostics that are not kept: beyond what is shown anyway.
    void count(Severity severity, std::int64_t count);
    // How many more would be kept.
    std::size_t room() const;

    // The ones to show (ByPlace: in the order of their lines).
    const Diagnostics &kept() const;
    std::int64_t errors() const { return errors_; }
    std::int64_t warnings() const { return warnings_; }
    std::int64_t total() const { return errors_ + warnings_; }
    // Counted but not kept.
    std::int64_t notShown() const { return total() - static_cast<std::int64_t>(kept().size()); }

    // Like a Diagnostics vector, over the ones kept: with kEveryDiagnostic, every one.
    std::size_t size() const { return kept().size(); }
    const Diagnostic &operator[](std::size_t i) const { return kept()[i]; }
    bool empty() const { return total() == 0; }
    Diagnostics::const_iterator begin() const { return kept().begin(); }
    Diagnostics::const_iterator end() const { return kept().end(); }
    const Diagnostic &front() const { return kept().front(); }

private:
    void trim() const;

    Order order_;
    std::size_t shown_;
    std::int64_t errors_ = 0;
    std::int64_t warnings_ = 0;
    // ByPlace keeps up to twice as many between trims, to sort those that come late.
    mutable Diagnostics kept_;
    // ByPlace: kept_ is in order and trimmed; cleared by each one added.
    mutable bool sorted_ = true;
};

// "tsttool: FILE:LINE:COLUMN: ошибка: ...", "tsttool: FILE: запись 5: предупреждение: ...".
std::string formatDiagnostic(const std::string &file, const Diagnostic &diagnostic);

// Every kept diagnostic in its line, then, when some were not kept, one line that counts them.
void writeDiagnostics(std::ostream &err, const std::string &file, const DiagnosticLog &log);

bool hasErrors(const Diagnostics &diagnostics);
inline bool hasErrors(const DiagnosticLog &log) { return log.errors() > 0; }
inline bool hasWarnings(const DiagnosticLog &log) { return log.warnings() > 0; }

}  // namespace tsttool
