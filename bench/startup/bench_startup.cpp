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
//        bench_startup ROUNDS WIDTH HEIGHT PROGRAM [ARGUMENTS...]
// The second form measures any program against a bare window of the given size, which is
// how a change is tried out before it goes into a program.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <system_error>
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
    double paintMs = 0;  // 0 where the server cannot report drawing
    long peakKiB = 0;
    int width = 0, height = 0;
};

std::string findOnPath(const char *name)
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

std::vector<char *> cStrings(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Waits for a child to end, at most `limit`; kills it when it does not.
bool reap(pid_t pid, std::chrono::milliseconds limit, int &status, rusage &usage)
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

Activity readActivity(pid_t pid)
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
void waitUntilIdle(pid_t pid)
{
    const auto deadline = Clock::now() + kSettleLimit;
    long long last = -1;
    int quiet = 0;
    while (Clock::now() < deadline && quiet < 6) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Activity now = readActivity(pid);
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
            reap(pid_, std::chrono::milliseconds(5000), status, usage);
        }
    }

    // Starts Xvfb on a free display; an empty string on success, else why it failed.
    std::string start(const std::string &xvfb, const std::string &logPath)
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
        setUpDamage();
        return {};
    }

    const std::string &display() const { return display_; }

    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    bool canSeePaint() const { return damageOpcode_ != 0; }

    struct Shown {
        xcb_window_t window = 0;
        Clock::time_point mapped, painted;
        bool wasPainted = false;
    };

    // Waits for the MapNotify of a top-level window that a window manager would manage (not
    // an override-redirect popup), then, where the server has DAMAGE, for the first drawing
    // into it: the program's first paint reaching the screen. Every top-level window gets a
    // damage object when it is created, long before it can be drawn into, so no paint is
    // missed. None when `until` passes or `child` ends first.
    std::optional<Shown> waitForWindow(Clock::time_point until, pid_t child)
    {
        const int fd = xcb_get_file_descriptor(connection_);
        std::optional<Shown> shown;
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const auto now = Clock::now();
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY && canSeePaint()) {
                    watchDrawing(reinterpret_cast<xcb_create_notify_event_t *>(event)->window);
                } else if (type == XCB_MAP_NOTIFY && !shown) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (!map->override_redirect)
                        shown = Shown{map->window, now, {}, false};
                } else if (canSeePaint() && type == damageEvent_ && shown) {
                    // DamageNotify: type, level, sequence, then the drawable.
                    uint32_t drawable = 0;
                    std::memcpy(&drawable, reinterpret_cast<const char *>(event) + 4, sizeof drawable);
                    if (drawable == shown->window) {
                        shown->painted = now;
                        shown->wasPainted = true;
                    }
                }
                std::free(event);
                if (shown && (shown->wasPainted || !canSeePaint()))
                    return shown;
            }
            if (xcb_connection_has_error(connection_) || Clock::now() >= until)
                return shown && !canSeePaint() ? shown : std::nullopt;
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child)
                return std::nullopt;  // ended without a window; the caller reaps it
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 20);
        }
    }

    void geometry(xcb_window_t window, int &width, int &height)
    {
        xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (reply) {
            width = reply->width;
            height = reply->height;
            std::free(reply);
        }
    }

private:
    // The DAMAGE extension, spoken directly: libxcb-damage is not needed for two requests.
    void setUpDamage()
    {
        static const char name[] = "DAMAGE";
        xcb_query_extension_reply_t *extension =
            xcb_query_extension_reply(connection_, xcb_query_extension(connection_, sizeof name - 1, name), nullptr);
        if (!extension || !extension->present) {
            std::free(extension);
            return;
        }
        const uint8_t opcode = extension->major_opcode;
        const uint8_t firstEvent = extension->first_event;
        std::free(extension);
        // DamageQueryVersion 1.1; the server refuses other requests before it.
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint32_t clientMajor, clientMinor;
        } query{opcode, 0, 0, 1, 1};
        if (!sendRaw(&query, sizeof query, false))
            return;
        damageOpcode_ = opcode;
        damageEvent_ = firstEvent;  // DamageNotify is the extension's first event
    }

    void watchDrawing(xcb_window_t window)
    {
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint32_t damage, drawable;
            uint8_t level, pad[3];
        } create{damageOpcode_, 1, 0, xcb_generate_id(connection_), window, 3 /* report when non-empty */, {}};
        // A window that is gone again before the request arrives gives an error, which is
        // harmless here: the error is read and dropped with the events.
        sendRaw(&create, sizeof create, true);
        xcb_flush(connection_);
    }

    // Sends one request that carries its own major and minor opcode; a request with a reply
    // is waited for.
    bool sendRaw(void *request, std::size_t size, bool isVoid)
    {
        iovec parts[3]{};
        parts[2].iov_base = request;
        parts[2].iov_len = size;
        xcb_protocol_request_t header{1, nullptr, *static_cast<uint8_t *>(request), static_cast<uint8_t>(isVoid)};
        const unsigned int sequence = xcb_send_request(connection_, 0, parts + 2, &header);
        if (isVoid)
            return sequence != 0;
        xcb_generic_error_t *error = nullptr;
        void *reply = xcb_wait_for_reply(connection_, sequence, &error);
        const bool ok = reply && !error;
        std::free(reply);
        std::free(error);
        return ok;
    }

    uint8_t damageOpcode_ = 0;
    uint8_t damageEvent_ = 0;
    pid_t pid_ = -1;
    std::string display_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
};

std::vector<std::string> childEnvironment(const std::string &display, const std::string &runtimeDir)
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

std::optional<Sample> runOnce(XServer &server, const Program &program, const std::vector<std::string> &environment,
                              const std::string &workDir, const std::string &logPath, std::string &failure)
{
    std::vector<std::string> argv{program.path};
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    std::vector<std::string> env = environment;
    std::vector<char *> cArgv = cStrings(argv);
    std::vector<char *> cEnv = cStrings(env);

    server.drain();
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
    const std::optional<XServer::Shown> window = server.waitForWindow(start + kMapTimeout, pid);

    Sample sample;
    if (window) {
        sample.mapMs = Millis(window->mapped - start).count();
        if (window->wasPainted)
            sample.paintMs = Millis(window->painted - start).count();
        server.geometry(window->window, sample.width, sample.height);
        waitUntilIdle(pid);
        ::kill(pid, SIGTERM);
    } else {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    const bool reaped = reap(pid, std::chrono::milliseconds(5000), status, usage);
    if (!window) {
        failure = program.label + ": no window was mapped and painted";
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string makeTempDir(const char *what)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_startup_" + what + "_XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void removeTree(const std::string &path)
{
    std::error_code ec;  // what cannot be removed is left behind
    std::filesystem::remove_all(path, ec);
}

}  // namespace

int main(int argc, char *argv[])
{
    int rounds = 40;
    // Each program and its floors: a bare window of the size of the program's first window,
    // and the same with one line of text, which is what any window with text costs Qt (the
    // font configuration read, one face loaded, its glyphs drawn).
    std::vector<Program> programs = {
        {"quizora", BENCH_QUIZORA, {}},
        {"bare window 778 x 527", BENCH_BARE, {"778", "527"}},
        {"bare window 778 x 527 with a label", BENCH_BARE, {"778", "527", "Выбор теста"}},
        {"mentrix12", BENCH_MENTRIX12, {}},
        {"bare window 335 x 165", BENCH_BARE, {"335", "165"}},
        {"bare window 335 x 165 with a label", BENCH_BARE, {"335", "165", "Выбор теста"}},
    };
    struct Comparison {
        std::size_t program, floor;
    };
    std::vector<Comparison> comparisons = {{0, 1}, {0, 2}, {3, 4}, {3, 5}};
    if (argc > 1) {
        rounds = std::atoi(argv[1]);
        const bool custom = argc >= 5;
        const int width = custom ? std::atoi(argv[2]) : 1, height = custom ? std::atoi(argv[3]) : 1;
        if (rounds < 1 || rounds > 1000 || argc == 3 || argc == 4 || width < 1 || height < 1) {
            std::fprintf(stderr, "usage: bench_startup [ROUNDS 1..1000 [WIDTH HEIGHT PROGRAM [ARGUMENTS...]]]\n");
            return 2;
        }
        if (custom) {
            const std::string size = std::string(argv[2]) + " x " + argv[3];
            programs = {{argv[4], argv[4], {argv + 5, argv + argc}},
                        {"bare window " + size, BENCH_BARE, {argv[2], argv[3]}},
                        {"bare window " + size + " with a label", BENCH_BARE, {argv[2], argv[3], "Выбор теста"}}};
            comparisons = {{0, 1}, {0, 2}};
        }
    }
    const std::string xvfb = findOnPath("Xvfb");
    if (xvfb.empty()) {
        std::printf("bench_startup: skipped: Xvfb is not installed, and start-up is measured on a private X server\n");
        return 0;
    }
    const std::string scratch = makeTempDir("run");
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
        const std::string problem = server.start(xvfb, scratch + "/xvfb.log");
        if (!problem.empty()) {
            std::printf("bench_startup: skipped: %s\n", problem.c_str());
            return 0;  // the scratch folder keeps the log
        }
        const std::vector<std::string> environment = childEnvironment(server.display(), runtimeDir);

        const int warmup = 2;
        std::vector<std::vector<Sample>> samples(programs.size());
        std::printf("start-up under a private Xvfb (%s), %d interleaved rounds after %d warm-up rounds%s\n",
                    server.display().c_str(), rounds, warmup,
                    server.canSeePaint() ? "" : "; the server has no DAMAGE, so first paints are not seen");
        std::fflush(stdout);
        for (int round = 0; round < warmup + rounds && result == 0; ++round) {
            // Every program once a round, the order reversed every other round.
            for (std::size_t step = 0; step < programs.size() && result == 0; ++step) {
                const std::size_t index = round % 2 ? programs.size() - 1 - step : step;
                std::string failure;
                const std::optional<Sample> sample =
                    runOnce(server, programs[index], environment, workDir, scratch + "/program.log", failure);
                if (!sample) {
                    std::fprintf(stderr, "bench_startup: %s\n", failure.c_str());
                    result = 1;
                } else if (round >= warmup) {
                    samples[index].push_back(*sample);
                }
            }
        }
        if (result == 0) {
            auto column = [&](std::size_t index, auto field) {
                std::vector<double> values;
                for (const Sample &sample : samples[index])
                    values.push_back(field(sample));
                return values;
            };
            const auto map = [](const Sample &s) { return s.mapMs; };
            const auto paint = [](const Sample &s) { return s.paintMs; };
            const auto peak = [](const Sample &s) { return static_cast<double>(s.peakKiB); };
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const Sample &last = samples[i].back();
                std::printf("%-36s %4d x %-4d mapped %6.1f ms, painted %6.1f ms, peak resident %5.1f MiB (medians)\n",
                            programs[i].label.c_str(), last.width, last.height, median(column(i, map)),
                            median(column(i, paint)), median(column(i, peak)) / 1024);
            }
            auto ratio = [&](const Comparison &c, auto field) {
                std::vector<double> ratios;
                for (std::size_t r = 0; r < samples[c.program].size(); ++r)
                    ratios.push_back(field(samples[c.program][r]) / field(samples[c.floor][r]));
                return median(ratios);
            };
            std::printf("ratios, median of %d per-round ratios (aim: time at most 1.2x, memory at most 1.1x"
                        " the bare window):\n", rounds);
            for (const Comparison &c : comparisons) {
                std::printf("  %-10s / %-36s start to map %.2fx", programs[c.program].label.c_str(),
                            programs[c.floor].label.c_str(), ratio(c, map));
                if (server.canSeePaint())
                    std::printf(", start to first paint %.2fx", ratio(c, paint));
                std::printf(", peak memory %.2fx\n", ratio(c, peak));
            }
        }
    }
    if (result == 0)
        removeTree(scratch);
    else
        std::fprintf(stderr, "bench_startup: logs kept in %s\n", scratch.c_str());
    return result;
}
