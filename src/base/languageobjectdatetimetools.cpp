/*
 * Defines the date-period texts as a fixed group: 21 item names, the languages offered, and one
 * text table per language, of which only German is filled. The three tables and the group and type
 * names are bundled into one constant. The constructor hands that constant to
 * TnxLanguageItemObject.
 */
#include "base/languageobjectdatetimetools.h"

namespace {

const char *const kItemNames[] = {NX_LANGUAGE_ITEMS_DATETIMETOOLS(NX_LANGUAGE_ITEM_NAME)};
// Ties the name list to 21 entries, the same number of German texts below.
static_assert(std::size(kItemNames) == 21);

// Each entry pairs an item constant with its German text.
const TnxLanguageText kTextsDe[] = {
    {nxLng_nxdtpNichtDefiniert, u"Kein definierter Zeitraum"},
    {nxLng_nxdtpDayThis, u"Heute"},
    {nxLng_nxdtpDayNext, u"Morgen"},
    {nxLng_nxdtpDayNextNext, u"Übermorgen"},
    {nxLng_nxdtpDayBefore, u"Gestern"},
    {nxLng_nxdtpDayBeforeBefore, u"Vorgestern"},
    {nxLng_nxdtpWeekThis, u"Diese Woche"},
    {nxLng_nxdtpWeekNext, u"Nächste Woche"},
    {nxLng_nxdtpWeekNextNext, u"Übernächste Woche"},
    {nxLng_nxdtpWeekBefore, u"Letzte Woche"},
    {nxLng_nxdtpWeekBeforeBefore, u"Vorletzte Woche"},
    {nxLng_nxdtpMonthThis, u"Dieser Monat"},
    {nxLng_nxdtpMonthNext, u"Nächster Monat"},
    {nxLng_nxdtpMonthNextNext, u"Übernaechster Monat"},
    {nxLng_nxdtpMonthBefore, u"Letzer Monat"},
    {nxLng_nxdtpMonthBeforeBefore, u"Vorletzter Monat"},
    {nxLng_nxdtpYearThis, u"Dieses Jahr"},
    {nxLng_nxdtpYearNext, u"Nächstes Jahr"},
    {nxLng_nxdtpYearNextNext, u"Übernächstes Jahr"},
    {nxLng_nxdtpYearBefore, u"Letztes Jahr"},
    {nxLng_nxdtpYearBeforeBefore, u"Vorletztes Jahr"},
};
// German has every text, so the other languages never show through; their tables stay empty.
// The order of the available languages is the order in which alternative texts are written.
const TnxLanguageType kAvailableLanguages[] = {nxLtXX, nxLtDe, nxLtEn, nxLtFr, nxLtHu, nxLtIt, nxLtGr};
constexpr TnxLanguageTextTable kTextTables[] = {
    {nxLtXX, {}}, {nxLtDe, kTextsDe}, {nxLtEn, {}}, {nxLtFr, {}}, {nxLtIt, {}}, {nxLtHu, {}}, {nxLtGr, {}},
};

// Referenced by the object for its lifetime, so all of its parts are static constants in this
// file.
constexpr TnxLanguageGroupData kGroup = {"TnxLanguageObjectDateTimeTools", "DateTimeTools", kItemNames,
                                         kAvailableLanguages, kTextTables};

} // namespace

// Passes the fixed group data; the class has no state of its own.
TnxLanguageObjectDateTimeTools::TnxLanguageObjectDateTimeTools() : TnxLanguageItemObject(kGroup) {}
