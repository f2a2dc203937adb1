/*
 * Keeps the single catalogue root in a file-local pointer that the process hook creates and
 * resets; Gpl6Data raises an error while no root exists.
 */
#include "catalogue/gpl6data.h"

#include "base/exceptions.h"
#include "catalogue/gpl6dataobject.h"

#include <memory>

namespace {
std::unique_ptr<Tgpl6Dataobject> gGpl6Data;
} // namespace

Tgpl6Dataobject &Gpl6Data()
{
    if (!gGpl6Data)
        RaiseError(QStringLiteral("Gpl6Data"), QStringLiteral("Objekt nicht erzeugt"));
    return *gGpl6Data;
}

Tgpl6Dataobject *Gpl6DataVorhanden()
{
    return gGpl6Data.get();
}

TProcessHook Gpl6DataHook()
{
    return {[] { gGpl6Data = std::make_unique<Tgpl6Dataobject>(); }, [] { gGpl6Data.reset(); }};
}
