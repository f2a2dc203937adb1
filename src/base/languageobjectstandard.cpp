/*
 * Builds the constant data of the general-words group and hands it to TnxLanguageItemObject. Item
 * names come from the same list macro as the enumeration, and each language's texts are index-text
 * pairs. kGroup ties names, languages and tables together, and the base constructor places each
 * text by its index, so the pairs need not be in order.
 */
#include "base/languageobjectstandard.h"

namespace {

const char *const kItemNames[] = {NX_LANGUAGE_ITEMS_STANDARD(NX_LANGUAGE_ITEM_NAME)};
// Fails to compile when the list macro no longer has 46 items, the number the German table below
// covers one by one.
static_assert(std::size(kItemNames) == 46);

// One pair for each of the 46 items; the order follows the enumeration, but only each pair's Index
// decides where its text goes.
const TnxLanguageText kTextsDe[] = {
    {nxLng_BtnJa, u"&Ja"},
    {nxLng_BtnNein, u"&Nein"},
    {nxLng_BtnOK, u"&OK"},
    {nxLng_BtnAbbrechen, u"&Abbrechen"},
    {nxLng_ja, u"Ja"},
    {nxLng_nein, u"Nein"},
    {nxLng_OK, u"OK"},
    {nxLng_Abbrechen, u"Abbrechen"},
    {nxLng_Information, u"Information"},
    {nxLng_Bestaetigung, u"Bestätigung"},
    {nxLng_Neu, u"Neu"},
    {nxLng_Aendern, u"Ändern"},
    {nxLng_Loeschen, u"Löschen"},
    {nxLng_Schliessen, u"Schliessen"},
    {nxLng_Uebernehmen, u"Übernehmen"},
    {nxLng_Verwerfen, u"Verwerfen"},
    {nxLng_Beenden, u"Beenden"},
    {nxLng_Drucken, u"Drucken"},
    {nxLng_ListeDrucken, u"Liste drucken"},
    {nxLng_PepperDrucken, u"Pepper drucken"},
    {nxLng_Kopieren, u"kopieren"},
    {nxLng_Einfuegen, u"einfügen"},
    {nxLng_Fehler, u"Fehler"},
    {nxLng_MarkierungEntfernen, u"Markierunge entfernen"},
    {nxLng_AlleMarkieren, u"Alle markieren"},
    {nxLng_NochOhneFunktion, u"Noch ohne Funktion"},
    {nxLng_Herr, u"Herr"},
    {nxLng_Herrn, u"Herrn"},
    {nxLng_Frau, u"Frau"},
    {nxLng_Rechts, u"rechts"},
    {nxLng_Links, u"links"},
    {nxLng_RechtsUndLinks, u"rechts und links"},
    {nxLng_RechtsAbk, u"R"},
    {nxLng_LinksAbk, u"L"},
    {nxLng_Mo, u"Mo"},
    {nxLng_Di, u"Di"},
    {nxLng_Mi, u"Mi"},
    {nxLng_Do, u"Do"},
    {nxLng_Fr, u"Fr"},
    {nxLng_Sa, u"Sa"},
    {nxLng_So, u"So"},
    {nxLng_Import, u"Import"},
    {nxLng_Export, u"Export"},
    {nxLng_FalschesPasswort, u"Falsches Passwort"},
    {nxLng_Bemerkung, u"Bemerkung"},
    {nxLng_Dateiname, u"Dateiname"},
};
// The pseudo-language holds a single text.
const TnxLanguageText kTextsXX[] = {{nxLng_BtnJa, u"Ja"}};

// German has every text, so the other languages never show through; their tables stay empty.
const TnxLanguageType kAvailableLanguages[] = {nxLtXX, nxLtDe, nxLtEn, nxLtFr, nxLtIt,
                                               nxLtHu, nxLtEs, nxLtNl, nxLtCz, nxLtGr};
// Every listed language gets a table, even an empty one, so the base object counts all ten as
// handled and returns empty texts for them instead of raising.
constexpr TnxLanguageTextTable kTextTables[] = {
    {nxLtXX, kTextsXX}, {nxLtDe, kTextsDe}, {nxLtEn, {}}, {nxLtFr, {}}, {nxLtIt, {}},
    {nxLtHu, {}},       {nxLtEs, {}},       {nxLtNl, {}}, {nxLtCz, {}}, {nxLtGr, {}},
};

// The object keeps this group by reference, so it must be a namespace-scope constant that lives as
// long as the program.
constexpr TnxLanguageGroupData kGroup = {"TnxLanguageObjectStandard", "Standard", kItemNames, kAvailableLanguages,
                                         kTextTables};

} // namespace

TnxLanguageObjectStandard::TnxLanguageObjectStandard() : TnxLanguageItemObject(kGroup) {}
