#pragma once
// Catalogue pieces the catalogue tests share: diameters by their text, SF6 member
// lines with their key columns filled, and the head of a package of the maker LYR.
//
// A line builder returns the line so that a test adds its own columns:
//   package.Add("LensType.Dat", LensTypeLine("EG15", "Einstärken", emEinstaerken, emKunststoff).Put(115, 3, 3));

#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"
#include "support/sf6packagebuilder.h"

#include <QList>

// A diameter as the order entry shows it: "65", "60/65E", "" for none.
Tgpl6Durchmesser Dm(const char *aText);

// Version 6.10.3 of maker "LYR" in "DE", price field 1 the list purchase price.
TSf6PackageBuilder &AddMakerHead(TSf6PackageBuilder &aPackage);

// LensType.Dat: code, name, type, material and the short name "Kurz".
Sf6Line LensTypeLine(const char *aCode, const char *aName, Tgpl6Einmehrstaerken aTyp, Tgpl6Material aMaterial);
// LensRange.Dat: sphere and cylinder ranges in hundredths of a dioptre, in steps of
// 0.25 as makers deliver them.
Sf6Line LensRangeLine(const char *aCode, const char *aDm, int aSphVon, int aSphBis, int aCylVon, int aCylBis);
// LensPrice.Dat: the cell of a sphere and a cylinder group; aCents fill the price
// columns from the first (two decimals, the default).
Sf6Line LensPriceLine(const char *aCode, const char *aDm, int aSph, int aCyl, int aLieferbereich,
                      const QList<int> &aCents);
// Options.Dat: code, name, the four material flags, anti-reflection and tint kind.
Sf6Line OptionLine(const char *aCode, const char *aName, const char *aMaterialFlags = "1111",
                   Tgpl6Entspiegelung aEt = etkeine, Tgpl6Farbe aFarbe = faKeine);
// OptionsPrice.Dat: the price of an option, for every lens or the special price of aGlas.
Sf6Line OptionPriceLine(const char *aOption, const char *aGlas, Tgpl6BeschichtungSphTor aSt,
                        Tgpl6BeschichtungEinMehr aEm, const char *aMaterialFlags, const QList<int> &aCents);
// OptionsColor.Dat: a colour of a tint.
Sf6Line ColourLine(const char *aCode, const char *aTint, const char *aName);
// Productgroup.Dat: aTyp 0 for a lens, 1 for an option.
Sf6Line ProductgroupLine(int aTyp, const char *aCode, const char *aGruppe);
// Combination.Dat: a rule for a lens pattern with three coating slots and a colour.
Sf6Line CombinationLine(const char *aGlas, Tgpl6Kombination aLieferbarkeit, const char *aBesch1,
                        const char *aBesch2 = "******", const char *aBesch3 = "******", const char *aFarbe = "***");
// OrderOptions.Dat: an order field of a lens (aTyp 0) or option (1) with its priority.
Sf6Line OrderOptionLine(int aTyp, const char *aCode, Tgpl6OrderOptionsFeldTyp aFeld, int aPrioritaet);
// OrderOptionsRange.Dat: the field's range and step in hundredths.
Sf6Line OrderOptionRangeLine(int aTyp, const char *aCode, Tgpl6OrderOptionsFeldTyp aFeld, int aMin, int aMax,
                             int aStufe);
