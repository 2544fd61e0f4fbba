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

#ifndef TSTTOOL_VERSION
#define TSTTOOL_VERSION "1.0"
#endif

namespace tsttool {

namespace {

const char kUsage[] =
    "Использование:\n"
    "  tsttool build ИСХОДНИК [-o ФАЙЛ.tst]\n"
    "  tsttool dump ФАЙЛ.tst [-o ИСХОДНИК]\n"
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
    // Two passes over the source, each a block at a time: the first finds its mistakes and
    // the header's count, which is known only at its end; the second writes each record as it
    // is read, never the whole test in memory at once. A record that cannot be encoded, or a
    // source that changed in between, leaves the old file as it was.
    std::string problem;
    ParsedSource first;
    if (!parseSourceFile(source, first, kDiagnosticsShown, [](std::size_t, const mentrix::TstRecord &) {}, &problem))
        return fileError(err, source, problem);
    if (!first.errors.empty())
        return report(err, source, first.errors);
    FileWriter writer;
    if (!writer.begin(target, &problem))
        return fileError(err, target, problem);
    std::string encodeProblem;
    ParsedSource second;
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
        }, &problem);
    }
    if (!read)
        return fileError(err, source, problem);
    if (!second.errors.empty())
        return report(err, source, second.errors);
    if (!encodeProblem.empty())
        return fileError(err, source, encodeProblem);
    if (!writer.finish(&problem))
        return fileError(err, target, problem);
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
        FileWriter writer;
        if (!writer.begin(*call.output, &problem))
            return fileError(err, *call.output, problem);
        {
            WriterBuffer buffer(writer);
            std::ostream source(&buffer);
            dumpSource(*image, source, diagnostics);
        }
        if (!writer.finish(&problem))
            return fileError(err, *call.output, problem);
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
constexpr const char *kNothingWritten = "; файл, в который шла запись, остался прежним";

int run(const Call &call, std::ostream &out, std::ostream &err)
{
    const std::string &c = call.command;
    try {
        return c == "build" ? build(call, err) : c == "dump" ? dump(call, out, err) : c == "check" ? check(call, out, err)
                                                                                  : records(call, out, err);
    } catch (const ReadError &error) {
        return fileError(err, call.files.front(), error.what());
    } catch (const std::bad_alloc &) {
        err << "tsttool: не хватает памяти, работа прервана" << (writes(call) ? kNothingWritten : "") << "\n";
    } catch (const std::exception &) {
        err << "tsttool: непредвиденная ошибка, работа прервана" << (writes(call) ? kNothingWritten : "") << "\n";
    }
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
            return out ? kClean : kErrors;
        }
        if (!optionsEnd && a == "--version") {
            out << "tsttool " TSTTOOL_VERSION "\n";
            return out ? kClean : kErrors;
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
