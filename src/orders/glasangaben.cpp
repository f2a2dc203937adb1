/*
 * Looks up an order's lens in the catalogue by its EDV code. The name is written back into the
 * order when it had none; kind and material fall back to fixed defaults when the catalogue is
 * null. The remaining functions build on these lookups, so the name is filled in before the
 * product line is formed.
 */
#include "orders/glasangaben.h"

#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "orders/kundenauftragwerte.h"

QString GlasnameAusKatalog(TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog)
{
    // A stored name is never replaced, and an empty code is not looked up.
    if (aKatalog && aWerte.GetGlasName().isEmpty() && !aWerte.GlasEDV().isEmpty())
        aWerte.SetGlasName(aKatalog->Glasliste().GlasnameByEdvCode(aWerte.GlasEDV()));
    return aWerte.GetGlasName();
}

QString GlasKomplettStringAusKatalog(TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog)
{
    // Called for its side effect: GlasKomplettString reads the name the order now holds.
    GlasnameAusKatalog(aWerte, aKatalog);
    return aWerte.GlasKomplettString();
}

Tgpl6Einmehrstaerken GlasEinMehrstaerkenZu(const TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog)
{
    return aKatalog ? aKatalog->Glasliste().EinMehrstaerkenFromGlasEdv(aWerte.GlasEDV()) : emEinstaerken;
}

Tgpl6Material GlasMaterialZu(const TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog)
{
    return aKatalog ? aKatalog->Glasliste().MaterialFromGlasEdv(aWerte.GlasEDV()) : emSilikat;
}

QString GlasTypNameZu(const TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog)
{
    return GlastypName(GlasEinMehrstaerkenZu(aWerte, aKatalog), GlasMaterialZu(aWerte, aKatalog), gtnrMaterialEinMehr,
                       1);
}
