#pragma once
// When old orders are cleaned away: the shop's rule, read from wherever the program keeps it.

#include <QtGlobal>

class TAutodeleteVorgaben
{
public:
    virtual ~TAutodeleteVorgaben() = default;

    // 0 every day, 1 (Sunday) to 7 (Saturday).
    virtual qint64 Wochentag() const = 0;
    // Orders older than this many days go.
    virtual qint64 AbAlter() const = 0;
};
