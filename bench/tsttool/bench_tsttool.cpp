// Peak resident memory of tsttool's records, check and dump on test files of 10,000, 100,000
// and 1,000,000 records, against the same command on the smallest file in the same run: the
// readers go record by record, so the figure should not grow with the file. The files are
// built by tsttool itself from a generated source (a heading, 10 questions, the rest results),
// so the bench uses nothing but the program's command line. Each figure is the median of a
// few runs, read from wait4's rusage; a run's output goes to /dev/null.
#include "BenchMedian.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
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
};

// Runs tsttool with arguments, its output and errors to /dev/null.
Outcome run(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    std::string program = TSTTOOL_PATH;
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
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) == pid) {
            outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            outcome.peakKiB = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return outcome;
}

// A source of a test with `records` records: header, questions, then results.
void writeSource(const std::filesystem::path &path, long records)
{
    std::ofstream out(path, std::ios::binary);
    out << "Тест: Проверка памяти\n\n";
    for (int q = 1; q <= kQuestions; ++q)
        out << "Вопрос: Вопрос номер " << q << "?\n  0: Нет\n  1: Да\n\n";
    for (long r = 0; r < records - 1 - kQuestions; ++r) {
        const long total = r % (kQuestions + 1);
        out << "Результат от " << total << " до " << total << ":\n  Итог " << r << ".\n\n";
    }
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
        const std::filesystem::path source = folder / ("t" + std::to_string(size) + ".tsts");
        const std::filesystem::path file = folder / ("t" + std::to_string(size) + ".tst");
        writeSource(source, size);
        const Outcome built = run({"build", source.string(), "-o", file.string()});
        // Overlapping results are warnings (exit 1); only an error spoils the file.
        if (built.status != 0 && built.status != 1) {
            std::fprintf(stderr, "bench_tsttool: building a test of %ld records failed (status %d)\n", size,
                         built.status);
            std::filesystem::remove_all(folder);
            return 1;
        }
        std::filesystem::remove(source);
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
    std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
