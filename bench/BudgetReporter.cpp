/*
 * Collects each successful benchmark run, converts its time to nanoseconds and pairs it with a
 * budget from a fixed table, then prints the pairs as a second table once the runs are over. The
 * matching happens while runs are reported, and the verdicts are worked out at the end from the
 * stored lines.
 */
#include "BudgetReporter.h"

#include <cstdio>

namespace wyrm
{

const std::vector<BudgetReporter::Budget>& BudgetReporter::Budgets()
{
    // Static storage matters here: the stored lines keep pointers into this vector, so it must
    // neither move nor change after the first report.
    static const std::vector<Budget> kBudgets = {
        {"BM_SaveWrite", 1e6, "save write"},
        {"BM_SaveLoadAndApply", 1e6, "save load and apply"},
        {"BM_HeadlessStartToFirstFrame", 1e8, "headless start to first frame"},
        {"BM_BusyFrameSoftware540x960", 4e6, "busy frame, software renderer 540x960"},
        {"BM_IdleFrameFullBoardDragging", 2e4, "idle scene logic per frame, full board"},
        {"BM_IdleFrameAllAreasOpenAndFull", 2e4, "idle scene logic per frame, all areas open"},
        {"BM_OfflineEvaluationMaxAway", 2e5, "offline evaluation at the maximum away time"},
    };
    return kBudgets;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports)
    {
        // Aggregates such as means, and runs that ended in an error, get no line in the budget
        // table.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
        {
            continue;
        }
        // The adjusted time is per iteration in the unit the benchmark chose, so 2.5 in
        // milliseconds becomes 2.5e6 ns and can be compared with any budget.
        const double ns =
            run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond   ? 1e6
                                         : run.time_unit == benchmark::kMicrosecond ? 1e3
                                         : run.time_unit == benchmark::kSecond      ? 1e9
                                                                                    : 1.0);
        const Budget* budget = nullptr;
        for (const Budget& candidate : Budgets())
        {
            // rfind from position 0 is a starts-with test, which still matches when the library
            // appends arguments or options to the name. With several matches the last entry would
            // win.
            if (run.benchmark_name().rfind(candidate.m_NamePrefix, 0) == 0)
            {
                budget = &candidate;
            }
        }
        m_Lines.push_back(Line{run.benchmark_name(), ns, budget});
    }
}

void BudgetReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %14s %14s  %s\n", "figure", "measured", "budget", "verdict");
    for (const Line& line : m_Lines)
    {
        if (line.m_Budget == nullptr)
        {
            std::printf("%-48s %11.3f us %14s  -\n", line.m_Name.c_str(), line.m_Nanoseconds / 1e3,
                        "(none)");
            continue;
        }
        // A figure exactly on its budget passes. Both are printed in microseconds, so a budget of
        // 2e4 ns shows as 20.000.
        const bool within = line.m_Nanoseconds <= line.m_Budget->m_Nanoseconds;
        std::printf("%-48s %11.3f us %11.3f us  %s\n", line.m_Name.c_str(),
                    line.m_Nanoseconds / 1e3, line.m_Budget->m_Nanoseconds / 1e3,
                    within ? "within budget" : "OVER BUDGET");
    }
}

}  // namespace wyrm
