/*
 * Keeps the three settings objects in file-local pointers that the one TProcessObjects fills in
 * its constructor and empties in its destructor, while IniL, IniG and IniPreset hand out
 * references and raise whenever their pointer is empty. The constructor sets up the language
 * objects and the catalogue hook before the settings objects. The destructor releases the
 * catalogue first and the debug log last, then allows a new instance.
 */
#include "app/processobjects.h"

#include "base/debuglog.h"
#include "base/exceptions.h"
#include "base/languages.h"

namespace {
std::unique_ptr<TLYROrderIniL> gIniL;
std::unique_ptr<TLYROrderIniG> gIniG;
std::unique_ptr<TLYROrderIniPreset> gIniPreset;
bool gCreated = false;

template<class T>
T &existing(const std::unique_ptr<T> &p, const char *name)
{
    if (!p)
        RaiseError(QLatin1String(name), QStringLiteral("Objekt nicht erzeugt"));
    return *p;
}
} // namespace

TProcessObjects::TProcessObjects(Hook catalogue) : fCatalogue(std::move(catalogue))
{
    // A second live instance raises before anything is created.
    if (gCreated)
        RaiseError(QStringLiteral("TProcessObjects.Create"), QStringLiteral("bereits erzeugt"));
    gCreated = true;
    // The debug log is created on first use; its slot starts empty.
    FreeDebugLog();
    CreateLanguageObjects();
    if (fCatalogue.create)
        fCatalogue.create();
    gIniL = std::make_unique<TLYROrderIniL>();
    gIniG = std::make_unique<TLYROrderIniG>();
    gIniPreset = std::make_unique<TLYROrderIniPreset>();
}

TProcessObjects::~TProcessObjects()
{
    if (fCatalogue.release)
        fCatalogue.release();
    gIniL.reset();
    gIniG.reset();
    gIniPreset.reset();
    ReleaseLanguageObjects();
    FreeDebugLog();
    gCreated = false;
}

TLYROrderIniL &IniL()
{
    return existing(gIniL, "IniL");
}

TLYROrderIniG &IniG()
{
    return existing(gIniG, "IniG");
}

TLYROrderIniPreset &IniPreset()
{
    return existing(gIniPreset, "IniPreset");
}
