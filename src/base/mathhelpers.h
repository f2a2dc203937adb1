#pragma once
// Angle functions in degrees and ordering of a pair.

#include <cmath>
#include <numbers>
#include <utility>

inline double SinDegree(double x)
{
    return std::sin(x * 2.0 * std::numbers::pi / 360.0);
}

inline double CosDegree(double x)
{
    return std::cos(x * 2.0 * std::numbers::pi / 360.0);
}

// Exchanges a and b when a > b, so that afterwards a <= b.
template<class T>
void SortPair(T &a, T &b)
{
    if (a > b)
        std::swap(a, b);
}
