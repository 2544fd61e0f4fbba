#include "Tool.h"

#include "Check.h"
#include "Diagnostic.h"
#include "Dump.h"
#include "Files.h"
#include "Image.h"
#include "Json.h"
#include "Source.h"
#include "FileNames.h"
#include "TstFile.h"

#include <new>
#include <optional>

#include <sys/stat.h>

#ifndef TSTTOOL_VERSION
#define TSTTOOL_VERSION "1.0"
#endif

namespace tsttool {

namespace {

const char kUsage[] =
    "Использование:\n"
    "  tsttool build ИСХОДНИК [-o ФАЙЛ.tst] [--force]\n"
    "  tsttool dump ФАЙЛ.tst [-o ИСХОДНИК] [--force]\n"
    "  tsttool check ФАЙЛ\n"
    "  tsttool records ФАЙЛ.tst\n"
    "  tsttool --help | --version\n";

const char kHelp[] =
    "tsttool собирает файлы тестов для плеера mentrix12 из исходного текста, записывает их\n"
    "обратно исходным текстом и проверяет их перед публикацией.\n"
    "\n"
    "Команды:\n"
    "  build ИСХОДНИК [-o ФАЙЛ.tst]   собрать файл теста; без -o он появится рядом\n"
    "                                 с исходником, с расширением .tst\n"
    "  dump ФАЙЛ.tst [-o ИСХОДНИК]    записать файл теста исходным текстом (без -o —\n"
    "                                 на стандартный вывод); из него build соберёт\n"
    "                                 те же байты, а где это невозможно, dump\n"
    "                                 предупредит\n"
    "  check ФАЙЛ                     отчёт о тесте: заголовок, вопросы с ответами\n"
    "                                 и баллами, результаты; предупреждения о суммах,\n"
    "                                 к которым не подходит ни один результат, о\n"
    "                                 пересечениях и пропусках в диапазонах, о\n"
    "                                 текстах, которые не уместятся в окне вопроса.\n"
    "                                 Файл с расширением .tst проверяется как файл\n"
    "                                 теста, любой другой — как исходный текст\n"
    "  records ФАЙЛ.tst               записи файла в JSON, по объекту на строку\n"
    "\n"
    "Параметры:\n"
    "  -o, --output ФАЙЛ              куда записать результат (build, dump)\n"
    "  -f, --force                    заменить и файл, защищённый от записи\n"
    "  -h, --help                     эта справка\n"
    "      --version                  версия программы\n"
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

struct Call {
    std::string command;
    std::vector<std::string> files;
    std::optional<std::string> output;
    bool force = false;  // replace an output the user may not write
};


// A file's name as messages show it: readable, and no control character reaches the terminal.
std::string name(const std::string &path) { return "«" + mentrix::readableName(path) + "»"; }

int usageError(std::ostream &err, const std::string &message, bool withUsage = false)
{
    err << "tsttool: " << message << "\n" << (withUsage ? kUsage : "") << "Подробнее: tsttool --help\n";
    return kErrors;
}

int report(std::ostream &err, const std::string &file, const DiagnosticLog &diagnostics)
{
    writeDiagnostics(err, file, diagnostics);
    return hasErrors(diagnostics) ? kErrors : hasWarnings(diagnostics) ? kWarnings : kClean;
}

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
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? source.substr(0, dot) : source) + ".tst";
}

// The bytes of the test file that a parsed source makes. When the source has errors, or a
// record cannot be encoded, there are none: what went wrong is reported and status set.
std::optional<std::string> encoded(const std::string &file, const ParsedSource &parsed, std::ostream &err, int &status)
{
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

int build(const Call &call, std::ostream &err)
{
    const std::string &source = call.files.front();
    const std::string target = call.output.value_or(defaultOutput(source));
    if (!call.output && target == source)
        return usageError(err, "исходник " + name(source) + " уже называется как файл теста; укажите, куда собрать, в -o");
    // Under another name, through a link or as a hard link, the output may still be the
    // source itself, which the build would replace.
    if (sameFile(source, target))
        return usageError(err, name(target) + " — это тот же файл, что и исходник " + name(source)
                                   + ": собранный тест записался бы на место исходного текста; укажите в -o другой файл");
    std::string text, problem;
    FileIdentity read;
    if (!readWholeFile(source, text, &problem, &read))
        return fileError(err, source, problem);
    const ParsedSource parsed = parseSource(text, kDiagnosticsShown);
    text = std::string();
    if (!parsed.errors.empty())
        return report(err, source, parsed.errors);
    // Record by record into the new file, never the whole test in memory at once. A record
    // that cannot be encoded leaves the old file as it was.
    if (const int refused = refuseProtected(call, target, err))
        return refused;
    FileWriter writer;
    writer.keepOff(read);
    if (!writer.begin(target, &problem))
        return fileError(err, target, problem);
    bool encoded = false;
    {
        WriterBuffer buffer(writer);
        encoded = mentrix::encodeTestFile(
            parsed.records,
            [&buffer](std::string_view record) { buffer.sputn(record.data(), static_cast<std::streamsize>(record.size())); },
            &problem);
    }
    if (!encoded)
        return fileError(err, source, problem);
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
    if (mentrix::endsWithTst(file)) {
        const std::optional<TestImage> image = TestImage::open(file, &problem);
        if (!image)
            return fileError(err, file, problem);
        checkTest(*image, nullptr, out, diagnostics);
        return report(err, file, diagnostics);
    }
    std::string bytes;
    if (!readWholeFile(file, bytes, &problem))
        return fileError(err, file, problem);
    const ParsedSource parsed = parseSource(bytes, kDiagnosticsShown);
    bytes = std::string();
    int status = kClean;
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
    for (std::int64_t number = 1; number <= image->count(); ++number) {
        const ImageRecord entry = image->at(number);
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

// Whether the command writes a file: build always, dump with -o.
bool writes(const Call &call) { return call.command == "build" || (call.command == "dump" && call.output); }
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
    const std::string &c = call.command;
    try {
        return c == "build" ? build(call, err) : c == "dump" ? dump(call, out, err) : c == "check" ? check(call, out, err)
                                                                                  : records(call, out, err);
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

}  // namespace

int runTool(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    if (arguments.empty())
        return usageError(err, "не указана команда", true);
    Call call;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        if (!optionsEnd && (a == "-h" || a == "--help" || (i == 0 && a == "help"))) {
            out << kUsage << "\n" << kHelp;
            return written(out, err);
        }
        if (!optionsEnd && a == "--version") {
            out << "tsttool " TSTTOOL_VERSION "\n";
            return written(out, err);
        }
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (a == "-o" || a == "--output" || a.rfind("--output=", 0) == 0 || a.rfind("-o", 0) == 0)) {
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
            if (call.output)
                return usageError(err, "файл результата указан дважды");
            call.output = value;
        } else if (!optionsEnd && (a == "-f" || a == "--force")) {
            call.force = true;
        } else if (!optionsEnd && a.size() > 1 && a[0] == '-') {
            return usageError(err, "неизвестный параметр " + name(a));
        } else if (call.command.empty()) {
            call.command = a;
        } else {
            call.files.push_back(a);
        }
    }
    const std::string &c = call.command;
    if (c.empty())
        return usageError(err, "не указана команда", true);
    if (c != "build" && c != "dump" && c != "check" && c != "records")
        return usageError(err, "неизвестная команда " + name(c));
    if (call.files.empty())
        return usageError(err, "команде " + c + " нужен файл");
    if (call.files.size() > 1)
        return usageError(err, "команда " + c + " работает с одним файлом, а указано " + std::to_string(call.files.size()));
    if (call.output && (c == "check" || c == "records"))
        return usageError(err, "у команды " + c + " нет параметра -o: она пишет на стандартный вывод");

    int status = run(call, out, err);
    out.flush();
    if (!out) {
        err << "tsttool: не удалось записать на стандартный вывод\n";
        status = kErrors;
    }
    return status;
}

}  // namespace tsttool
