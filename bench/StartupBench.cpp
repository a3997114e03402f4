// Start-up of the window against a bare Qt 6 window (a main window with a tab
// widget): each program runs in its own process until its first frame is
// painted, again until its window is whole (the bare window is whole at its
// first frame), and again until it has opened every page of its page controls.
// The two programs start in turn within each round, so that a busy machine
// bends both alike; the time from the start of the process to its end and
// its peak memory are compared. The ratios printed at the end are the goals
// of the window's start-up.
#include "FirstFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kRuns = 7;
constexpr double kTimeGoal = 1.2;
constexpr double kMemoryGoal = 1.5;
constexpr double kEveryPageMemoryGoal = 1.5;
constexpr std::chrono::seconds kPatience{60};

struct Run {
    double seconds = 0;     // from the start of the process to its end
    double cpuSeconds = 0;  // of which the process ran: less bent by a busy machine
    double peakMiB = 0;
    bool ok = false;
};

std::map<std::string, std::vector<Run>> results;

// Starts the program with the option that ends it; a program that does not
// end in time is stopped and the run fails.
Run startOnce(const char* program, const char* until)
{
    char* args[] = {const_cast<char*>(program), const_cast<char*>(until), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // The programs' own notes on standard error would bury the results.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() - start > kPatience) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Run run;
    run.seconds = took.count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kibibytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double medianOf(const std::string& label, double Run::*field)
{
    std::vector<double> values;
    for (const Run& r : results[label])
        values.push_back(r.*field);
    return median(values);
}

// Each round starts the bare window and Brackwell's, in turns; the time
// reported is Brackwell's.
void startInTurn(benchmark::State& state, const char* until, const std::string& bareLabel,
                 const std::string& label)
{
    // the first starts read the libraries from disk; they are not counted
    startOnce(BARE_WINDOW_PROGRAM, until);
    startOnce(BRACKWELL_PROGRAM, until);
    bool bareFirst = true;
    for (auto _ : state) {
        Run bare, window;
        if (bareFirst) {
            bare = startOnce(BARE_WINDOW_PROGRAM, until);
            window = startOnce(BRACKWELL_PROGRAM, until);
        } else {
            window = startOnce(BRACKWELL_PROGRAM, until);
            bare = startOnce(BARE_WINDOW_PROGRAM, until);
        }
        bareFirst = !bareFirst;
        if (!bare.ok || !window.ok) {
            state.SkipWithError("a program did not start and quit when asked");
            return;
        }
        state.SetIterationTime(window.seconds);
        results[bareLabel].push_back(bare);
        results[label].push_back(window);
    }
    state.counters["peak_MiB"] = medianOf(label, &Run::peakMiB);
    state.counters["bare_peak_MiB"] = medianOf(bareLabel, &Run::peakMiB);
    state.counters["cpu_ms"] = medianOf(label, &Run::cpuSeconds) * 1000.0;
    state.counters["bare_ms"] = medianOf(bareLabel, &Run::seconds) * 1000.0;
}

void firstFrame(benchmark::State& state) { startInTurn(state, brackwell::gui::kQuitAfterFirstFrame, "bare", "brackwell"); }
// The window may show before it is whole; it is whole once every control of
// its first page is built and painted. The bare window is whole at its first frame.
void windowComplete(benchmark::State& state)
{
    startInTurn(state, brackwell::gui::kQuitAfterCompleteWindow, "bare complete", "brackwell complete");
}
void everyPageOpened(benchmark::State& state)
{
    startInTurn(state, brackwell::gui::kQuitAfterEveryPage, "bare every page", "brackwell every page");
}

void printRatio(const char* what, const std::string& bareLabel, const std::string& label, double Run::*field,
                double goal = 0)
{
    const double bare = medianOf(bareLabel, field);
    const double window = medianOf(label, field);
    if (bare <= 0 || window <= 0) {
        std::printf("%s: not measured\n", what);
        return;
    }
    const double ratio = window / bare;
    if (goal > 0)
        std::printf("%s: brackwell / bare Qt window = %.2f (goal: at most %.2f, %s)\n", what, ratio, goal,
                    ratio <= goal ? "met" : "NOT met");
    else
        std::printf("%s: brackwell / bare Qt window = %.2f\n", what, ratio);
}

} // namespace

BENCHMARK(firstFrame)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(windowComplete)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(everyPageOpened)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Without a display both programs draw off screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nMedians of %d starts each:\n", kRuns);
    printRatio("Time to the first frame", "bare", "brackwell", &Run::seconds, kTimeGoal);
    printRatio("Peak memory at the first frame", "bare", "brackwell", &Run::peakMiB, kMemoryGoal);
    printRatio("Processor time to the first frame", "bare", "brackwell", &Run::cpuSeconds);
    printRatio("Time to the whole window", "bare complete", "brackwell complete", &Run::seconds);
    printRatio("Peak memory with every page opened", "bare every page", "brackwell every page", &Run::peakMiB,
               kEveryPageMemoryGoal);
    benchmark::Shutdown();
    return 0;
}
