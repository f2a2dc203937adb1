/*
 * Implements the declared rounding rules with std::nearbyint, which in the default rounding mode
 * sends exact halves to the even neighbour; RoundHalfUp and RoundToKind first move halves off that
 * tie.
 */
#include "base/rounding.h"

#include <cmath>

double RoundHalfUp(double x)
{
    const double a = std::fabs(x);
    // An exact half is nudged up by 1e-8, so 2.5 becomes 2.50000001 and gives 3, while -2.5
    // becomes -2.49999999 and gives -2.
    if (std::fabs(a - std::floor(a) - 0.5) <= 1e-16)
        x += 1e-8;
    return std::nearbyint(x);
}

double RoundHalfEven(double x)
{
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(x);
}

double RoundToKind(int kind, double x)
{
    static constexpr double steps[] = {0.1, 0.5, 1, 2, 5};
    if (kind < 1 || kind > 5)
        return x;
    const double s = steps[kind - 1];
    // The added 0.005 of a step turns the even-rounding tie upwards: for kind 1, 0.25 / 0.1 +
    // 0.005 is about 2.505, which gives 3 and so 0.3.
    return std::nearbyint(x / s + 0.005) * s;
}

bool StrToBooleanExt(const QString &text)
{
    static const char *const trueTexts[] = {"1", "true", "yes", "ja", "wahr"};
    for (const char *t : trueTexts)
        if (text.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
