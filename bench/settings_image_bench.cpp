// Times packing and unpacking the settings image beside a plain 1 KiB memcpy in
// the same run, and fails when either is more than 30 times slower than the copy.
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsImage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// On a shared or virtual machine a run can only be slowed, never sped up, by what else happens:
// the fastest repetition is the one that shows the code's own cost.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void BM_Memcpy1KiB(benchmark::State& state) {
    static std::array<std::uint8_t, 1024> source{}, target{};
    source.fill(0x5A);
    std::uint8_t* to = target.data();
    const std::uint8_t* from = source.data();
    for (auto _ : state) {
        // Hide both pointers from the optimiser so the copy really happens.
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(from);
        std::memcpy(to, from, target.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy1KiB)->ComputeStatistics("min", fastest);

void BM_FillSDdata(benchmark::State& state) {
    yelk::ZeroFillModel();
    yelk::SetDefaults();
    for (auto _ : state) {
        yelk::FillSDdata();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillSDdata)->ComputeStatistics("min", fastest);

void BM_Filldata(benchmark::State& state) {
    yelk::ZeroFillModel();
    yelk::SetDefaults();
    yelk::FillSDdata();
    for (auto _ : state) {
        yelk::Filldata();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Filldata)->ComputeStatistics("min", fastest);

class TimeCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the fastest one counts; a single run stands for itself.
        for (const Run& run : runs) {
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (fastest || run.run_type == Run::RT_Iteration)
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimeCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    constexpr double bar = 30.0;
    const double copy = collector.nanoseconds["BM_Memcpy1KiB"];
    bool within = copy > 0;
    for (const char* name : {"BM_FillSDdata", "BM_Filldata"}) {
        const double ratio = collector.nanoseconds[name] / copy;
        std::printf("%s: %.1f times the 1 KiB memcpy (bar %.0f)\n", name, ratio, bar);
        within = within && ratio <= bar;
    }
    return within ? 0 : 1;
}
