#pragma once
// What the detail view and the printed order form show of an order: one eye's
// refraction and centration as texts, and the traced shape with its centration.

#include "shape/nxlensform.h"

#include <QStringList>

class TLYROrderKundenauftragWerte;

// Sph, Cyl, Achse, Add, Prisma, Basis, PD and Höhe of one eye, each empty where it
// says nothing (a cylinder without axis, a prism without base); none for an eye not ordered.
QStringList RefraktionsTexte(const TLYROrderKundenauftragWerte &aAuftrag, bool aRechts);

// The order's traced shape with its centration and ordered diameters, ready to draw.
TnxLensForm LensFormDesAuftrags(const TLYROrderKundenauftragWerte &aAuftrag);
// True when the order holds a traced shape that has a size to draw.
bool HatForm(const TnxLensForm &aForm);
