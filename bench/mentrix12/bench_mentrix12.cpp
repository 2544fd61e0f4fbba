// bench_mentrix12: the result search over a test file of 100,000 records, timed against a
// plain sequential read of the same file in the same run. Prints the medians and the ratio.
#include "BenchMedian.h"
#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using bench::median;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRecords = 100000;
constexpr int kRounds = 31;

std::string piece(int seed, std::size_t size)
{
    static const char *const words[] = {"Вы", "умеете", "слушать", "и", "находить", "общий", "язык", "с", "людьми,",
                                        "хотя", "иногда", "торопитесь", "с", "выводами."};
    std::string text;
    for (int i = seed; text.size() < size; ++i) {
        text += words[static_cast<std::size_t>(i) % (sizeof words / sizeof *words)];
        text += ' ';
    }
    return text;
}

// Header, one question, and 99,998 result records with texts of about 700 bytes. Result i
// covers the totals (i mod 1000) to (i mod 1000) + 49.
bool writeBenchFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    std::vector<mentrix::RecordBytes> batch;
    batch.reserve(1000);
    bool ok = true;
    auto flush = [&] {
        const auto *data = reinterpret_cast<const char *>(batch.data());
        const std::size_t size = batch.size() * mentrix::kRecordSize;
        ok = ok && ::write(fd, data, size) == static_cast<ssize_t>(size);
        batch.clear();
    };
    for (int n = 1; n <= kRecords && ok; ++n) {
        mentrix::TstRecord record;
        if (n == 1) {
            record.text = "Проверка скорости";
            record.count = 1;
        } else if (n == 2) {
            record.text = "Единственный вопрос?";
            record.count = 2;
            record.answers[0] = "Да";
            record.answers[1] = "Нет";
        } else {
            // Cyrillic letters take two bytes in UTF-8 and one in the file.
            record.answers[0] = piece(n, 300);
            record.answers[1] = piece(n + 1, 300);
            record.answers[2] = piece(n + 2, 300);
            record.answers[3] = piece(n + 3, 200);
            record.scores[0] = static_cast<std::int16_t>(n % 1000);
            record.scores[1] = static_cast<std::int16_t>(n % 1000 + 50);
        }
        const mentrix::EncodedRecord encoded = mentrix::encodeRecord(record);
        if (encoded.problem != mentrix::EncodeProblem::None) {
            std::fprintf(stderr, "bench_mentrix12: record %d: %s\n", n, encoded.message().c_str());
            ok = false;
            break;
        }
        batch.push_back(encoded.bytes);
        if (batch.size() == batch.capacity())
            flush();
    }
    if (ok && !batch.empty())
        flush();
    return ::close(fd) == 0 && ok;
}

// The baseline: the file read from start to end in 64 KiB blocks, nothing decoded.
double plainRead(const std::string &path, long long &bytes)
{
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        std::exit(1);
    static char buffer[65536];
    bytes = 0;
    volatile char sink = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        sink = buffer[got - 1];
        bytes += got;
    }
    (void)sink;
    ::close(fd);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double search(const std::string &path, int total, mentrix::SearchResult &result)
{
    const auto start = Clock::now();
    mentrix::Outcome<mentrix::TstFile> file = mentrix::TstFile::open(path);
    if (!file) {
        std::fprintf(stderr, "bench_mentrix12: %s\n", file.error().message().c_str());
        std::exit(1);
    }
    mentrix::Outcome<mentrix::SearchResult> found = file->searchResults(3, total);
    if (!found) {
        std::fprintf(stderr, "bench_mentrix12: %s\n", found.error().message().c_str());
        std::exit(1);
    }
    result = *found;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main()
{
    const char *tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_mentrix12_" + std::to_string(::getpid()) + ".tst";
    if (!writeBenchFile(path)) {
        std::fprintf(stderr, "bench_mentrix12: cannot write %s\n", path.c_str());
        return 1;
    }
    long long bytes = 0;
    plainRead(path, bytes);  // the page cache holds the file for both from here on
    std::printf("file: %d records, %lld bytes\n", kRecords, bytes);

    struct Case {
        const char *name;
        int total;
    };
    // 525 lies in 50 of every 1000 ranges; -1 in none; the search cost hardly depends on it.
    const Case cases[] = {{"total 525 (5% of the records apply)", 525}, {"total -1 (no record applies)", -1}};
    for (const Case &c : cases) {
        std::vector<double> reads, searches, ratios;
        mentrix::SearchResult result;
        for (int round = 0; round < kRounds; ++round) {
            // Alternate which goes first; the ratio is taken within the round.
            const double read = round % 2 ? plainRead(path, bytes) : 0;
            const double searched = search(path, c.total, result);
            reads.push_back(round % 2 ? read : plainRead(path, bytes));
            searches.push_back(searched);
            ratios.push_back(searched / reads.back());
        }
        const double read = median(reads), searched = median(searches);
        std::printf("%s: found %s (record %lld of %lld visited)\n", c.name, result.found ? "yes" : "no",
                    static_cast<long long>(result.record), static_cast<long long>(result.visited));
        std::printf("  plain sequential read: %8.2f ms (median of %d)\n", read, kRounds);
        std::printf("  result search:         %8.2f ms (median of %d)\n", searched, kRounds);
        std::printf("  ratio: %.2fx, the median of the per-round ratios (aim: at most 1.2x)\n", median(ratios));
    }
    ::unlink(path.c_str());
    return 0;
}
