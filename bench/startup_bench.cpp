// Start-up time of the editor (process start to main window drawn) against a bare GTK 2 program
// that opens one empty window, both measured in this one run under the current display. The aim is
// at most twice the bare program's time (median of the runs): above that it warns. It exits 1
// above the ceiling, which is set where a real regression shows through the noise of a virtual
// machine, where medians of 61 starts of one and the same build still spread over 0.05 or more.
//
//   startup_bench [--editor=PATH] [--bare=PATH] [--runs=N] [benchmark options]
//
// Both programs are started with YELK_EXIT_WHEN_SHOWN=1, which makes them end right after their
// window is first drawn, and report that moment through a pipe (YELK_SHOWN_FD); the time to that
// report is what counts, so tearing the windows down does not. Without paths the two programs are
// looked for next to this one. An X server that resets when its last client leaves (Xvfb under
// xvfb-run does) makes each start wait for that reset; the wait falls on both programs alike.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double targetRatio = 2.0;
constexpr double ceilingRatio = 2.2;
constexpr auto timeLimit = std::chrono::seconds(60);

std::vector<double> bareTimes, editorTimes;

// Runs `path` once; the wall time in seconds from fork to the program's report that its window is
// drawn, or a negative value when it could not be started, failed or did not report in time.
double timeOneStart(const std::string& path) {
    int shown[2];
    if (pipe(shown) != 0) return -1;
    fcntl(shown[0], F_SETFD, FD_CLOEXEC);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setenv("YELK_EXIT_WHEN_SHOWN", "1", 1);
        setenv("YELK_SHOWN_FD", std::to_string(shown[1]).c_str(), 1);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(shown[1]);
    pollfd wait = {shown[0], POLLIN, 0};
    const int limitMs = static_cast<int>(std::chrono::milliseconds(timeLimit).count());
    char byte = 0;
    bool reported = poll(&wait, 1, limitMs) == 1 && read(shown[0], &byte, 1) == 1;
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    close(shown[0]);
    if (!reported) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return elapsed.count();
}

double median(std::vector<double> v);

// The two programs start in turns, so that a change of the machine's load during the run falls on
// both alike. The benchmark's time is the editor's; the bare window's time and the ratio of the
// medians so far are counters beside it.
void registerSideBySide(const std::string& bare, const std::string& editor, int runs) {
    benchmark::RegisterBenchmark("startup/editor_vs_bare_gtk_window",
                                 [bare, editor](benchmark::State& state) {
                                     for (auto _ : state) {
                                         double b = timeOneStart(bare);
                                         double e = timeOneStart(editor);
                                         if (b < 0 || e < 0) {
                                             state.SkipWithError("a program did not run cleanly");
                                             break;
                                         }
                                         state.SetIterationTime(e);
                                         bareTimes.push_back(b);
                                         editorTimes.push_back(e);
                                     }
                                     if (bareTimes.empty()) return;
                                     state.counters["bare_ms"] = median(bareTimes) * 1000;
                                     state.counters["editor_ms"] = median(editorTimes) * 1000;
                                     state.counters["ratio"] =
                                         median(editorTimes) / median(bareTimes);
                                 })
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string besideMe(const char* name) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? name : (self.parent_path() / name).string();
}

} // namespace

int main(int argc, char** argv) {
    std::string editor = besideMe("yelki");
    std::string bare = besideMe("bare_gtk_window");
    int runs = 61;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--editor=", 0) == 0)
            editor = a.substr(9);
        else if (a.rfind("--bare=", 0) == 0)
            bare = a.substr(7);
        else if (a.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(a.c_str() + 7));
        else
            rest.push_back(argv[i]);
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "startup_bench needs a display (run it under xvfb-run -a).\n");
        return 1;
    }

    // One unmeasured start of each fills the file system and font caches for both alike.
    for (const std::string& path : {bare, editor}) {
        if (timeOneStart(path) < 0) {
            std::fprintf(stderr, "startup_bench: %s did not start and end cleanly.\n",
                         path.c_str());
            return 1;
        }
    }

    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    registerSideBySide(bare, editor, runs);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (bareTimes.size() != static_cast<std::size_t>(runs) ||
        editorTimes.size() != static_cast<std::size_t>(runs)) {
        std::fprintf(stderr, "startup_bench: not every start succeeded.\n");
        return 1;
    }
    double bareMs = median(bareTimes) * 1000;
    double editorMs = median(editorTimes) * 1000;
    double ratio = editorMs / bareMs;
    std::printf("start-up, median of %d: bare GTK window %.1f ms, editor %.1f ms, ratio %.2f "
                "(aim %.1f, fails above %.1f)\n",
                runs, bareMs, editorMs, ratio, targetRatio, ceilingRatio);
    if (ratio > ceilingRatio) {
        std::printf("FAIL: the editor starts more than %.1f times slower than a bare window.\n",
                    ceilingRatio);
        return 1;
    }
    if (ratio > targetRatio)
        std::printf("WARNING: above the aim of %.1f times a bare window.\n", targetRatio);
    return 0;
}
