#include "tsttool/Tool.h"

#include "authoring/Check.h"
#include "authoring/Diagnostic.h"
#include "authoring/Dump.h"
#include "authoring/Files.h"
#include "authoring/Image.h"
#include "tsttool/Json.h"
#include "authoring/Source.h"
#include "tstfile/FileNames.h"
#include "tstfile/TstFile.h"
#include "tsttool/Web.h"

#include <algorithm>
#include <new>
#include <optional>

// TSTTOOL_VERSION is the project's version, given by the build (tools/tsttool/CMakeLists.txt).

#include <sys/stat.h>

namespace tsttool {

namespace {

const char kAbout[] =
    "tsttool собирает файлы тестов для плеера mentrix12 из исходного текста, записывает их\n"
    "обратно исходным текстом и проверяет их перед публикацией.\n"
    "\n"
    "Команды:\n";

const char kOptionsAndFormat[] =
    "Параметры:\n"
    "  -o, --output ФАЙЛ              выходной файл (build, dump, web)\n"
    "  -f, --force                    заменить и файл, защищённый от записи (build, dump)\n"
    "  -h, --help                     показать эту справку и выйти\n"
    "      --version                  показать версию программы и выйти\n"
    "\n"
    "Исходный текст — обычный текст в UTF-8:\n"
    "  Тест: Хорошо ли Вы спите?\n"
    "\n"
    "  Вопрос: Сколько часов Вы спите в будни?\n"
    "    2: Восемь и больше\n"
    "    0: Шесть-семь\n"
    "   -2: Меньше шести\n"
    "\n"
    "  Результат от -2 до 0: Вам стоит больше спать.\n"
    "  Результат от 1 до 2: Вы высыпаетесь.\n"
    "\n"
    "Полное описание формата — в docs/tst-source-format.md в исходных текстах проекта.\n"
    "\n"
    "Коды выхода: 0 — замечаний нет, 1 — есть предупреждения (check, dump),\n"
    "2 — ошибки: неверный вызов, файл не читается или повреждён, ошибки в исходном тексте.\n"
    "Ошибки и предупреждения выводятся в стандартный поток ошибок в виде\n"
    "«tsttool: ФАЙЛ:СТРОКА:СТОЛБЕЦ: ошибка: …».\n";

struct Command;

struct Call {
    const Command *command = nullptr;
    std::vector<std::string> files;
    std::optional<std::string> output;
    bool force = false;  // replace an output the user may not write
};


// A file's name as messages show it: readable, and no control character reaches the terminal.
std::string name(const std::string &path) { return "«" + mentrix::readableName(path) + "»"; }

std::string usage();

int usageError(std::ostream &err, const std::string &message, bool withUsage = false)
{
    err << "tsttool: " << message << "\n" << (withUsage ? usage() : std::string()) << "Справка: tsttool --help\n";
    return kErrors;
}

// Errors outrank warnings: a log with both gives kErrors. An empty log gives kClean, so commands
// can end with this call whether or not they found something.
int report(std::ostream &err, const std::string &file, const DiagnosticLog &diagnostics)
{
    writeDiagnostics(err, file, diagnostics);
    return hasErrors(diagnostics) ? kErrors : hasWarnings(diagnostics) ? kWarnings : kClean;
}

// For a problem with the file as a whole: only the message is set, and it goes through the same
// formatter as the other diagnostics.
int fileError(std::ostream &err, const std::string &file, const std::string &problem)
{
    Diagnostic d;
    d.message = problem;
    err << formatDiagnostic(file, d) << "\n";
    return kErrors;
}

// Before an output is replaced: one the user may not write is refused, as the shell refuses,
// unless --force says to replace it. 0 to go on, or the status.
int refuseProtected(const Call &call, const std::string &target, std::ostream &err)
{
    if (call.force || !writeProtected(target))
        return kClean;
    return fileError(err, target, "файл защищён от записи, и tsttool его не заменит; чтобы заменить его, укажите --force");
}

// What the writer had to say about a write that went through.
void tellNotice(const FileWriter &writer, const std::string &target, std::ostream &err)
{
    if (writer.notice().empty())
        return;
    Diagnostic d;
    d.severity = Severity::Warning;
    d.message = writer.notice();
    err << formatDiagnostic(target, d) << "\n";
}

// SOURCE → SOURCE without its extension, + ".tst".
std::string defaultOutput(const std::string &source)
{
    const std::size_t slash = source.rfind('/');
    const std::size_t dot = source.rfind('.');
    // A dot counts only inside the last path component and not as its first character after a
    // slash: "a.b/quiz" becomes "a.b/quiz.tst" and "dir/.quiz" becomes "dir/.quiz.tst", while
    // "dir/quiz.txt" becomes "dir/quiz.tst".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? source.substr(0, dot) : source) + ".tst";
}

// The bytes of the test file that a parsed source makes. When the source has errors, or a
// record cannot be encoded, there are none: what went wrong is reported and status set.
std::optional<std::string> encoded(const std::string &file, const ParsedSource &parsed, std::ostream &err, int &status)
{
    // On success status is left untouched, so the caller must set it beforehand and read it only
    // when nothing comes back.
    if (!parsed.errors.empty()) {
        status = report(err, file, parsed.errors);
        return std::nullopt;
    }
    std::string problem;
    std::optional<std::string> bytes = mentrix::encodeTestFile(parsed.records, &problem);
    if (!bytes)
        status = fileError(err, file, problem);
    return bytes;
}

int build(const Call &call, std::ostream &, std::ostream &err)
{
    const std::string &source = call.files.front();
    const std::string target = call.output.value_or(defaultOutput(source));
    if (!call.output && target == source)
        return usageError(err, "исходный текст " + name(source) + " назван как файл теста; укажите в -o, куда собрать тест");
    // Under another name, through a link or as a hard link, the output may still be the
    // source itself, which the build would replace.
    if (sameFile(source, target))
        return usageError(err, name(target) + " — это тот же файл, что и исходный текст " + name(source)
                                   + ": собранный тест записался бы на его место; укажите в -o другой файл");
    // Two passes over the source, each a block at a time: the first finds its mistakes and
    // the header's count, which is known only at its end; the second writes each record as it
    // is read, never the whole test in memory at once. A record that cannot be encoded, or a
    // source that changed in between, leaves the old file as it was.
    std::string problem;
    ParsedSource first;
    FileIdentity input;
    if (!parseSourceFile(source, first, kDiagnosticsShown, [](std::size_t, const mentrix::TstRecord &) {}, &problem, &input))
        return fileError(err, source, problem);
    if (!first.errors.empty())
        return report(err, source, first.errors);
    if (const int refused = refuseProtected(call, target, err))
        return refused;
    FileWriter writer;
    writer.keepOff(input);
    if (!writer.begin(target, &problem))
        return fileError(err, target, problem);
    std::string encodeProblem;
    ParsedSource second;
    FileIdentity again;
    bool read = false;
    {
        WriterBuffer buffer(writer);
        read = parseSourceFile(source, second, kDiagnosticsShown, [&](std::size_t index, const mentrix::TstRecord &record) {
            if (!encodeProblem.empty())
                return;
            const bool header = static_cast<std::int64_t>(index) == first.headerIndex;
            const mentrix::EncodedRecord encoded = mentrix::encodeRecord(header ? first.records.front() : record);
            if (encoded.problem != mentrix::EncodeProblem::None)
                encodeProblem = "запись " + std::to_string(index + 1) + ": " + encoded.message();
            else
                buffer.sputn(reinterpret_cast<const char *>(encoded.bytes.data()), static_cast<std::streamsize>(encoded.bytes.size()));
        }, &problem, &again);
    }
    if (!read)
        return fileError(err, source, problem);
    if (again.device != input.device || again.inode != input.inode)
        return fileError(err, source, "файл заменили другим, пока шла сборка; файл теста не записан, соберите его ещё раз");
    if (!second.errors.empty())
        return report(err, source, second.errors);
    if (!encodeProblem.empty())
        return fileError(err, source, encodeProblem);
    if (!writer.finish(&problem))
        return fileError(err, target, problem);
    tellNotice(writer, target, err);
    return kClean;
}

int dump(const Call &call, std::ostream &out, std::ostream &err)
{
    const std::string &file = call.files.front();
    if (call.output && sameFile(file, *call.output))
        return usageError(err, name(*call.output) + " — это тот же файл, что и " + name(file)
                                   + ": исходный текст записался бы на место файла теста; укажите в -o другой файл");
    std::string problem;
    const std::optional<TestImage> image = TestImage::open(file, &problem);
    if (!image)
        return fileError(err, file, problem);
    DiagnosticLog diagnostics;
    if (call.output) {
        if (const int refused = refuseProtected(call, *call.output, err))
            return refused;
        FileWriter writer;
        writer.keepOff(identityOf(image->descriptor()));
        if (!writer.begin(*call.output, &problem))
            return fileError(err, *call.output, problem);
        {
            WriterBuffer buffer(writer);
            std::ostream source(&buffer);
            dumpSource(*image, source, diagnostics);
        }
        if (!writer.finish(&problem))
            return fileError(err, *call.output, problem);
        tellNotice(writer, *call.output, err);
    } else {
        dumpSource(*image, out, diagnostics);
    }
    return report(err, file, diagnostics);
}

int check(const Call &call, std::ostream &out, std::ostream &err)
{
    const std::string &file = call.files.front();
    std::string problem;
    DiagnosticLog diagnostics;
    // The name alone decides how the file is read. A test file is opened as an image; anything
    // else is parsed as source, encoded in memory and decoded again, so that checkTest gets an
    // image in both cases.
    if (mentrix::endsWithTst(file)) {
        const std::optional<TestImage> image = TestImage::open(file, &problem);
        if (!image)
            return fileError(err, file, problem);
        // A test file has no source places to refer to, hence the null pointer; the source branch
        // passes those the parser collected.
        checkTest(*image, nullptr, out, diagnostics);
        return report(err, file, diagnostics);
    }
    std::string bytes;
    if (!readWholeFile(file, bytes, &problem))
        return fileError(err, file, problem);
    const ParsedSource parsed = parseSource(bytes, kDiagnosticsShown);
    bytes = std::string();
    int status = kClean;
    // encoded has already printed what went wrong, so on failure only its status is passed on.
    std::optional<std::string> built = encoded(file, parsed, err, status);
    if (!built)
        return status;
    checkTest(decodeImage(*built), &parsed.places, out, diagnostics);
    return report(err, file, diagnostics);
}

int records(const Call &call, std::ostream &out, std::ostream &err)
{
    const std::string &file = call.files.front();
    std::string problem;
    const std::optional<TestImage> image = TestImage::open(file, &problem);
    if (!image)
        return fileError(err, file, problem);
    DiagnosticLog damage;
    // Record numbers start at 1 and include count() itself.
    for (std::int64_t number = 1; number <= image->count(); ++number) {
        const ImageRecord entry = image->at(number);
        // The object is printed before the damage test, so a damaged record still has its line in
        // the output. Its diagnostic waits in the log until all lines are out and then decides the
        // status.
        out << recordJson(entry) << "\n";
        if (entry.damaged()) {
            Diagnostic d;
            d.place.record = entry.number;
            d.message = "запись повреждена: поле " + std::string(mentrix::fieldName(entry.damage->field))
                        + " выходит за её 800 байт";
            damage.add(std::move(d));
        }
    }
    return report(err, file, damage);
}

// The commands: dispatch, the usage lines and the list in --help all come from this table.
struct Command {
    const char *name;
    const char *arguments;               // as the usage and the help write them
    std::vector<const char *> help;      // the lines of its entry in --help
    bool takesOutput;                    // -o names the file it writes
    bool writesAlways;                   // writes a file even without -o
    int (*handler)(const Call &call, std::ostream &out, std::ostream &err);
};

int web(const Call &call, std::ostream &, std::ostream &err) { return writeWebPage(call.files.front(), call.output, err); }

const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        {"build", "ФАЙЛ.tsts [-o ФАЙЛ.tst]",
         {"собрать файл теста из исходного текста; без -o", "он появится рядом, с расширением .tst"}, true, true, build},
        {"dump", "ФАЙЛ.tst [-o ФАЙЛ.tsts]",
         {"записать файл теста исходным текстом (без -o —", "на стандартный вывод); из него build соберёт",
          "те же байты, а где это невозможно, dump", "предупредит"},
         true, false, dump},
        {"check", "ФАЙЛ",
         {"отчёт о тесте: заголовок, вопросы с ответами", "и баллами, результаты; предупреждения о суммах,",
          "к которым не подходит ни один результат, о", "пересечениях и пропусках в диапазонах, о",
          "текстах, которые не уместятся в окне вопроса.", "Файл с расширением .tst проверяется как файл",
          "теста, любой другой — как исходный текст"},
         false, false, check},
        {"records", "ФАЙЛ.tst", {"записи файла в JSON, по объекту на строку"}, false, false, records},
        {"web", "ФАЙЛ [-o ФАЙЛ.html]",
         {"веб-страница, которая проводит тест по правилам", "плеера в любом браузере, без сети; файл, в",
          "котором check находит ошибки, не публикуется"},
         true, true, web},
    };
    return table;
}

const Command *findCommand(const std::string &name)
{
    for (const Command &command : commands()) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

std::size_t characters(const std::string &utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string usage()
{
    std::string text = "Использование:\n";
    for (const Command &command : commands())
        text += std::string("  tsttool ") + command.name + " " + command.arguments + "\n";
    return text + "  tsttool --help | --version\n";
}

std::string help()
{
    constexpr std::size_t kColumn = 33;  // where the help lines begin
    std::string text = kAbout;
    for (const Command &command : commands()) {
        const std::string head = std::string("  ") + command.name + " " + command.arguments;
        for (std::size_t i = 0; i < command.help.size(); ++i) {
            const std::string lead = i == 0 ? head : std::string();
            text += lead + std::string(kColumn - std::min(kColumn - 1, characters(lead)), ' ') + command.help[i] + "\n";
        }
    }
    return text + "\n" + kOptionsAndFormat;
}

// Whether the command writes a file: build always, dump with -o.
bool writes(const Call &call) { return call.command->writesAlways || (call.command->takesOutput && call.output); }
// What a command that was cut short says of its output: one that was there stays as it was,
// one that was not is not made.
std::string nothingWritten(const Call &call)
{
    if (!writes(call))
        return "";
    const std::string target = call.output.value_or(defaultOutput(call.files.front()));
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 ? "; файл, в который шла запись, остался прежним" : "; файл " + name(target) + " не записан";
}

int run(const Call &call, std::ostream &out, std::ostream &err)
{
    try {
        return call.command->handler(call, out, err);
    } catch (const ReadError &error) {
        return fileError(err, call.files.front(), error.what());
    } catch (const std::bad_alloc &) {
        err << "tsttool: не хватает памяти, работа прервана" << nothingWritten(call) << "\n";
    } catch (const std::exception &) {
        err << "tsttool: непредвиденная ошибка, работа прервана" << nothingWritten(call) << "\n";
    }
    return kErrors;
}

// The answer to --help and --version reached its reader: the stream's buffer is handed on,
// and a failure there is one of the program (status 2), as for the system's tools.
int written(std::ostream &out, std::ostream &err)
{
    out.flush();
    if (out)
        return kClean;
    err << "tsttool: не удалось записать на стандартный вывод\n";
    return kErrors;
}

// The arguments as a call: the command's name, its files and -o. Nothing when they are
// wrong (reported) or asked for the help or the version (written, status set).
struct Arguments {
    std::string command;
    std::vector<std::string> files;
    std::optional<std::string> output;
    bool force = false;
};

std::optional<int> readOutput(const std::vector<std::string> &arguments, std::size_t &i, Arguments &read, std::ostream &err)
{
    const std::string &a = arguments[i];
    std::string value;
    if (a == "-o" || a == "--output") {
        if (i + 1 == arguments.size())
            return usageError(err, "после " + a + " нужно имя файла");
        value = arguments[++i];
    } else {
        value = a.substr(a[1] == 'o' ? 2 : 9);
    }
    if (value.empty())
        return usageError(err, "после " + a.substr(0, 2 + (a[1] == '-' ? 6 : 0)) + " нужно имя файла");
    if (read.output)
        return usageError(err, "параметр -o указан дважды");
    read.output = value;
    return std::nullopt;
}

std::optional<int> readArguments(const std::vector<std::string> &arguments, Arguments &read, std::ostream &out, std::ostream &err)
{
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        if (!optionsEnd && (a == "-h" || a == "--help" || (i == 0 && a == "help"))) {
            out << usage() << "\n" << help();
            return written(out, err);
        }
        if (!optionsEnd && a == "--version") {
            out << "tsttool, версия " TSTTOOL_VERSION "\n";
            return written(out, err);
        }
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (a == "-o" || a == "--output" || a.rfind("--output=", 0) == 0 || a.rfind("-o", 0) == 0)) {
            if (const std::optional<int> status = readOutput(arguments, i, read, err))
                return status;
        } else if (!optionsEnd && (a == "-f" || a == "--force")) {
            read.force = true;
        } else if (!optionsEnd && a.size() > 1 && a[0] == '-') {
            return usageError(err, "неизвестный параметр " + name(a));
        } else if (read.command.empty()) {
            read.command = a;
        } else {
            read.files.push_back(a);
        }
    }
    return std::nullopt;
}

}  // namespace

int runTool(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    if (arguments.empty())
        return usageError(err, "не указана команда", true);
    Arguments read;
    if (const std::optional<int> status = readArguments(arguments, read, out, err))
        return *status;
    const std::string &c = read.command;
    if (c.empty())
        return usageError(err, "не указана команда", true);
    const Command *command = findCommand(c);
    if (!command)
        return usageError(err, "неизвестная команда " + name(c));
    if (read.files.empty())
        return usageError(err, "команде " + c + " нужен файл");
    if (read.files.size() > 1)
        return usageError(err, "команда " + c + " работает с одним файлом, а указано " + std::to_string(read.files.size()));
    if (read.output && !command->takesOutput)
        return usageError(err, "у команды " + c + " нет параметра -o: она пишет на стандартный вывод");

    int status = run(Call{command, std::move(read.files), std::move(read.output), read.force}, out, err);
    out.flush();
    if (!out) {
        err << "tsttool: не удалось записать на стандартный вывод\n";
        status = kErrors;
    }
    return status;
}

}  // namespace tsttool
