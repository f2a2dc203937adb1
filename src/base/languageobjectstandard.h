/*
 * Declares the general-words items as an enumeration generated from one list macro, and the
 * language object that serves their texts through the typed operations of TnxLanguageItemObject.
 */
#pragma once
// Language object of the general words: buttons, yes and no, sides, weekdays.

#include "base/languagetableobject.h"

// The items in ordinal order; an item's index is its ordinal.
#define NX_LANGUAGE_ITEMS_STANDARD(X) \
    X(nxLng_BtnJa) \
    X(nxLng_BtnNein) \
    X(nxLng_BtnOK) \
    X(nxLng_BtnAbbrechen) \
    X(nxLng_ja) \
    X(nxLng_nein) \
    X(nxLng_OK) \
    X(nxLng_Abbrechen) \
    X(nxLng_Information) \
    X(nxLng_Bestaetigung) \
    X(nxLng_Neu) \
    X(nxLng_Aendern) \
    X(nxLng_Loeschen) \
    X(nxLng_Schliessen) \
    X(nxLng_Uebernehmen) \
    X(nxLng_Verwerfen) \
    X(nxLng_Beenden) \
    X(nxLng_Drucken) \
    X(nxLng_ListeDrucken) \
    X(nxLng_PepperDrucken) \
    X(nxLng_Kopieren) \
    X(nxLng_Einfuegen) \
    X(nxLng_Fehler) \
    X(nxLng_MarkierungEntfernen) \
    X(nxLng_AlleMarkieren) \
    X(nxLng_NochOhneFunktion) \
    X(nxLng_Herr) \
    X(nxLng_Herrn) \
    X(nxLng_Frau) \
    X(nxLng_Rechts) \
    X(nxLng_Links) \
    X(nxLng_RechtsUndLinks) \
    X(nxLng_RechtsAbk) \
    X(nxLng_LinksAbk) \
    X(nxLng_Mo) \
    X(nxLng_Di) \
    X(nxLng_Mi) \
    X(nxLng_Do) \
    X(nxLng_Fr) \
    X(nxLng_Sa) \
    X(nxLng_So) \
    X(nxLng_Import) \
    X(nxLng_Export) \
    X(nxLng_FalschesPasswort) \
    X(nxLng_Bemerkung) \
    X(nxLng_Dateiname)

// Generated from the macro, so the enumerators run from 0 in list order and match the index of
// each name and text in languageobjectstandard.cpp.
enum TnxLanguageItems_Standard : int { NX_LANGUAGE_ITEMS_STANDARD(NX_LANGUAGE_ITEM_VALUE) };

class TnxLanguageObjectStandard final : public TnxLanguageItemObject<TnxLanguageItems_Standard>
{
public:
    // Builds from the group data kept in languageobjectstandard.cpp.
    TnxLanguageObjectStandard();
};
