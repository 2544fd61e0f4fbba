/*
 * Turns a test file or a test source into one HTML page and returns the exit status. A .tst is
 * taken as it is, while a source is first parsed and encoded into the same kind of bytes, so both
 * end in one check and one page writer. The page is written last: every refusal on the way returns
 * before the target is touched.
 */
#include "tsttool/Web.h"

#include "authoring/Check.h"
#include "authoring/Diagnostic.h"
#include "authoring/Files.h"
#include "authoring/Image.h"
#include "PlayerPage.h"
#include "authoring/Source.h"
#include "tsttool/Tool.h"

#include "tstfile/FileNames.h"
#include "tstfile/TstFile.h"

#include <streambuf>

namespace tsttool {

namespace {

// What check reports goes nowhere: web only needs its findings.
class Discard : public std::streambuf {
protected:
    // Must return something other than end-of-file, or the stream would count the write as failed;
    // not_eof does that for any c.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

int problem(std::ostream &err, const std::string &file, const std::string &message)
{
    Diagnostic d;
    d.message = message;
    err << formatDiagnostic(file, d) << "\n";
    return kErrors;
}

// Errors outrank warnings: a log holding both gives 2, warnings alone 1, an empty log 0.
int status(const DiagnosticLog &log) { return hasErrors(log) ? kErrors : hasWarnings(log) ? kWarnings : kClean; }

// FILE without its extension, + ".html".
std::string defaultOutput(const std::string &file)
{
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    // A dot counts only inside the last path component and not as its first character after a
    // slash: "a.b/quiz" becomes "a.b/quiz.html" and "dir/.quiz" becomes "dir/.quiz.html", while
    // "dir/quiz.txt" becomes "dir/quiz.html".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? file.substr(0, dot) : file) + ".html";
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int writeWebPage(const std::string &file, const std::optional<std::string> &output, std::ostream &err)
{
    if (!web::playerPagesAvailable()) {
        err << "tsttool: эта сборка не делает веб-страниц: при сборке не было em++ (emscripten)\n";
        return kErrors;
    }
    const std::string target = output.value_or(defaultOutput(file));
    if (target == file || sameFile(file, target)) {
        err << "tsttool: «" << mentrix::readableName(target) << "» — это тот же файл, что и «" << mentrix::readableName(file)
            << "»: страница записалась бы на место теста; укажите в -o другой файл\nПодробнее: tsttool --help\n";
        return kErrors;
    }
    std::string message;
    std::string bytes;
    DiagnosticLog diagnostics;
    Discard discard;
    std::ostream report(&discard);
    // The same findings as check, from the same reading of the file.
    if (mentrix::endsWithTst(file)) {
        const std::optional<TestImage> image = TestImage::open(file, &message);
        if (!image)
            return problem(err, file, message);
        checkTest(*image, nullptr, report, diagnostics);
        // With errors found the bytes are not needed, as the common exit below refuses the file.
        if (!hasErrors(diagnostics) && !readWholeFile(file, bytes, &message))
            return problem(err, file, message);
    } else {
        std::string text;
        if (!readWholeFile(file, text, &message))
            return problem(err, file, message);
        const ParsedSource parsed = parseSource(text, kDiagnosticsShown);
        // Nothing is encoded from a source with diagnostics here; the status returned follows
        // their severity.
        if (!parsed.errors.empty()) {
            writeDiagnostics(err, file, parsed.errors);
            return status(parsed.errors);
        }
        std::optional<std::string> built = mentrix::encodeTestFile(parsed.records, &message);
        if (!built)
            return problem(err, file, message);
        checkTest(decodeImage(*built), &parsed.places, report, diagnostics);
        // Moved only after the check has decoded *built, which is left unspecified from here on.
        bytes = std::move(*built);
    }
    // Warnings are printed but do not stop the page; they come back as the exit status at the end.
    writeDiagnostics(err, file, diagnostics);
    if (hasErrors(diagnostics))
        return kErrors;
    // The player would play an empty file as a test of one blank question; nobody publishes
    // that on purpose.
    if (bytes.empty())
        return problem(err, file, "пустой файл не публикуется: в нём нет ни заголовка, ни вопросов");
    // The page is named after the test file it plays: a source plays as the file it builds.
    std::string name = baseName(file);
    if (!mentrix::endsWithTst(name))
        name = baseName(defaultOutput(file)).substr(0, baseName(defaultOutput(file)).size() - 5) + ".tst";
    const std::string page = web::playerPage(bytes, name);
    if (!writeWholeFile(target, page, &message))
        return problem(err, target, message);
    return status(diagnostics);
}

}  // namespace tsttool
