/*
 * Turns test files into the editor's TestContent and back, and draws one question with the
 * player's own code. Opening reads the bytes, decodes them as a test image or parses them as a
 * source, and both ways end in contentOf(), which splits the flat record list into header,
 * questions and results. Saving walks the content in the same file order, checks the text budget,
 * encodes each record and, for a source, dumps the encoded image as text. A flat index from 0 (0
 * is the header) links the helpers, while record numbers start at 1. Problems come back as Russian
 * text for the window to show.
 */
#include "editor/EditorCore.h"
#include "editor/EditorCoreDetail.h"

// The test-file library and tsttool's library: the format, the check and the totals.
#include "authoring/Check.h"
#include "tstfile/Cp1251.h"
#include "authoring/Dump.h"
#include "tstfile/FileNames.h"
#include "authoring/Files.h"
#include "authoring/Image.h"
#include "authoring/Source.h"
#include "authoring/Text.h"
#include "authoring/Totals.h"
#include "tstfile/TstFile.h"
// The player's windows, for the preview.
#include "player/QuestionWindow.h"
#include "player/Player.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace editor {

namespace detail {

// Numbers the records from 1 in the order given, which is the numbering that the layout and the
// messages use. The records are copied, so the caller's vector stays usable.
tsttool::TestImage imageOf(const std::vector<Record> &records)
{
    tsttool::TestImage image;
    image.records.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        tsttool::ImageRecord entry;
        entry.number = static_cast<std::int64_t>(i + 1);
        entry.record = records[i];
        image.records.push_back(std::move(entry));
    }
    return image;
}

// Maps a flat index to its record: with 3 questions, 0 is the header, 1 to 3 are the questions and
// 4 is results[0]. The index must be below recordCount(), since nothing here checks it.
const Record &recordAt(const TestContent &content, std::size_t index)
{
    if (index == 0)
        return content.header;
    if (index <= content.questions.size())
        return content.questions[index - 1];
    return content.results[index - 1 - content.questions.size()];
}

tsttool::TestImage imageOf(const TestContent &content)
{
    tsttool::TestImage image;
    image.records.reserve(content.recordCount() + 1);  // and the stand-in the check of the texts adds
    content.forEachRecord([&](std::size_t i, const Record &record) {
        tsttool::ImageRecord entry;
        entry.number = static_cast<std::int64_t>(i + 1);
        entry.record = record;
        image.records.push_back(std::move(entry));
        // Returning true keeps forEachRecord() going; false would end the walk and leave the image
        // short.
        return true;
    });
    return image;
}

}  // namespace detail

using detail::imageOf;

namespace {

// The records split the way the player takes them: record 1 the header, then the questions
// it announces (as many as the file holds), then the results.
// The records are moved out of the image.
TestContent contentOf(tsttool::TestImage &&image)
{
    TestContent content;
    // An empty image gives an empty default content; front() below needs at least one record.
    if (image.records.empty())
        return content;
    // The layout is worked out while the image is still whole, because the loop below moves the
    // records out of it.
    const mentrix::TestLayout layout = tsttool::layoutOf(image);
    content.header = image.records.front().record;
    std::vector<Record> questions, results;
    for (std::size_t i = 1; i < image.records.size(); ++i) {
        // As the header sits at 0, i is also the question's number. With 3 question records in a
        // file of 6, i = 1 to 3 go to the questions and 4 and 5 to the results.
        const bool question = static_cast<std::int64_t>(i) <= layout.questionRecords;
        (question ? questions : results).push_back(std::move(image.records[i].record));
    }
    content.questions = std::move(questions);
    content.results = std::move(results);
    return content;
}

// A position in the source text wins over a record number, and 0 in either means that it is not
// known. With neither, the prefix is empty and the message stands alone.
std::string where(const tsttool::Diagnostic &d)
{
    if (d.place.line)
        return "строка " + std::to_string(d.place.line) + ", столбец " + std::to_string(d.place.column) + ": ";
    if (d.place.record)
        return "запись " + std::to_string(d.place.record) + ": ";
    return {};
}

}  // namespace

namespace detail {

// Call it only with bytes above kRecordTextBudget: the subtraction is unsigned and would wrap to a
// huge number otherwise. For 800 bytes against a budget of 780 it reports 20 too many.
std::string budgetProblem(std::size_t bytes)
{
    return "тексты записи занимают " + tsttool::counted(static_cast<long long>(bytes), "байт", "байта", "байт") + " — на "
           + tsttool::counted(static_cast<long long>(bytes - kRecordTextBudget), "байт", "байта", "байт")
           + " больше, чем помещается в запись (" + std::to_string(kRecordTextBudget) + ")";
}

// Uses the same flat index as recordAt(), but names questions and results from 1: with 3
// questions, index 5 is result 2.
std::string recordName(const TestContent &content, std::size_t index)
{
    if (index == 0)
        return "заголовок";
    if (index <= content.questions.size())
        return "вопрос " + std::to_string(index);
    return "результат " + std::to_string(index - content.questions.size());
}

}  // namespace detail

using detail::budgetProblem;
using detail::recordName;

std::vector<Record> recordsOf(const TestContent &content)
{
    std::vector<Record> records;
    records.reserve(content.recordCount());
    content.forEachRecord([&records](std::size_t, const Record &r) {
        records.push_back(r);
        return true;
    });
    return records;
}

QString counted(long long n, const char *one, const char *few, const char *many)
{
    return QString::fromStdString(tsttool::counted(n, one, few, many));
}

QString shownFileName(const QString &path) { return QString::fromStdString(mentrix::readableName(QFileInfo(path).fileName().toStdString())); }

QString shownPath(const QString &path) { return QString::fromStdString(mentrix::readableName(path.toStdString())); }

QString shownName(const QByteArray &bytes) { return QString::fromStdString(mentrix::readableName(bytes.toStdString())); }

FileKind kindOfPath(const QString &path)
{
    return mentrix::endsWithTst(path.toStdString()) ? FileKind::TestFile : FileKind::Source;
}

bool representable(char32_t character) { return mentrix::unicodeToCp1251(character) >= 0; }

char32_t firstUnrepresentable(const QString &text)
{
    // toUcs4() joins surrogate pairs, so a character beyond the 16-bit range is tested as one code
    // point and not as two halves.
    for (char32_t c : text.toUcs4()) {
        if (!representable(c))
            return c;
    }
    return 0;
}

// Counts characters and not UTF-8 bytes, because Windows-1251 stores each character in one byte:
// "тест" takes 8 bytes in memory but 4 in the file.
std::size_t textBytes(const Record &record)
{
    std::size_t bytes = 0;
    for (mentrix::RecordField field : mentrix::kRecordFields) {
        if (mentrix::isTextField(field))
            bytes += tsttool::characterCount(record.textField(field));
    }
    return bytes;
}

int shownAnswers(std::int16_t count) { return mentrix::visibleAnswers(count); }

std::string resultTextOf(const Record &result)
{
    // Only empty pieces at the end are dropped, and the first piece is kept even when empty. An
    // empty piece in the middle still brings its space: "a", "", "b", "" gives last = 3 and "a",
    // two spaces, "b".
    int last = 4;
    while (last > 1 && result.answer(last).empty())
        --last;
    std::string text = result.answer(1);
    for (int k = 2; k <= last; ++k)
        text += " " + result.answer(k);
    return text;
}

// The text is cut after conversion to Windows-1251, so the cuts are measured in the bytes the file
// holds. The record comes by value, and its other fields pass through unchanged.
Record withResultText(Record result, const std::string &utf8)
{
    const std::array<std::string, 4> pieces = tsttool::splitResultText(tsttool::toCp1251(utf8));
    // All four slots are written, so a shorter text leaves no piece of the longer one before it.
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
        result.setAnswer(k, mentrix::cp1251ToUtf8(pieces[std::size_t(k - 1)]));
    return result;
}

int rangeFrom(const Record &result) { return mentrix::RecordRange::of(result).from(); }
int rangeTo(const Record &result) { return mentrix::RecordRange::of(result).to(); }

Record withRange(Record result, int from, int to)
{
    mentrix::RecordRange::inclusive(from, to).storeIn(result);
    return result;
}

// Damage in a test file does not stop it from opening: it is listed in the outcome and, where the
// player would refuse a record, sets the damaged flag. A source with any error is not opened at
// all. On failure only the problem text is meant for use.
OpenOutcome openTestFile(const std::string &path)
{
    OpenOutcome outcome;
    const std::string name = mentrix::shownFileName(path);
    std::string bytes, problem;
    if (!tsttool::readWholeFile(path, bytes, &problem)) {
        outcome.problem = "Не удалось открыть «" + name + "»: " + problem + ".";
        return outcome;
    }
    OpenedTest &test = outcome.test;
    test.kind = kindOfPath(QString::fromStdString(path));
    if (test.kind == FileKind::TestFile) {
        tsttool::TestImage image = tsttool::decodeImage(bytes);
        // What the editor cannot keep: the damaged records, the bytes of a last record the
        // file cuts short, bytes the player never reads.
        const mentrix::TestLayout layout = tsttool::layoutOf(image);
        if (image.records.empty())
            test.damage.push_back("файл пуст; сохранённый после правки, он будет начинаться с записи заголовка");
        // The first findings are listed and the rest counted, so that a file damaged
        // throughout opens as fast as any other.
        std::size_t unlisted = 0;
        for (const tsttool::ImageRecord &entry : image.records) {
            // The limit is tested before each record, and one record can add two lines, so the
            // list may end slightly above kDamageListed. Past the limit the loop still runs to the
            // end, since a damaged record found late must set the flag too.
            if (test.damage.size() >= kDamageListed) {
                if (entry.damaged())
                    test.damaged = true;
                // Counts what the listing below would have added: one for damage, and one for
                // either a cut-off record or unread bytes, never both. A record that is damaged
                // and also cut short adds 2.
                unlisted += entry.damaged() + (entry.partial() || entry.freeBytesUsed);
                continue;
            }
            const std::string name = "запись " + std::to_string(entry.number) + " (" + tsttool::describeRecord(layout, entry.number) + ")";
            if (entry.damaged()) {
                test.damaged = true;
                test.damage.push_back(name + ": поле " + mentrix::fieldName(entry.damage->field)
                                      + " выходит за пределы записи (800 байт); запись открыта пустой, а плеер откажется открыть такой файл");
            }
            if (entry.partial())
                test.damage.push_back(name + ": обрезана концом файла, в ней "
                                      + tsttool::counted(static_cast<long long>(entry.bytesPresent), "байт", "байта", "байт")
                                      + " из 800; сохранённая после правки, она будет дополнена нулями");
            else if (entry.freeBytesUsed)
                test.damage.push_back(name + ": после последнего поля есть байты, которых плеер не читает; "
                                      "после правки на их месте будут нули");
        }
        if (unlisted)
            test.damage.push_back("и ещё " + tsttool::counted(static_cast<long long>(unlisted), "замечание", "замечания", "замечаний")
                                  + " о других записях");
        // Moves the records out, so it has to come after the loop that reads the damage from the
        // image.
        test.content = contentOf(std::move(image));
    } else {
        // The message lists the first ten errors and counts the rest.
        const tsttool::ParsedSource parsed = tsttool::parseSource(bytes, 10);
        if (!parsed.errors.empty()) {
            std::string list;
            for (const tsttool::Diagnostic &error : parsed.errors)
                list += "\n" + where(error) + error.message;
            if (parsed.errors.notShown() > 0)
                list += "\n… и ещё " + std::to_string(parsed.errors.notShown());
            outcome.problem = "Не удалось открыть «" + name + "»: в исходном тексте теста есть ошибки, "
                              "исправьте их в текстовом редакторе:" + list;
            return outcome;
        }
        test.content = contentOf(imageOf(parsed.records));
    }
    test.bytes = std::move(bytes);
    outcome.opened = true;
    return outcome;
}

bool sourceHasComments(std::string_view bytes)
{
    for (std::size_t begin = 0; begin < bytes.size();) {
        // A last line without a newline gives npos, which min() turns into the end of the text.
        const std::size_t end = std::min(bytes.find('\n', begin), bytes.size());
        // The bytes of the UTF-8 byte order mark are skipped along with blanks, so a comment on
        // the very first line is still found. In a blank line the search stops at the newline or
        // returns npos; neither is below end, so the line does not count.
        const std::size_t first = bytes.find_first_not_of(" \t\xEF\xBB\xBF", begin);
        if (first < end && bytes[first] == '#')
            return true;
        begin = end + 1;
    }
    return false;
}

// Works in two passes: the first rejects texts over the budget, the second encodes. The output is
// built in a local string, so bytes keeps its old value when either pass fails.
bool serialise(const TestContent &content, FileKind kind, std::string &bytes, std::string *problem)
{
    // The author knows questions and results, not record numbers: the budget is named so.
    const bool fits = content.forEachRecord([&](std::size_t i, const Record &r) {
        if (const std::size_t used = textBytes(r); used > kRecordTextBudget) {
            if (problem)
                *problem = recordName(content, i) + ": " + budgetProblem(used);
            return false;
        }
        return true;
    });
    if (!fits)
        return false;
    std::string encoded;
    encoded.reserve(content.recordCount() * mentrix::kRecordSize);
    const bool whole = content.forEachRecord([&](std::size_t i, const Record &r) {
        const mentrix::EncodedRecord record = mentrix::encodeRecord(r);
        if (record.problem != mentrix::EncodeProblem::None) {
            if (problem)
                *problem = "запись " + std::to_string(i + 1) + ": " + record.message();
            return false;
        }
        encoded.append(reinterpret_cast<const char *>(record.bytes.data()), record.bytes.size());
        return true;
    });
    if (!whole)
        return false;
    bytes = std::move(encoded);
    // The source is dumped from the encoded records rather than from the content, so it describes
    // exactly what a test file of the same content would hold.
    if (kind == FileKind::Source)
        bytes = tsttool::dumpSource(tsttool::decodeImage(bytes)).source;
    return true;
}

namespace {

// A save lands in a regular file, never in a pipe or a device: writing to a pipe nobody
// reads would hold the window for ever, and a device is no place for a test. A symbolic
// link is followed to the file it names, so that the file is replaced whole and the link
// stays a link.
bool writeWhole(const std::string &path, std::string_view bytes, std::string *problem, std::string *notice)
{
    tsttool::FileWriter writer;
    if (!writer.begin(path, problem))
        return false;
    writer.write(bytes);
    // The write counts as done only once finish() succeeds, so the notice is read after it and
    // describes a completed write.
    if (!writer.finish(problem))
        return false;
    if (notice)
        *notice = writer.notice();
    return true;
}

bool writeTestFileSafely(const std::string &path, std::string_view bytes, std::string *problem, std::string *notice)
{
    struct stat st {};
    // stat() follows links, so a link to a folder or a device is refused like the thing itself.
    // When stat() fails, as for a new file, the checks are skipped and the write goes ahead.
    if (::stat(path.c_str(), &st) == 0) {
        const char *refusal = S_ISDIR(st.st_mode)    ? "это папка, а не файл"
                              : !S_ISREG(st.st_mode) ? "это не обычный файл (канал, устройство или сокет), а тест сохраняется только в обычный файл"
                                                     : nullptr;
        if (refusal) {
            if (problem)
                *problem = refusal;
            return false;
        }
        struct stat link {};
        // lstat() looks at the link itself, which the stat() above cannot show.
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            if (char *target = ::realpath(path.c_str(), nullptr)) {
                const std::string resolved = target;
                // realpath() with a null buffer allocates its answer, which the caller must free
                // once it is copied.
                std::free(target);
                return writeWhole(resolved, bytes, problem, notice);
            }
        }
    }
    return writeWhole(path, bytes, problem, notice);
}

}  // namespace

FileWriter systemFileWriter() { return &writeTestFileSafely; }

bool writeProtected(const std::string &path) { return tsttool::writeProtected(path); }

// When stat() fails the stamp stays at its defaults with exists false, so two stamps of an absent
// file compare equal.
DiskStamp diskStampOf(const std::string &path)
{
    struct stat st {};
    DiskStamp stamp;
    if (::stat(path.c_str(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    // The seconds are widened to 64 bits before the multiplication: 2 s and 5 ns become
    // 2000000005.
    stamp.modified = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

// Members are destroyed in reverse order, so the player goes first and the folder it reads from is
// removed after it. Keep the folder declared above the player.
struct QuestionPreview::State {
    QTemporaryDir folder;
    std::unique_ptr<mentrix::Player> player;
};

// The player gets services that do nothing visible: messages are dropped, the clock stands at 0,
// there are no drives, and quitting has no effect on the editor. Its working folder is the
// temporary one.
QuestionPreview::QuestionPreview() : state_(std::make_unique<State>())
{
    mentrix::PlayerServices services;
    services.showMessage = [](QWidget *, const QString &, mentrix::MessageKind) {};
    services.clockMinute = [] { return 0; };
    services.drives = [] { return QList<mentrix::DriveEntry>(); };
    const QString folder = state_->folder.path();
    services.workingFolder = [folder] { return folder; };
    services.quit = [] {};
    state_->player = std::make_unique<mentrix::Player>(std::move(services));
}

QuestionPreview::~QuestionPreview() = default;

// Returns a null image when the folder, the file or the start of the test fails, and then leaves
// *title untouched. Each call writes over the same preview.tst and reuses the one player.
QImage QuestionPreview::render(const std::string &heading, const Record &question, QString *title)
{
    // The player reads its questions from a file: a test of this one question is written
    // for it, and its question window draws the question without being shown.
    if (!state_->folder.isValid())
        return {};
    const std::string path = QDir(state_->folder.path()).filePath(QStringLiteral("preview.tst")).toStdString();
    Record header;
    header.text = heading;
    // The header has to announce one question; the record after it is taken as a question only
    // because of this count.
    header.count = 1;
    if (!mentrix::writeTestFile(path, {header, question}))
        return {};
    mentrix::PlayState &state = state_->player->state();
    // A true result from chooseFile() is treated as failure, and the test is started only after
    // the file has been accepted.
    if (state.chooseFile(path) || state.startTest() != mentrix::PlayState::Start::Started)
        return {};
    mentrix::QuestionWindow *window = state_->player->openQuestionWindow();
    window->beginTest();
    if (title)
        *title = window->windowTitle();
    // grab() paints the widget into a pixmap without needing it on the screen.
    return window->grab().toImage();
}

}  // namespace editor
