// bench_startup: how long quizora and mentrix12 take from process start until their first
// window is mapped, and how much memory they hold at their peak, each against a bare Qt
// Widgets program that maps one window of the same size.
//
// Everything runs under a private Xvfb started here. An X client of our own selects
// SubstructureNotify on the root window; the clock runs from just before fork() until the
// MapNotify of the program's top-level window arrives. The program is then left until it has
// gone idle (its first paint done), stopped with SIGTERM, and its peak resident set is read
// from wait4's rusage. The four programs run interleaved, round after round, and the figure
// for each pair is the median of the per-round ratios, so that a quieter or busier moment of
// the machine falls on both sides of a ratio.
//
// Usage: bench_startup [ROUNDS]   (default 40, after two warm-up rounds)
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kSettleLimit = std::chrono::seconds(3);
constexpr auto kServerTimeout = std::chrono::seconds(15);

struct Program {
    std::string label;
    std::string path;
    std::vector<std::string> arguments;
};

struct Sample {
    double mapMs = 0;
    long peakKiB = 0;
    int width = 0, height = 0;
};

std::string FindOnPath(const char *name)
{
    const char *path = std::getenv("PATH");
    std::string all = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= all.size()) {
        const std::size_t end = std::min(all.find(':', start), all.size());
        std::string candidate = all.substr(start, end - start);
        if (!candidate.empty()) {
            candidate += '/';
            candidate += name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

std::vector<char *> CStrings(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Waits for a child to end, at most `limit`; kills it when it does not.
bool Reap(pid_t pid, std::chrono::milliseconds limit, int &status, rusage &usage)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const pid_t got = ::wait4(pid, &status, WNOHANG, &usage);
        if (got == pid)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The CPU time (in clock ticks) of every thread of a process, and whether all of them sleep.
struct Activity {
    long long ticks = 0;
    bool sleeping = true;
    bool alive = false;
};

Activity ReadActivity(pid_t pid)
{
    Activity activity;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = ::opendir(tasks.c_str());
    if (!dir)
        return activity;
    while (dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string statPath = tasks + '/' + entry->d_name + "/stat";
        FILE *file = std::fopen(statPath.c_str(), "r");
        if (!file)
            continue;
        char line[1024] = {};
        const std::size_t got = std::fread(line, 1, sizeof line - 1, file);
        std::fclose(file);
        line[got] = 0;
        // The command name may hold spaces and parentheses: the fields start after the last ')'.
        const char *fields = std::strrchr(line, ')');
        if (!fields)
            continue;
        char state = '?';
        unsigned long long utime = 0, stime = 0;
        if (std::sscanf(fields + 1, " %c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &state, &utime, &stime) != 3)
            continue;
        activity.alive = true;
        activity.ticks += static_cast<long long>(utime + stime);
        if (state != 'S' && state != 'I')
            activity.sleeping = false;
    }
    ::closedir(dir);
    return activity;
}

// Lets a program finish what follows its window's mapping (the first paint): returns once
// every thread has slept through several polls without using CPU, or after a bound.
void WaitUntilIdle(pid_t pid)
{
    const auto deadline = Clock::now() + kSettleLimit;
    long long last = -1;
    int quiet = 0;
    while (Clock::now() < deadline && quiet < 6) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Activity now = ReadActivity(pid);
        if (!now.alive)
            return;
        quiet = (now.sleeping && now.ticks == last) ? quiet + 1 : 0;
        last = now.ticks;
    }
}

class XServer {
public:
    ~XServer()
    {
        if (connection_)
            xcb_disconnect(connection_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            rusage usage{};
            Reap(pid_, std::chrono::milliseconds(5000), status, usage);
        }
    }

    // Starts Xvfb on a free display; an empty string on success, else why it failed.
    std::string Start(const std::string &xvfb, const std::string &logPath)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return std::string("pipe: ") + std::strerror(errno);
        pid_ = ::fork();
        if (pid_ < 0)
            return std::string("fork: ") + std::strerror(errno);
        if (pid_ == 0) {
            ::close(fds[0]);
            const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log >= 0) {
                ::dup2(log, STDOUT_FILENO);
                ::dup2(log, STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    "-noreset", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        const auto deadline = Clock::now() + kServerTimeout;
        while (Clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            const int ready = ::poll(&p, 1, 100);
            if (ready < 0 && errno != EINTR)
                break;
            if (ready > 0) {
                char c = 0;
                const ssize_t got = ::read(fds[0], &c, 1);
                if (got <= 0 || c == '\n')
                    break;
                number += c;
            }
        }
        ::close(fds[0]);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            return "Xvfb did not report a display within " + std::to_string(kServerTimeout.count()) + " s (log: " + logPath + ")";
        display_ = ":" + number;
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (!connection_ || xcb_connection_has_error(connection_))
            return "cannot connect to Xvfb on " + display_;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        if (xcb_generic_error_t *error = xcb_request_check(connection_, cookie)) {
            std::free(error);
            return "cannot select SubstructureNotify on the root window of " + display_;
        }
        return {};
    }

    const std::string &Display() const { return display_; }

    void Drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // The next MapNotify of a top-level window that a window manager would manage (not an
    // override-redirect popup), or none when `until` passes or `child` has ended.
    std::optional<xcb_window_t> WaitForMap(Clock::time_point until, pid_t child)
    {
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const xcb_window_t window = map->window;
                const bool managed = mapped && !map->override_redirect;
                std::free(event);
                if (managed)
                    return window;
            }
            if (xcb_connection_has_error(connection_) || Clock::now() >= until)
                return std::nullopt;
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child)
                return std::nullopt;  // ended without a window; the caller reaps it
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 20);
        }
    }

    void Geometry(xcb_window_t window, int &width, int &height)
    {
        xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (reply) {
            width = reply->width;
            height = reply->height;
            std::free(reply);
        }
    }

private:
    pid_t pid_ = -1;
    std::string display_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
};

std::vector<std::string> ChildEnvironment(const std::string &display, const std::string &runtimeDir)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        // Settings that would change what either side does at start.
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XDG_RUNTIME_DIR" || name.rfind("QT_", 0) == 0)
            continue;
        environment.push_back(variable);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    return environment;
}

std::optional<Sample> RunOnce(XServer &server, const Program &program, const std::vector<std::string> &environment,
                              const std::string &workDir, const std::string &logPath, std::string &failure)
{
    std::vector<std::string> argv{program.path};
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    std::vector<std::string> env = environment;
    std::vector<char *> cArgv = CStrings(argv);
    std::vector<char *> cEnv = CStrings(env);

    server.Drain();
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        failure = std::string("fork: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
        }
        if (log >= 0)
            ::dup2(log, STDERR_FILENO);
        if (::chdir(workDir.c_str()) != 0)
            ::_exit(126);
        ::execve(cArgv[0], cArgv.data(), cEnv.data());
        ::_exit(127);
    }
    const std::optional<xcb_window_t> window = server.WaitForMap(start + kMapTimeout, pid);
    const auto mapped = Clock::now();

    Sample sample;
    sample.mapMs = Millis(mapped - start).count();
    if (window) {
        server.Geometry(*window, sample.width, sample.height);
        WaitUntilIdle(pid);
        ::kill(pid, SIGTERM);
    } else {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    const bool reaped = Reap(pid, std::chrono::milliseconds(5000), status, usage);
    if (!window) {
        failure = program.label + ": no window was mapped";
        if (reaped && WIFEXITED(status))
            failure += " (the program exited with status " + std::to_string(WEXITSTATUS(status)) + ")";
        failure += "; its messages are in " + logPath;
        return std::nullopt;
    }
    if (!reaped) {
        failure = program.label + ": did not end after SIGTERM";
        return std::nullopt;
    }
    sample.peakKiB = usage.ru_maxrss;
    return sample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string MakeTempDir(const char *what)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_startup_" + what + "_XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void RemoveTree(const std::string &path)
{
    if (DIR *dir = ::opendir(path.c_str())) {
        while (dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string child = path + '/' + name;
            struct stat info{};
            if (::lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                RemoveTree(child);
            else
                ::unlink(child.c_str());
        }
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}

}  // namespace

int main(int argc, char *argv[])
{
    int rounds = 40;
    if (argc > 1) {
        rounds = std::atoi(argv[1]);
        if (rounds < 1 || rounds > 1000) {
            std::fprintf(stderr, "usage: bench_startup [ROUNDS 1..1000]\n");
            return 2;
        }
    }
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
        std::printf("bench_startup: skipped: Xvfb is not installed, and start-up is measured on a private X server\n");
        return 0;
    }
    const std::string scratch = MakeTempDir("run");
    if (scratch.empty()) {
        std::fprintf(stderr, "bench_startup: cannot create a scratch folder\n");
        return 1;
    }
    const std::string runtimeDir = scratch + "/runtime";
    const std::string workDir = scratch + "/work";
    ::mkdir(runtimeDir.c_str(), 0700);
    ::mkdir(workDir.c_str(), 0700);

    int result = 0;
    {
        XServer server;
        const std::string problem = server.Start(xvfb, scratch + "/xvfb.log");
        if (!problem.empty()) {
            std::printf("bench_startup: skipped: %s\n", problem.c_str());
            return 0;  // the scratch folder keeps the log
        }
        const std::vector<std::string> environment = ChildEnvironment(server.Display(), runtimeDir);

        // Each program, then its floor: the bare window has the size the program's first
        // window has on the screen.
        const std::vector<Program> programs = {
            {"quizora", BENCH_QUIZORA, {}},
            {"bare Qt window 778 x 527", BENCH_BARE, {"778", "527"}},
            {"mentrix12", BENCH_MENTRIX12, {}},
            {"bare Qt window 335 x 165", BENCH_BARE, {"335", "165"}},
        };
        const int warmup = 2;
        std::vector<std::vector<Sample>> samples(programs.size());
        std::printf("start-up under a private Xvfb (%s), %d interleaved rounds after %d warm-up rounds\n",
                    server.Display().c_str(), rounds, warmup);
        std::fflush(stdout);
        for (int round = 0; round < warmup + rounds && result == 0; ++round) {
            // Alternate which of a pair goes first.
            const std::vector<std::size_t> order = round % 2 ? std::vector<std::size_t>{1, 0, 3, 2}
                                                             : std::vector<std::size_t>{0, 1, 2, 3};
            for (std::size_t index : order) {
                std::string failure;
                const std::optional<Sample> sample =
                    RunOnce(server, programs[index], environment, workDir, scratch + "/program.log", failure);
                if (!sample) {
                    std::fprintf(stderr, "bench_startup: %s\n", failure.c_str());
                    result = 1;
                    break;
                }
                if (round >= warmup)
                    samples[index].push_back(*sample);
            }
        }
        if (result == 0) {
            for (std::size_t pair = 0; pair < programs.size(); pair += 2) {
                const std::vector<Sample> &program = samples[pair];
                const std::vector<Sample> &bare = samples[pair + 1];
                std::vector<double> programMs, bareMs, programKiB, bareKiB, timeRatios, memoryRatios;
                for (std::size_t i = 0; i < program.size(); ++i) {
                    programMs.push_back(program[i].mapMs);
                    bareMs.push_back(bare[i].mapMs);
                    programKiB.push_back(static_cast<double>(program[i].peakKiB));
                    bareKiB.push_back(static_cast<double>(bare[i].peakKiB));
                    timeRatios.push_back(program[i].mapMs / bare[i].mapMs);
                    memoryRatios.push_back(static_cast<double>(program[i].peakKiB) / static_cast<double>(bare[i].peakKiB));
                }
                std::printf("%s: first window %d x %d mapped after %.1f ms (median), peak resident %.1f MiB\n",
                            programs[pair].label.c_str(), program.back().width, program.back().height, Median(programMs),
                            Median(programKiB) / 1024);
                std::printf("%s: mapped after %.1f ms (median), peak resident %.1f MiB\n",
                            programs[pair + 1].label.c_str(), Median(bareMs), Median(bareKiB) / 1024);
                std::printf("  %s against the bare window, median of %d ratios: start to map %.2fx, peak memory %.2fx"
                            " (aim: at most 1.2x and 1.1x)\n",
                            programs[pair].label.c_str(), rounds, Median(timeRatios), Median(memoryRatios));
            }
        }
    }
    if (result == 0)
        RemoveTree(scratch);
    else
        std::fprintf(stderr, "bench_startup: logs kept in %s\n", scratch.c_str());
    return result;
}
