#pragma once
// Console reporter that keeps the times of two benchmarks, so a program can print
// the ratio its goal is stated in, and that line with its verdict.

#include "goalline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    // Which clock stands for a run: the CPU time of the measuring thread holds up on a busy
    // machine; wall time is for work done in another process.
    enum TClock { clkReal, clkCpu };

    TRatioReporter(std::string aBaseline, std::string aMeasured, TClock aClock = clkReal)
        : fBaselineName(std::move(aBaseline)), fMeasuredName(std::move(aMeasured)), fClock(aClock)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Of several repetitions the quickest counts: the others were disturbed.
            if (run.run_type == Run::RT_Aggregate || run.error_occurred)
                continue;
            const double time = fClock == clkCpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            const std::string name = run.benchmark_name();
            if (name.find(fBaselineName) != std::string::npos)
                Baseline = Baseline > 0 ? std::min(Baseline, time) : time;
            else if (name.find(fMeasuredName) != std::string::npos)
                Measured = Measured > 0 ? std::min(Measured, time) : time;
        }
    }

    bool Complete() const { return Baseline > 0 && Measured > 0; }
    double Ratio() const { return Measured / Baseline; }

    // One line for the measure: figure, baseline, ratio, goal and whether it is met.
    void PrintGoal(const std::string &aMeasure, const std::string &aBaselineText, double aGoal) const
    {
        PrintRatioGoal({aMeasure, Measured, "ms", Baseline, aBaselineText}, aGoal);
    }

    double Baseline = 0; // milliseconds
    double Measured = 0;

private:
    std::string fBaselineName;
    std::string fMeasuredName;
    TClock fClock;
};
