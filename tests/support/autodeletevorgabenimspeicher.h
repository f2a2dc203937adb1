#pragma once
// The clean-up rule in memory, for tests that are not about the settings files.

#include "orders/autodeletevorgaben.h"

// Defaults as a shop without settings reads them.
struct TAutodeleteVorgabenImSpeicher : TAutodeleteVorgaben
{
    qint64 Wochentag() const override { return wochentag; }
    qint64 AbAlter() const override { return abAlter; }

    qint64 wochentag = 0;
    qint64 abAlter = 90;
};
