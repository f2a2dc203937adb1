#pragma once
// The creation and release of a process-wide object that a higher layer hands to the
// process objects, so that the lower layers need not know it.

#include <functional>

struct TProcessHook
{
    std::function<void()> create;
    std::function<void()> release;
};
