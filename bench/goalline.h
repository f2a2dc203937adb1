#pragma once
// The line a benchmark prints for each measure: figure, baseline, ratio, goal and "ok" or "MISSED".

#include <cstdio>
#include <string>

// One measure and the bare work it is compared with, both in the same unit.
struct TMeasure
{
    std::string Name;
    double Figure = 0;
    std::string Unit; // "ms", "MB", "x"
    double Baseline = 0;
    std::string BaselineName; // what the baseline is, e.g. "read(2) of the files"
};

namespace GoalLine {

inline double Ratio(const TMeasure &aMeasure)
{
    return aMeasure.Baseline > 0 ? aMeasure.Figure / aMeasure.Baseline : 0.0;
}

inline void Print(const TMeasure &aMeasure, const std::string &aGoal, bool aMet)
{
    if (aMeasure.Figure <= 0 && aMeasure.Baseline <= 0) {
        std::printf("%-44s not measured  goal %s  MISSED\n", aMeasure.Name.c_str(), aGoal.c_str());
        return;
    }
    std::printf("%-44s %8.2f %-2s  baseline %8.2f %-2s (%s)  ratio %5.2f  goal %s  %s\n", aMeasure.Name.c_str(),
                aMeasure.Figure, aMeasure.Unit.c_str(), aMeasure.Baseline, aMeasure.Unit.c_str(),
                aMeasure.BaselineName.c_str(), Ratio(aMeasure), aGoal.c_str(), aMet ? "ok" : "MISSED");
}

inline std::string Format(const char *aFormat, double aValue)
{
    char text[64];
    std::snprintf(text, sizeof text, aFormat, aValue);
    return text;
}

} // namespace GoalLine

// The goal is on the ratio: the figure may be at most aGoal times the baseline. Two figures of one
// cost differ by the measurement's spread (a fraction), which the verdict allows when given.
inline bool PrintRatioGoal(const TMeasure &aMeasure, double aGoal, double aSpread = 0)
{
    const bool met = aMeasure.Baseline > 0 && GoalLine::Ratio(aMeasure) <= aGoal * (1 + aSpread);
    std::string goal = GoalLine::Format("<= %.2f", aGoal);
    if (aSpread > 0)
        goal += GoalLine::Format(" (spread %.2f)", aSpread);
    GoalLine::Print(aMeasure, goal, met);
    return met;
}

// The goal is on the figure itself, e.g. the milliseconds one key may take; the ratio to the
// baseline is shown for where the time goes.
inline bool PrintFigureGoal(const TMeasure &aMeasure, double aGoal)
{
    const bool met = aMeasure.Figure <= aGoal;
    GoalLine::Print(aMeasure, GoalLine::Format("<= %g ", aGoal) + aMeasure.Unit, met);
    return met;
}
