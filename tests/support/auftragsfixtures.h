#pragma once
// Orders with every field the detail view and the order form show filled in.

#include <QString>

class TLYROrderKundenAuftrag;

// Tracer data of a 50 x 40 mm box, 18 mm bridge and a round lens of 15 mm radius at the box centre.
QString KreisForm();
// Both eyes with prism and diameters, lens, colour, coating with Lo2, one option,
// frame values, a comment and the round shape.
void AllesAusgefuellt(TLYROrderKundenAuftrag &aAuftrag);
