#pragma once
// The value of a lens or coating price cell by its price source, shared by both kinds.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <optional>

// Status 0 = ok, 1 = no formula or no root, 2 = the cell is already under evaluation.
// No formulas exist in this program's catalogue, so only a stored price gives a value.
int EvaluatePreis(const TCustomgpl6Object *aPreisObject, TGpl6PreisquelleTyp aPreisquelle, double aGespeichert,
                  double &aPreis, bool clearRekursionsliste);
// The stored price directly, otherwise the evaluated one; none when there is neither.
std::optional<double> PreisWennVorhanden(const TCustomgpl6Object *aPreisObject, TGpl6PreisquelleTyp aPreisquelle,
                                         double aGespeichert);
