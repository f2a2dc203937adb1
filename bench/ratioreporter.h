#pragma once
// Console reporter that keeps the times of two benchmarks, so a program can print
// the ratio its target is stated in.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    TRatioReporter(std::string aBaseline, std::string aMeasured)
        : fBaselineName(std::move(aBaseline)), fMeasuredName(std::move(aMeasured))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.benchmark_name();
            if (name.find(fBaselineName) != std::string::npos)
                Baseline = run.GetAdjustedRealTime();
            else if (name.find(fMeasuredName) != std::string::npos)
                Measured = run.GetAdjustedRealTime();
        }
    }

    bool Complete() const { return Baseline > 0 && Measured > 0; }
    double Ratio() const { return Measured / Baseline; }

    double Baseline = 0; // milliseconds
    double Measured = 0;

private:
    std::string fBaselineName;
    std::string fMeasuredName;
};
