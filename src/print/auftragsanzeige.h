#pragma once
// What the detail view and the printed order form show of an order: one eye's
// refraction and centration as texts, the lens's value texts, the price sum, and
// the traced shape with its centration.

#include "shape/nxlensform.h"

#include <QStringList>

class TLYROrderKundenauftragWerte;

// Sph, Cyl, Achse, Add, Prisma, Basis, PD and Höhe of one eye, each empty where it
// says nothing (a cylinder without axis, a prism without base); none for an eye not ordered.
QStringList RefraktionsTexte(const TLYROrderKundenauftragWerte &aAuftrag, bool aRechts);
// Shown in place of the refraction of an eye not ordered.
QString NichtVorhandenText();
// "Ø " and the ordered diameter of one eye.
QString DurchmesserText(const TLYROrderKundenauftragWerte &aAuftrag, bool aRechts);
// The coating followed by the second coating option, by name and by code.
QString VeredelungName(const TLYROrderKundenauftragWerte &aAuftrag);
QString VeredelungCode(const TLYROrderKundenauftragWerte &aAuftrag);
QString LeseabstandText(const TLYROrderKundenauftragWerte &aAuftrag);
QString JaOderNein(bool aWert);
// The sum of the order's twelve purchase prices: lens, coating, colour and three options, each per eye.
double PreisSumme(const TLYROrderKundenauftragWerte &aAuftrag);

// The order's traced shape with its centration and ordered diameters, ready to draw.
TnxLensForm LensFormDesAuftrags(const TLYROrderKundenauftragWerte &aAuftrag);
// True when the order holds a traced shape that has a size to draw.
bool HatForm(const TnxLensForm &aForm);
