#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace {

/// Prints "name microseconds" and nothing else, a form that is easy to set beside another engine's; a workload's
/// counter, which our workloads keep in seconds, follows as "name/counter microseconds".
class BriefReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            fmt::print("{} {:.0f}\n", run.benchmark_name(), run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters) {
                fmt::print("{}/{} {:.0f}\n", run.benchmark_name(), name, counter.value * 1e6);
            }
        }
    }
};

void PrintHelp()
{
    fmt::print("dustreach-bench [--brief]    --brief prints one line for each workload: its name and microseconds\n");
    benchmark::PrintDefaultHelp();
}

}

int main(int argc, char** argv)
{
    char** const end = std::remove(argv + 1, argv + argc, std::string_view("--brief"));
    const bool isBrief = end != argv + argc;
    argc = static_cast<int>(end - argv);

    benchmark::Initialize(&argc, argv, PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    BriefReporter brief;
    benchmark::RunSpecifiedBenchmarks(isBrief ? &brief : nullptr);
    benchmark::Shutdown();
}
