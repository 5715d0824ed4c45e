// Prints a measured figure beside its budget, and marks a miss with OVER.
#pragma once

#include <cstdio>

enum class Bound { AtMost, AtLeast };

inline void PrintFigure(const char* name, double figure, Bound bound, double budget, const char* unit) {
    const bool missed = bound == Bound::AtMost ? figure > budget : figure < budget;
    std::printf("%-44s %12.3f %-8s %s %.10g%s\n", name, figure, unit, bound == Bound::AtMost ? "at most" : "at least",
                budget, missed ? "  OVER" : "");
}
