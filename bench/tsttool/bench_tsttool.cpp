// tsttool at size, each figure a ratio against a baseline measured in the same run:
// - peak resident memory of records, check and dump on test files of 10,000, 100,000 and
//   1,000,000 records, against the same command on the smallest file: the readers go record
//   by record, so the figure should not grow with the file;
// - the time of check of 1,000,000 records and of check of 100,000 text-heavy records (each
//   result some 600 characters) against `cat FILE` of the same file, and of dump of the
//   text-heavy file against `iconv -f CP1251 -t UTF-8` of it (medians of interleaved runs, the
//   files in the page cache);
// - peak memory of build of sources of about 5 MB and 100 MB against `tsttool --version`.
// The files are built by tsttool itself from generated sources (a heading, 10 questions, the
// rest results), so the bench uses nothing but the program's command line; a run's output
// goes to /dev/null. TSTTOOL in the environment names another tsttool to measure.
#include "BenchMedian.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char **environ;

using bench::median;

namespace {

constexpr int kQuestions = 10;
constexpr int kRounds = 3;

struct Outcome {
    int status = -1;
    long peakKiB = 0;
    double seconds = 0;
};

struct Outcome;
Outcome runProgram(std::string program, const std::vector<std::string> &arguments);

std::string tsttoolPath()
{
    const char *other = std::getenv("TSTTOOL");
    return other && *other ? other : TSTTOOL_PATH;
}

// Runs tsttool with arguments, its output and errors to /dev/null.
Outcome run(const std::vector<std::string> &arguments) { return runProgram(tsttoolPath(), arguments); }

// Runs a program found on PATH (or by its path), its output and errors to /dev/null.
Outcome runProgram(std::string program, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string &a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) == pid) {
            outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            outcome.peakKiB = usage.ru_maxrss;
        }
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return outcome;
}

// A source of a test with `records` records: header, questions, then results; with
// textHeavy, each result's text is some 600 characters.
void writeSource(const std::filesystem::path &path, long records, bool textHeavy = false)
{
    std::string heavy;
    while (heavy.size() < 1000)  // 600 characters, most of them two bytes in UTF-8
        heavy += " Итог этого теста говорит о том, что Вы спите хорошо";
    std::ofstream out(path, std::ios::binary);
    out << "Тест: Проверка памяти\n\n";
    for (int q = 1; q <= kQuestions; ++q)
        out << "Вопрос: Вопрос номер " << q << "?\n  0: Нет\n  1: Да\n\n";
    for (long r = 0; r < records - 1 - kQuestions; ++r) {
        const long total = r % (kQuestions + 1);
        out << "Результат от " << total << " до " << total << ":\n  Итог " << r << "." << (textHeavy ? heavy : "")
            << "\n\n";
    }
}

// Builds a test file from a generated source; false when that failed.
bool buildTest(const std::filesystem::path &file, long records, bool textHeavy)
{
    std::filesystem::path source = file;
    source.replace_extension(".tsts");
    writeSource(source, records, textHeavy);
    const Outcome built = run({"build", source.string(), "-o", file.string()});
    std::filesystem::remove(source);
    // Overlapping results are warnings (exit 1); only an error spoils the file.
    if (built.status != 0 && built.status != 1) {
        std::fprintf(stderr, "bench_tsttool: building a test of %ld records failed (status %d)\n", records, built.status);
        return false;
    }
    return true;
}

// The median times of a command and of its floor, run in turns.
std::pair<double, double> sideBySide(const std::vector<std::string> &command, const std::string &floorProgram,
                                     const std::vector<std::string> &floorArguments, int &failures)
{
    std::vector<double> times, floors;
    run(command);  // the file into the page cache
    for (int round = 0; round < kRounds; ++round) {
        const Outcome outcome = run(command);
        if (outcome.status != 0 && outcome.status != 1) {
            std::fprintf(stderr, "bench_tsttool: %s ended with status %d\n", command[0].c_str(), outcome.status);
            ++failures;
        }
        times.push_back(outcome.seconds);
        floors.push_back(runProgram(floorProgram, floorArguments).seconds);
    }
    return {median(times), median(floors)};
}

void printRatio(const char *what, std::uintmax_t bytes, std::pair<double, double> measured, const char *floor, double aim)
{
    std::printf("  %-44s %7.1f MB %8.3f s  %-34s %8.3f s  %6.1fx (aim: at most %.0fx)\n", what, bytes / 1e6,
                measured.first, floor, measured.second, measured.first / measured.second, aim);
}

// check and dump against reading the same bytes.
int speeds(const std::filesystem::path &folder, const std::filesystem::path &million)
{
    int failures = 0;
    const std::filesystem::path heavy = folder / "heavy100000.tst";
    if (!buildTest(heavy, 100'000, true))
        return 1;
    std::printf("tsttool's time against reading the same file, median of %d interleaved runs\n", kRounds);
    printRatio("check, 1,000,000 records", std::filesystem::file_size(million),
               sideBySide({"check", million.string()}, "cat", {million.string()}, failures), "cat FILE", 10);
    printRatio("check, 100,000 text-heavy records", std::filesystem::file_size(heavy),
               sideBySide({"check", heavy.string()}, "cat", {heavy.string()}, failures), "cat FILE", 15);
    printRatio("dump, 100,000 text-heavy records", std::filesystem::file_size(heavy),
               sideBySide({"dump", heavy.string()}, "iconv", {"-f", "CP1251", "-t", "UTF-8", heavy.string()}, failures),
               "iconv -f CP1251 -t UTF-8 FILE", 5);
    std::filesystem::remove(heavy);
    return failures;
}

// build's peak memory on sources of about 5 MB and 100 MB against that of --version.
int buildMemory(const std::filesystem::path &folder, long floorKiB)
{
    int failures = 0;
    std::printf("tsttool build, peak resident memory against tsttool --version (aim: at most 2x)\n");
    for (long records : {95'000L, 1'870'000L}) {
        const std::filesystem::path source = folder / "build.tsts";
        const std::filesystem::path file = folder / "build.tst";
        writeSource(source, records);
        const std::uintmax_t size = std::filesystem::file_size(source);
        std::vector<long> peaks;
        for (int round = 0; round < kRounds; ++round) {
            const Outcome outcome = run({"build", source.string(), "-o", file.string()});
            failures += outcome.status != 0 && outcome.status != 1;
            peaks.push_back(outcome.peakKiB);
        }
        std::printf("  source of %7.1f MB: %8.1f MiB   %6.2fx\n", size / 1e6, median(peaks) / 1024.0,
                    static_cast<double>(median(peaks)) / static_cast<double>(floorKiB));
        std::filesystem::remove(source);
        std::filesystem::remove(file);
    }
    return failures;
}

}  // namespace

int main()
{
    const std::array<long, 3> sizes{10'000, 100'000, 1'000'000};
    const std::array<const char *, 3> commands{"records", "check", "dump"};

    char pattern[] = "/tmp/bench-tsttool-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("bench_tsttool: mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    int failures = 0;

    std::vector<std::filesystem::path> files;
    for (long size : sizes) {
        const std::filesystem::path file = folder / ("t" + std::to_string(size) + ".tst");
        if (!buildTest(file, size, false)) {
            std::filesystem::remove_all(folder);
            return 1;
        }
        files.push_back(file);
    }

    std::vector<long> floor;
    for (int round = 0; round < kRounds; ++round)
        floor.push_back(run({"--version"}).peakKiB);
    std::printf("tsttool peak resident memory, median of %d runs (tsttool --version: %.1f MiB)\n", kRounds,
                median(floor) / 1024.0);
    std::printf("  %-8s %12s %12s %12s   %s\n", "command", "10,000", "100,000", "1,000,000",
                "1,000,000 / 10,000 (aim: at most 1.1x)");
    for (const char *command : commands) {
        std::array<long, 3> peak{};
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::vector<long> runs;
            for (int round = 0; round < kRounds; ++round) {
                const Outcome outcome = run({command, files[i].string()});
                if (outcome.status != 0 && outcome.status != 1) {
                    std::fprintf(stderr, "bench_tsttool: %s of %ld records ended with status %d\n", command,
                                 sizes[i], outcome.status);
                    ++failures;
                }
                runs.push_back(outcome.peakKiB);
            }
            peak[i] = median(runs);
        }
        std::printf("  %-8s %8.1f MiB %8.1f MiB %8.1f MiB   %.2fx\n", command, peak[0] / 1024.0, peak[1] / 1024.0,
                    peak[2] / 1024.0, static_cast<double>(peak[2]) / static_cast<double>(peak[0]));
    }
    failures += speeds(folder, files.back());
    failures += buildMemory(folder, median(floor));
    std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
