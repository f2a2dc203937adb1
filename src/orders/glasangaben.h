#pragma once
// What the catalogue tells of an order's lens. The order holds the lens code and the
// name its file held; whoever shows or writes an order asks the catalogue it has here.
// A null catalogue (tools and tests without one) knows no lens: the order then names
// its lens by the code alone.

#include "catalogue/gpl6enums.h"

#include <QString>

class TLYROrderKundenauftragWerte;
class Tgpl6Dataobject;

// The order's lens name; when the order holds only the code, the catalogue's name for
// it, which the order keeps from then on, so that its file is written with it.
QString GlasnameAusKatalog(TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog);
// The order's product line (GlasKomplettString) with the lens named as above.
QString GlasKomplettStringAusKatalog(TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog);
// The catalogue's lens type and material of the order's lens code; single vision and
// silicate where the catalogue does not know it.
Tgpl6Einmehrstaerken GlasEinMehrstaerkenZu(const TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog);
Tgpl6Material GlasMaterialZu(const TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog);
// Material and lens type of the order's lens in words ("Kunststoff Gleitsicht").
QString GlasTypNameZu(const TLYROrderKundenauftragWerte &aWerte, const Tgpl6Dataobject *aKatalog);
