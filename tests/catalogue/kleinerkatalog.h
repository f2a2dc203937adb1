/*
 * Builds a small catalogue in code around one public Tgpl6Dataobject root. The constructor empties
 * the root and adds a single maker address. The helpers then append lenses, options, tints with
 * colours and combination rules straight into the root's lists, and each returns the new entry so
 * a test can set more fields on it. Adresse, Beschichtungen and Regeln read from that same root,
 * so the queries a test runs through them see everything it added.
 */
#pragma once
// A small catalogue built in code for the query tests: one maker address, lenses with a
// material, options, tints with colours and rules added directly.

#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/lieferbare.h"
#include "catalogue/produktgruppe.h"

class TKleinerKatalog
{
public:
    TKleinerKatalog()
    {
        // Starts from an emptied root, so the first address is the one added next and the lists
        // hold only what the helpers add.
        root.ClearData(true);
        Tgpl6DataAdresse *adresse = root.Adressliste().AddAdresse();
        adresse->fHerstellerCode = QStringLiteral("LYR");
        adresse->fLand = QStringLiteral("DE");
    }

    // Gives the key of the first address, which is the one the constructor made; tests pass it as
    // the maker's address to every query.
    QString Adresse() const { return root.Adressliste().FirstAdresseCodeSubcodeLand(); }
    Tgpl6DataBeschichtungsliste &Beschichtungen() const { return root.Beschichtungsliste(); }
    Tgpl6DataKombinationsListe &Regeln() const { return root.KombinationsListe(); }

    // The code goes into EDV code 1 and the name is derived from it, so Glas("GL1") is named "Glas
    // GL1"; a lens is plastic unless told otherwise.
    Tgpl6DataGlas *Glas(const QString &aCode, Tgpl6Material aMaterial = emKunststoff)
    {
        Tgpl6DataGlas *glas = root.Glasliste().AddGlas();
        glas->SetEdvCode(1, aCode);
        glas->SetBezeichnung(1, QStringLiteral("Glas ") + aCode);
        glas->fSf6Material = aMaterial;
        // Runs only after the new lens's material is set, so the reorganisation includes it.
        root.Glasliste().ReorgMaterialEigenschaften();
        return glas;
    }

    Tgpl6DataBeschichtung *Option(const QString &aCode, const QString &aName = QString(),
                                  Tgpl6MaterialSet aMaterial = AlleGlasMaterialien)
    {
        Tgpl6DataBeschichtung *eintrag = Beschichtungen().AddBeschichtung();
        eintrag->SetEdvCode(1, aCode);
        // An empty name gives "Option " plus the code, e.g. Option("A01") is named "Option A01".
        eintrag->SetBezeichnung(1, aName.isEmpty() ? QStringLiteral("Option ") + aCode : aName);
        // By default an option suits every lens material; the tests pass {emSilikat} to make one
        // that does not fit a plastic lens.
        eintrag->fMaterialSet = aMaterial;
        return eintrag;
    }

    // aFarben: "code=name" per colour.
    Tgpl6DataBeschichtung *Toenung(const QString &aCode, const QString &aName, const QStringList &aFarben)
    {
        // A tint is an ordinary option with the colour flag set, so it also suits every material
        // unless the caller changes fMaterialSet afterwards.
        Tgpl6DataBeschichtung *tint = Option(aCode, aName);
        tint->fFarbe = faFarbe;
        for (const QString &text : aFarben) {
            Tgpl6DataFarbe *farbe = tint->FarbListe().AddFarbe();
            // "F10=Braun 10" gives code "F10" and name "Braun 10"; the name is everything after
            // the first '=', and a text without '=' becomes the code with an empty name.
            farbe->SetEdvCode(1, text.section(u'=', 0, 0));
            farbe->SetBezeichnung(1, text.section(u'=', 1));
        }
        return tint;
    }

    // A rule in the order lens, slots 1-3, availability, colour.
    Tgpl6DataKombination *Regel(const QString &aGlas, const QString &aB1, const QString &aB2, const QString &aB3,
                                Tgpl6Kombination aLieferbarkeit, const QString &aFarbe = QStringLiteral("***"))
    {
        // SetKombi takes slot 3 before slot 2, so the arguments are reordered here; the colour
        // defaults to "***", which matches any colour.
        return Regeln().SetKombi(aGlas, aB1, aLieferbarkeit, aFarbe, aB3, aB2);
    }

    Tgpl6Dataobject root;
};
