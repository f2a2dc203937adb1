#pragma once
// The process-wide objects that exist before the first window and are released
// after the last, in the program's fixed order: debug log slot, language
// objects, catalogue root, then the three settings objects.

#include "app/lyrorderinig.h"
#include "app/lyrorderinil.h"
#include "app/lyrorderinipreset.h"
#include "base/processhook.h"

#include <functional>
#include <memory>

class TProcessObjects
{
public:
    // Higher layers (the catalogue) hook their own process-wide object in
    // before the settings objects; it is released first, as at shutdown.
    using Hook = TProcessHook;

    explicit TProcessObjects(Hook catalogue = {});
    ~TProcessObjects();
    TProcessObjects(const TProcessObjects &) = delete;
    TProcessObjects &operator=(const TProcessObjects &) = delete;

private:
    Hook fCatalogue;
};

// The settings objects; raise when no TProcessObjects exists.
TLYROrderIniL &IniL();
TLYROrderIniG &IniG();
TLYROrderIniPreset &IniPreset();
