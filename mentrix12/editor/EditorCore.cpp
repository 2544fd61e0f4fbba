#include "editor/EditorCore.h"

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

namespace {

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

// The records split the way the player takes them: record 1 the header, then the questions
// it announces (as many as the file holds), then the results.
TestContent contentOf(const tsttool::TestImage &image)
{
    TestContent content;
    if (image.records.empty())
        return content;
    const mentrix::TestLayout layout = tsttool::layoutOf(image);
    content.header = image.records.front().record;
    for (std::size_t i = 1; i < image.records.size(); ++i) {
        const bool question = static_cast<std::int64_t>(i) <= layout.questionRecords;
        (question ? content.questions : content.results).push_back(image.records[i].record);
    }
    return content;
}

std::string fileName(const std::string &path) { return mentrix::readableName(QFileInfo(QString::fromStdString(path)).fileName().toStdString()); }

std::string where(const tsttool::Diagnostic &d)
{
    if (d.place.line)
        return "строка " + std::to_string(d.place.line) + ", столбец " + std::to_string(d.place.column) + ": ";
    if (d.place.record)
        return "запись " + std::to_string(d.place.record) + ": ";
    return {};
}

std::string budgetProblem(std::size_t bytes)
{
    return "тексты записи занимают " + tsttool::counted(static_cast<long long>(bytes), "байт", "байта", "байт") + " — на "
           + tsttool::counted(static_cast<long long>(bytes - kRecordTextBudget), "байт", "байта", "байт")
           + " больше, чем помещается в запись (" + std::to_string(kRecordTextBudget) + ")";
}

std::string recordName(const TestContent &content, std::size_t index)
{
    if (index == 0)
        return "заголовок";
    if (index <= content.questions.size())
        return "вопрос " + std::to_string(index);
    return "результат " + std::to_string(index - content.questions.size());
}

}  // namespace

std::vector<Record> recordsOf(const TestContent &content)
{
    std::vector<Record> records;
    records.reserve(1 + content.questions.size() + content.results.size());
    records.push_back(content.header);
    records.insert(records.end(), content.questions.begin(), content.questions.end());
    records.insert(records.end(), content.results.begin(), content.results.end());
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
    for (char32_t c : text.toUcs4()) {
        if (!representable(c))
            return c;
    }
    return 0;
}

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
    int last = 4;
    while (last > 1 && result.answer(last).empty())
        --last;
    std::string text = result.answer(1);
    for (int k = 2; k <= last; ++k)
        text += " " + result.answer(k);
    return text;
}

Record withResultText(Record result, const std::string &utf8)
{
    const std::array<std::string, 4> pieces = tsttool::splitResultText(tsttool::toCp1251(utf8));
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
        const tsttool::TestImage image = tsttool::decodeImage(bytes);
        test.content = contentOf(image);
        // What the editor cannot keep: the damaged records, the bytes of a last record the
        // file cuts short, bytes the player never reads.
        const mentrix::TestLayout layout = tsttool::layoutOf(image);
        if (image.records.empty())
            test.damage.push_back("файл пуст; сохранённый после правки, он будет начинаться с записи заголовка");
        // The first findings are listed and the rest counted, so that a file damaged
        // throughout opens as fast as any other.
        std::size_t unlisted = 0;
        for (const tsttool::ImageRecord &entry : image.records) {
            if (test.damage.size() >= kDamageListed) {
                if (entry.damaged())
                    test.damaged = true;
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
        const std::size_t end = std::min(bytes.find('\n', begin), bytes.size());
        const std::size_t first = bytes.find_first_not_of(" \t\xEF\xBB\xBF", begin);
        if (first < end && bytes[first] == '#')
            return true;
        begin = end + 1;
    }
    return false;
}

bool serialise(const TestContent &content, FileKind kind, std::string &bytes, std::string *problem)
{
    const std::vector<Record> records = recordsOf(content);
    // The author knows questions and results, not record numbers: the budget is named so.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (const std::size_t used = textBytes(records[i]); used > kRecordTextBudget) {
            if (problem)
                *problem = recordName(content, i) + ": " + budgetProblem(used);
            return false;
        }
    }
    std::optional<std::string> encoded = mentrix::encodeTestFile(records, problem);
    if (!encoded)
        return false;
    bytes = std::move(*encoded);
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
    if (!writer.finish(problem))
        return false;
    if (notice)
        *notice = writer.notice();
    return true;
}

bool writeTestFileSafely(const std::string &path, std::string_view bytes, std::string *problem, std::string *notice)
{
    struct stat st {};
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
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            if (char *target = ::realpath(path.c_str(), nullptr)) {
                const std::string resolved = target;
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
    stamp.modified = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

namespace {

// Each record's places name the record by line and the field by column, so that the
// check's findings come back attached to their fields.
std::vector<tsttool::RecordPlaces> placesOf(std::size_t records)
{
    std::vector<tsttool::RecordPlaces> places(records);
    for (std::size_t i = 0; i < records; ++i) {
        const int line = static_cast<int>(i + 1);
        places[i].block = {line, 1, 0};
        places[i].text = {line, 2, 0};
        for (int a = 0; a < 4; ++a)
            places[i].answers[static_cast<std::size_t>(a)] = {line, 3 + a, 0};
    }
    return places;
}

tsttool::Diagnostics checkRecords(const std::vector<Record> &records, const tsttool::Reach *reach = nullptr)
{
    const std::vector<tsttool::RecordPlaces> places = placesOf(records.size());
    tsttool::CheckOptions options;
    options.reach = reach;
    options.report = false;
    return tsttool::checkTest(imageOf(records), &places, options).diagnostics;
}

// The check without the totals: a damaged record after the last one makes the check leave
// the totals alone, and its own finding is dropped. Everything else it reports is what the
// full check reports, except that the test now seems to have a result record.
// looked: the records whose findings are wanted (by index), every one when null; the others
// are not even copied.
tsttool::Diagnostics checkTexts(const std::vector<Record> &records, const std::vector<bool> *looked = nullptr)
{
    tsttool::TestImage image;
    if (looked) {
        image.records.resize(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            image.records[i].number = static_cast<std::int64_t>(i + 1);
            if ((*looked)[i] || i == 0)  // the header holds the count of questions
                image.records[i].record = records[i];
        }
    } else {
        image = imageOf(records);
    }
    tsttool::ImageRecord stop;
    stop.number = static_cast<std::int64_t>(records.size() + 1);
    stop.damage = mentrix::RecordDamage{};
    image.records.push_back(stop);
    const std::vector<tsttool::RecordPlaces> places = placesOf(image.records.size());
    tsttool::CheckOptions options;
    options.looked = looked;
    options.report = false;
    tsttool::Diagnostics diagnostics = tsttool::checkTest(image, &places, options).diagnostics;
    std::erase_if(diagnostics, [&](const tsttool::Diagnostic &d) { return d.place.line == static_cast<int>(stop.number); });
    return diagnostics;
}

bool sameDiagnostic(const tsttool::Diagnostic &a, const tsttool::Diagnostic &b)
{
    return a.severity == b.severity && a.place.line == b.place.line && a.place.column == b.place.column
           && a.place.record == b.place.record && a.message == b.message;
}

std::vector<Note> notesOf(const TestContent &content, const std::vector<Record> &records, const tsttool::Diagnostics &diagnostics)
{
    auto placed = [&](Note note, std::size_t recordIndex) {
        if (recordIndex == 0) {
            note.part = NotePart::Header;
        } else if (recordIndex <= content.questions.size()) {
            note.part = NotePart::Question;
            note.index = static_cast<int>(recordIndex - 1);
        } else {
            note.part = NotePart::Result;
            note.index = static_cast<int>(recordIndex - 1 - content.questions.size());
        }
        return note;
    };

    std::vector<Note> notes;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t bytes = textBytes(records[i]);
        if (bytes > kRecordTextBudget) {
            Note note;
            note.severity = NoteSeverity::Error;
            note.field = NoteField::Text;
            note.message = recordName(content, i) + ": " + budgetProblem(bytes);
            notes.push_back(placed(std::move(note), i));
        }
    }
    for (const tsttool::Diagnostic &d : diagnostics) {
        Note note;
        note.severity = d.severity == tsttool::Severity::Error ? NoteSeverity::Error : NoteSeverity::Warning;
        note.message = d.message;
        if (d.place.line < 1) {
            notes.push_back(std::move(note));
            continue;
        }
        if (d.place.column == 2) {
            note.field = NoteField::Text;
        } else if (d.place.column >= 3) {
            note.field = NoteField::Answer;
            note.answer = d.place.column - 2;
        }
        notes.push_back(placed(std::move(note), static_cast<std::size_t>(d.place.line - 1)));
    }
    return notes;
}

// What the totals depend on: the number of questions announced and present, what each
// question shows and scores, and the range of each result.
std::vector<int> totalsSignature(const TestContent &content)
{
    std::vector<int> signature{content.header.count, static_cast<int>(content.questions.size()),
                               static_cast<int>(content.results.size())};
    signature.reserve(3 + content.questions.size() * 5 + content.results.size() * 2);
    for (const Record &q : content.questions) {
        signature.push_back(q.count);
        signature.insert(signature.end(), q.scores.begin(), q.scores.end());
    }
    for (const Record &r : content.results)
        signature.insert(signature.end(), {r.scores[0], r.scores[1]});
    return signature;
}

}  // namespace

std::vector<Note> diagnose(const TestContent &content)
{
    const std::vector<Record> records = recordsOf(content);
    return notesOf(content, records, checkRecords(records));
}

namespace {
// The picture of the totals, from the test's reachable totals.
TotalsPicture pictureOf(const TestContent &content, const tsttool::Reach &reach);
}  // namespace

struct IncrementalCheck::Cache {
    // The reachable totals, worked out once for an edit and shared by the findings and the
    // picture; a changed question goes on from the questions before it.
    tsttool::ReachByQuestion reach;
    const tsttool::Reach &reachOf(const std::vector<Record> &records)
    {
        try {
            return reach.update(tsttool::askedOf(imageOf(records)));
        } catch (const tsttool::ReachByQuestion::Stopped &) {
            throw IncrementalCheck::Stopped{};
        }
    }
    std::optional<std::vector<int>> signature;
    tsttool::Diagnostics totalsFindings;  // what the full check adds to the check of the texts
    std::vector<Record> records;          // as last checked
    std::vector<tsttool::Diagnostics> textFindings;  // the check of the texts, record by record
    std::optional<std::vector<int>> pictureSignature;
    TotalsPicture picture;
};

namespace {

std::vector<tsttool::Diagnostics> byRecord(const tsttool::Diagnostics &diagnostics, std::size_t records)
{
    std::vector<tsttool::Diagnostics> grouped(records);
    for (const tsttool::Diagnostic &d : diagnostics) {
        // The text check places every finding on a record.
        const auto index = static_cast<std::size_t>(std::max(d.place.line, 1) - 1);
        if (index < records)
            grouped[index].push_back(d);
    }
    return grouped;
}

// Changed records beyond this many are checked all at once.
constexpr std::size_t kFewChanges = 8;

// The totals' findings: the full check's, less those of the texts alone.
tsttool::Diagnostics withoutTexts(tsttool::Diagnostics full, const tsttool::Diagnostics &texts)
{
    for (const tsttool::Diagnostic &d : texts) {
        const auto same = std::find_if(full.begin(), full.end(), [&](const tsttool::Diagnostic &e) { return sameDiagnostic(d, e); });
        if (same != full.end())
            full.erase(same);
    }
    return full;
}

// The records with every one that did not change replaced by a stand-in: a record the check
// finds nothing to say about and reads quickly, a one-letter question with two one-letter
// answers, or a one-letter result of one total.
std::vector<Record> withStandIns(std::vector<Record> records, const std::vector<std::size_t> &changed, std::size_t firstResult)
{
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (std::find(changed.begin(), changed.end(), i) != changed.end())
            continue;
        Record standIn;
        if (i < firstResult) {
            standIn.text = "?";
            standIn.setAnswer(1, "?");
            standIn.setAnswer(2, "?");
            standIn.count = 2;
        } else {
            standIn.setAnswer(1, "?");
            standIn.setScore(2, 1);
        }
        records[i] = std::move(standIn);
    }
    return records;
}

}  // namespace

IncrementalCheck::IncrementalCheck() : cache_(std::make_unique<Cache>()) {}
IncrementalCheck::~IncrementalCheck() = default;

void IncrementalCheck::setStop(const std::atomic<bool> *stop)
{
    stop_ = stop;
    cache_->reach.setStop(stop);
}

void IncrementalCheck::forget()
{
    cache_ = std::make_unique<Cache>();
    cache_->reach.setStop(stop_);
}

std::vector<Note> IncrementalCheck::diagnose(const TestContent &content)
{
    Cache &c = *cache_;
    const std::vector<Record> records = recordsOf(content);
    // A header that announces another number of questions than there are, or none, makes
    // the player take other records for questions; such tests are checked whole each time.
    const bool usual = !content.questions.empty() && content.header.count == static_cast<int>(content.questions.size());
    std::vector<int> signature = totalsSignature(content);
    if (!usual || c.signature != signature) {
        const tsttool::Diagnostics full = checkRecords(records, &c.reachOf(records));
        c.signature.reset();
        if (usual) {
            const tsttool::Diagnostics texts = checkTexts(records);
            c.totalsFindings = withoutTexts(full, texts);
            c.textFindings = byRecord(texts, records.size());
            c.records = records;
            c.signature = std::move(signature);
        }
        ++totalsRuns_;
        return notesOf(content, records, full);
    }

    // The findings about texts belong each to its record and depend on nothing else: only
    // the records that changed are checked again, among stand-ins for the others.
    std::vector<std::size_t> changed{0};  // the header's findings count the questions and results
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (!(records[i] == c.records[i]))
            changed.push_back(i);
    }
    if (changed.size() > kFewChanges) {
        c.textFindings = byRecord(checkTexts(records), records.size());
    } else {
        // Only the changed records are looked at; each keeps its number, so its findings
        // name it as the full check does.
        std::vector<bool> looked(records.size(), false);
        for (std::size_t i : changed)
            looked[i] = true;
        std::vector<tsttool::Diagnostics> fresh = byRecord(checkTexts(records, &looked), records.size());
        for (std::size_t i : changed)
            c.textFindings[i] = std::move(fresh[i]);
    }
    c.records = records;

    tsttool::Diagnostics diagnostics;
    for (const tsttool::Diagnostics &group : c.textFindings)
        diagnostics.insert(diagnostics.end(), group.begin(), group.end());
    diagnostics.insert(diagnostics.end(), c.totalsFindings.begin(), c.totalsFindings.end());
    return notesOf(content, records, diagnostics);
}

const TotalsPicture &IncrementalCheck::totals(const TestContent &content)
{
    std::vector<int> signature = totalsSignature(content);
    if (cache_->pictureSignature != signature) {
        cache_->picture = pictureOf(content, cache_->reachOf(recordsOf(content)));
        cache_->pictureSignature = std::move(signature);
    }
    return cache_->picture;
}

TotalsPicture pictureTotals(const TestContent &content)
{
    const std::unique_ptr<tsttool::Reach> reach = tsttool::reachOfTest(imageOf(recordsOf(content)));
    return pictureOf(content, *reach);
}

namespace {

TotalsPicture pictureOf(const TestContent &content, const tsttool::Reach &reach)
{
    const std::vector<Record> records = recordsOf(content);
    const mentrix::TestLayout layout = mentrix::layoutFor(static_cast<std::int16_t>(content.header.count), static_cast<std::int64_t>(records.size()));
    const tsttool::TotalSet &possible = reach.possible;

    TotalsPicture picture;
    picture.saturates = reach.saturates;
    std::size_t first = 0, last = tsttool::kTotals - 1;
    while (first < tsttool::kTotals && !possible[first])
        ++first;
    while (last > first && !possible[last])
        --last;
    if (first == tsttool::kTotals)
        first = last = tsttool::slot(0);
    picture.lowest = tsttool::totalAt(first);
    picture.highest = tsttool::totalAt(last);

    // The last result whose range holds a total is the one shown for it.
    const std::size_t width = last - first + 1;
    std::vector<int> winner(width, -1), claimants(width, 0);
    for (std::size_t i = static_cast<std::size_t>(layout.firstResult - 1); i < records.size(); ++i) {
        const Record &r = records[i];
        const int from = std::max<int>(r.scores[0], picture.lowest);
        const int to = std::min<int>(r.scores[1] - 1, picture.highest);
        for (int t = from; t <= to; ++t) {
            const auto at = static_cast<std::size_t>(t - picture.lowest);
            winner[at] = static_cast<int>(i + 1 - static_cast<std::size_t>(layout.firstResult));
            ++claimants[at];
        }
    }
    for (std::size_t at = 0; at < width; ++at) {
        const int total = picture.lowest + static_cast<int>(at);
        const bool reachable = possible[first + at];
        const int count = std::min(claimants[at], 2);
        if (!picture.parts.empty()) {
            TotalsPart &back = picture.parts.back();
            if (back.result == winner[at] && std::min(back.claimants, 2) == count && back.reachable == reachable) {
                back.to = total;
                back.claimants = std::max(back.claimants, claimants[at]);
                continue;
            }
        }
        picture.parts.push_back({total, total, winner[at], claimants[at], reachable});
    }
    return picture;
}

}  // namespace

struct QuestionPreview::State {
    QTemporaryDir folder;
    std::unique_ptr<mentrix::Player> player;
};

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

QImage QuestionPreview::render(const std::string &heading, const Record &question, QString *title)
{
    // The player reads its questions from a file: a test of this one question is written
    // for it, and its question window draws the question without being shown.
    if (!state_->folder.isValid())
        return {};
    const std::string path = QDir(state_->folder.path()).filePath(QStringLiteral("preview.tst")).toStdString();
    Record header;
    header.text = heading;
    header.count = 1;
    if (!mentrix::writeTestFile(path, {header, question}))
        return {};
    mentrix::PlayState &state = state_->player->state();
    if (state.chooseFile(path) || state.startTest() != mentrix::PlayState::Start::Started)
        return {};
    mentrix::QuestionWindow *window = state_->player->openQuestionWindow();
    window->beginTest();
    if (title)
        *title = window->windowTitle();
    return window->grab().toImage();
}

}  // namespace editor
