// The editor's check: the whole check of a test as notes on its fields, the check again
// after an edit of only what changed, with the totals by question kept from one edit to the
// next, and the picture of the totals that the strip draws.
#include "editor/EditorCore.h"
#include "editor/EditorCoreDetail.h"

#include "authoring/Check.h"
#include "authoring/Image.h"
#include "authoring/Text.h"
#include "authoring/Totals.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace editor {

using detail::budgetProblem;
using detail::imageOf;
using detail::recordAt;
using detail::recordName;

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

tsttool::Diagnostics checkImage(const tsttool::TestImage &image, const tsttool::Reach *reach = nullptr)
{
    const std::vector<tsttool::RecordPlaces> places = placesOf(image.records.size());
    tsttool::CheckOptions options;
    options.reach = reach;
    options.report = false;
    return tsttool::checkTest(image, &places, options).diagnostics;
}

// The check without the totals: a damaged record after the last one makes the check leave
// the totals alone, and its own finding is dropped. Everything else it reports is what the
// full check reports, except that the test now seems to have a result record.
// looked: the records whose findings are wanted (by index), every one when null; the others
// are empty stand-ins in the image.
// The image is given back as it came (the stand-in for the damage is added and taken off).
tsttool::Diagnostics checkImageTexts(tsttool::TestImage &image, const std::vector<bool> *looked)
{
    tsttool::ImageRecord stop;
    stop.number = static_cast<std::int64_t>(image.records.size() + 1);
    stop.damage = mentrix::RecordDamage{};
    image.records.push_back(stop);
    const std::vector<tsttool::RecordPlaces> places = placesOf(image.records.size());
    tsttool::CheckOptions options;
    options.looked = looked;
    options.report = false;
    tsttool::Diagnostics diagnostics = tsttool::checkTest(image, &places, options).diagnostics;
    image.records.pop_back();
    std::erase_if(diagnostics, [&](const tsttool::Diagnostic &d) { return d.place.line == static_cast<int>(stop.number); });
    return diagnostics;
}

// The same for the records of the content that looked names (the header among them, which
// holds the count of questions), by their places in the file.
tsttool::Diagnostics checkTexts(const TestContent &content, const std::vector<bool> &looked)
{
    tsttool::TestImage image;
    image.records.resize(looked.size());
    for (std::size_t i = 0; i < looked.size(); ++i) {
        image.records[i].number = static_cast<std::int64_t>(i + 1);
        if (looked[i])
            image.records[i].record = recordAt(content, i);
    }
    return checkImageTexts(image, &looked);
}

// The records whose texts outgrow their budget, with the bytes they take, by index in file order.
using OverBudget = std::vector<std::pair<std::size_t, std::size_t>>;

std::vector<Note> notesOf(const TestContent &content, const OverBudget &over, const tsttool::Diagnostics &diagnostics)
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
    notes.reserve(over.size() + diagnostics.size());
    for (const auto &[i, bytes] : over) {
        Note note;
        note.severity = NoteSeverity::Error;
        note.field = NoteField::Text;
        note.message = recordName(content, i) + ": " + budgetProblem(bytes);
        notes.push_back(placed(std::move(note), i));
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

// The bytes of each record's texts, by index in file order.
std::vector<std::size_t> bytesOf(const tsttool::TestImage &image)
{
    std::vector<std::size_t> bytes;
    bytes.reserve(image.records.size());
    for (const tsttool::ImageRecord &r : image.records)
        bytes.push_back(textBytes(r.record));
    return bytes;
}

// The records the player asks as questions, and one record more when more follow: the image
// the reachable totals are worked out from, however many results there are.
tsttool::TestImage askedImage(const TestContent &content)
{
    std::vector<Record> asked;
    asked.reserve(1 + content.questions.size());
    asked.push_back(content.header);
    asked.insert(asked.end(), content.questions.begin(), content.questions.end());
    const std::size_t more = content.header.count > 0 ? static_cast<std::size_t>(content.header.count) : 0;
    for (std::size_t r = 0; r < content.results.size() && content.questions.size() + r < more; ++r)
        asked.push_back(content.results[r]);
    // The results that follow do not change the totals; one stands for them in the layout.
    if (asked.size() < content.recordCount())
        asked.push_back(Record{});
    return imageOf(asked);
}

OverBudget overBudget(const std::vector<std::size_t> &bytes)
{
    OverBudget over;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] > kRecordTextBudget)
            over.emplace_back(i, bytes[i]);
    }
    return over;
}

// The records (by index in file order) that differ between two states of a test of the same
// numbers of questions and results, at most limit of them; false when there are more. Slices
// the two states share are not looked into.
bool changedRecords(const TestContent &now, const TestContent &before, std::size_t limit, std::vector<std::size_t> &changed)
{
    const auto record = [&](std::size_t i) { changed.push_back(i); return changed.size() <= limit; };
    if (!(now.header == before.header) && !record(0))
        return false;
    return now.questions.forEachDifference(before.questions, [&](std::size_t i) { return record(1 + i); })
           && now.results.forEachDifference(before.results, [&](std::size_t i) { return record(1 + now.questions.size() + i); });
}

}  // namespace

std::uint64_t findingKey(const Note &note)
{
    return (std::uint64_t(note.part) << 40) | (std::uint64_t(std::uint32_t(note.index)) << 8) | (std::uint64_t(note.field) << 4)
           | (std::uint64_t(note.answer & 7) << 1) | (note.severity == NoteSeverity::Error ? 1u : 0u);
}

std::vector<std::uint64_t> findingKeys(const std::vector<Note> &notes)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(notes.size());
    for (const Note &note : notes)
        keys.push_back(findingKey(note));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<Note> diagnose(const TestContent &content)
{
    const tsttool::TestImage image = imageOf(content);
    return notesOf(content, overBudget(bytesOf(image)), checkImage(image));
}

namespace {
// The picture of the totals, from the test's reachable totals.
TotalsPicture pictureOf(const TestContent &content, const tsttool::Reach &reach);
}  // namespace

struct IncrementalCheck::Cache {
    // The reachable totals, worked out once for an edit and shared by the findings and the
    // picture; a changed question goes on from the questions before it.
    tsttool::ReachByQuestion reach;
    const tsttool::Reach &reachOf(const tsttool::TestImage &image)
    {
        try {
            return reach.update(tsttool::askedOf(image));
        } catch (const tsttool::ReachByQuestion::Stopped &) {
            throw IncrementalCheck::Stopped{};
        }
    }
    std::optional<std::vector<int>> signature;
    tsttool::Diagnostics totalsFindings;  // what the full check adds to the check of the texts
    std::optional<TestContent> content;   // as last checked (sharing its records)
    std::vector<tsttool::Diagnostics> textFindings;  // the check of the texts, record by record
    std::vector<std::size_t> bytes;       // the bytes of each record's texts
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

bool sameDiagnostic(const tsttool::Diagnostic &a, const tsttool::Diagnostic &b)
{
    return a.severity == b.severity && a.place.line == b.place.line && a.place.column == b.place.column
           && a.place.record == b.place.record && a.message == b.message;
}

// The totals' findings: the full check's, less those of the texts alone (each finding of the
// texts takes away one equal finding of the full check). The check of the texts finds them in
// the order the full check does, so one walk along both mostly does; where it does not, each
// finding is looked up by what it says.
tsttool::Diagnostics withoutTexts(tsttool::Diagnostics full, const tsttool::Diagnostics &texts)
{
    std::vector<bool> matched(full.size(), false);
    std::size_t t = 0;
    for (std::size_t i = 0; i < full.size() && t < texts.size(); ++i) {
        if (sameDiagnostic(full[i], texts[t])) {
            matched[i] = true;
            ++t;
        }
    }
    if (t < texts.size()) {
        const auto keyOf = [](const tsttool::Diagnostic &d) {
            return std::to_string(static_cast<int>(d.severity)) + ':' + std::to_string(d.place.line) + ':'
                   + std::to_string(d.place.column) + ':' + std::to_string(d.place.record) + ':' + d.message;
        };
        std::unordered_map<std::string, int> taken;
        taken.reserve(texts.size());
        for (const tsttool::Diagnostic &d : texts)
            ++taken[keyOf(d)];
        for (std::size_t i = 0; i < full.size(); ++i) {
            const auto found = taken.find(keyOf(full[i]));
            matched[i] = found != taken.end() && found->second > 0;
            if (matched[i])
                --found->second;
        }
    }
    tsttool::Diagnostics kept;
    kept.reserve(full.size() - std::min(full.size(), texts.size()));
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (!matched[i])
            kept.push_back(std::move(full[i]));
    }
    return kept;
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
    // A header that announces another number of questions than there are, or none, makes
    // the player take other records for questions; such tests are checked whole each time.
    const bool usual = !content.questions.empty() && content.header.count == static_cast<int>(content.questions.size());
    std::vector<int> signature = totalsSignature(content);
    if (!usual || c.signature != signature || !c.content) {
        tsttool::TestImage image = imageOf(content);
        tsttool::Diagnostics full = checkImage(image, &c.reachOf(image));
        c.signature.reset();
        c.content.reset();
        std::vector<std::size_t> bytes = bytesOf(image);
        std::vector<Note> notes = notesOf(content, overBudget(bytes), full);
        if (usual) {
            const tsttool::Diagnostics texts = checkImageTexts(image, nullptr);
            c.totalsFindings = withoutTexts(std::move(full), texts);
            c.textFindings = byRecord(texts, image.records.size());
            c.content = content;
            c.bytes = std::move(bytes);
            c.signature = std::move(signature);
        }
        ++totalsRuns_;
        return notes;
    }

    // The findings about texts belong each to its record and depend on nothing else: only
    // the records that changed are checked again, among stand-ins for the others. The same
    // signature means the same numbers of questions and results.
    std::vector<std::size_t> changed;
    if (!changedRecords(content, *c.content, kFewChanges, changed)) {
        tsttool::TestImage image = imageOf(content);
        c.textFindings = byRecord(checkImageTexts(image, nullptr), image.records.size());
        c.bytes = bytesOf(image);
    } else if (!changed.empty()) {
        // Only the changed records are looked at, and the header, whose findings count the
        // questions and results; each keeps its number, so its findings name it as the full
        // check does.
        const std::size_t count = content.recordCount();
        std::vector<bool> looked(count, false);
        looked[0] = true;
        for (std::size_t i : changed)
            looked[i] = true;
        std::vector<tsttool::Diagnostics> fresh = byRecord(checkTexts(content, looked), count);
        for (std::size_t i : changed)
            c.bytes[i] = textBytes(recordAt(content, i));
        for (std::size_t i = 0; i < count; ++i) {
            if (looked[i])
                c.textFindings[i] = std::move(fresh[i]);
        }
    }
    c.content = content;

    tsttool::Diagnostics diagnostics;
    for (const tsttool::Diagnostics &group : c.textFindings)
        diagnostics.insert(diagnostics.end(), group.begin(), group.end());
    diagnostics.insert(diagnostics.end(), c.totalsFindings.begin(), c.totalsFindings.end());
    return notesOf(content, overBudget(c.bytes), diagnostics);
}

const TotalsPicture &IncrementalCheck::totals(const TestContent &content)
{
    std::vector<int> signature = totalsSignature(content);
    if (cache_->pictureSignature != signature) {
        cache_->picture = pictureOf(content, cache_->reachOf(askedImage(content)));
        cache_->pictureSignature = std::move(signature);
    }
    return cache_->picture;
}

TotalsSpan spanOfTotals(const TestContent &content)
{
    const std::unique_ptr<tsttool::Reach> reach = tsttool::reachOfTest(askedImage(content));
    const TotalsPicture picture = pictureOf(TestContent{content.header, {}, {}}, *reach);
    return {picture.lowest, picture.highest};
}

TotalsPicture pictureTotals(const TestContent &content)
{
    const std::unique_ptr<tsttool::Reach> reach = tsttool::reachOfTest(imageOf(content));
    return pictureOf(content, *reach);
}

namespace {

TotalsPicture pictureOf(const TestContent &content, const tsttool::Reach &reach)
{
    const std::size_t records = content.recordCount();
    const mentrix::TestLayout layout = mentrix::layoutFor(static_cast<std::int16_t>(content.header.count), static_cast<std::int64_t>(records));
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
    for (std::size_t i = static_cast<std::size_t>(layout.firstResult - 1); i < records; ++i) {
        const Record &r = recordAt(content, i);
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

}  // namespace editor
