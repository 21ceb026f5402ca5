#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace wyrm
{

// Prints every benchmark's figure beside the budget the architecture sets for it, and a
// verdict, after Google Benchmark's own table. Figures without a budget are shown for
// information only.
class BudgetReporter : public benchmark::ConsoleReporter
{
public:
    struct Budget
    {
        std::string m_NamePrefix;
        double m_Nanoseconds;
        std::string m_Figure;
    };

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    static const std::vector<Budget>& Budgets();

private:
    struct Line
    {
        std::string m_Name;
        double m_Nanoseconds;
        const Budget* m_Budget;
    };
    std::vector<Line> m_Lines;
};

}  // namespace wyrm
