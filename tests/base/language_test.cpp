/*
 * Checks the language objects. Each is a fixed table of items with a name, an index and a built-in
 * text per supported language, over which alternative texts can be set, loaded and saved.
 * LanguageItemValueFromIndex prefers an alternative and turns the "#13" and "$leer$" markers into
 * a line break and an empty text. It can also fall back to another language's text in asterisks.
 * The static helpers of TnxLanguageBaseClassObject map language types to codes, ids, names, sets
 * and arrays. CreateLanguageObjects makes the process-wide objects and ReleaseLanguageObjects
 * frees them.
 */
#include "base/exceptions.h"
#include "base/languages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Passes true for the two flags that apply alternatives and convert markers, as
// LineBreaksAndEmptyMarker shows, leaving only the fallback to the caller.
QString Lookup(const TnxLanguageBaseObject &aObject, TnxLanguageType aLngType, int aIndex, bool aFallback = true)
{
    return aObject.LanguageItemValueFromIndex(aLngType, aIndex, true, true, aFallback);
}

// Runs aCall and returns the message of the EGeneralException it must raise.
QString GeneralErrorOf(const std::function<void()> &aCall)
{
    try {
        aCall();
    } catch (const EGeneralException &e) {
        return e.message();
    }
    return QStringLiteral("<no EGeneralException>");
}

// Overrides only the abstract operation, as a class that forgets the others would.
class BareLanguageObject : public TnxLanguageBaseObject
{
public:
    // This is the only override, so every other virtual call reaches the base version, which
    // raises "Function nicht überschrieben".
    QString TypeSubName() const override { return QStringLiteral("Bare"); }
};

} // namespace

TEST(LanguageObjects, GermanTextSamples)
{
    const TnxLanguageObjectStandard standard;
    const TnxLanguageObjectDateTimeTools periods;
    const TnxLanguageObjectGpl6 gpl6;
    struct Sample
    {
        const TnxLanguageBaseObject *object;
        int index;
        const char *name;
        QString text;
    };
    // Each sample must map its name to its index and back, and give its German text through
    // Lookup; index 366, the last entry, has an empty text.
    const Sample samples[] = {
        {&standard, 0, "nxLng_BtnJa", "&Ja"},
        {&standard, 4, "nxLng_ja", "Ja"},
        {&standard, 5, "nxLng_nein", "Nein"},
        {&standard, 9, "nxLng_Bestaetigung", "Bestätigung"},
        {&standard, 11, "nxLng_Aendern", "Ändern"},
        {&standard, 23, "nxLng_MarkierungEntfernen", "Markierunge entfernen"},
        {&standard, 38, "nxLng_Fr", "Fr"},
        {&standard, 45, "nxLng_Dateiname", "Dateiname"},
        {&periods, 0, "nxLng_nxdtpNichtDefiniert", "Kein definierter Zeitraum"},
        {&periods, 3, "nxLng_nxdtpDayNextNext", "Übermorgen"},
        {&periods, 13, "nxLng_nxdtpMonthNextNext", "Übernaechster Monat"},
        {&periods, 14, "nxLng_nxdtpMonthBefore", "Letzer Monat"},
        {&periods, 20, "nxLng_nxdtpYearBeforeBefore", "Vorletztes Jahr"},
        {&gpl6, 1, "gpl6Lng000_abweichendeAddition", "abweichende Addition"},
        {&gpl6, 9, "gpl6Lng000_aduGroesser", "größerer Durchmesser"},
        {&gpl6, 26, "gpl6Lng000_aspDoppelAsphaerisch", "Bi/Doppelasphärisch"},
        {&gpl6, 53, "gpl6Lng000_boAugendrehpunktAbstandBStrich", "074: Augendrehpunktabstand b'"},
        {&gpl6, 62, "gpl6Lng000_boBranding", "199: Banding"},
        {&gpl6, 102, "gpl6Lng000_boNichtgefuellt", "000: Nicht gefüllt"},
        {&gpl6, 104, "gpl6Lng000_Bonusfaehig", "Bonusfähig"},
        {&gpl6, 119, "gpl6Lng000_boPupillendurchmesser", "260: Pupillendurchmesser"},
        {&gpl6, 123, "gpl6Lng000_boZylinderAchse", "023: Zylinder-Achse (Graduellfarben,Polarisierend)"},
        {&gpl6, 128, "gpl6Lng000_stEgal", "egal"},
        {&gpl6, 142, "gpl6Lng000_DFueRabatt", "DFÜ-Rabatt"},
        {&gpl6, 166, "gpl6Lng000_Filter", "Filter < 15%"},
        {&gpl6, 177, "gpl6Lng000_GeometriefuerAlleDeZentriertenDMElliptisch",
         "Geom. für alle dezentrierten Ø (elliptisch)"},
        {&gpl6, 193, "gpl6Lng000_gpl6KombiBezeichnungKeinGlas", "[keine Glas]"},
        {&gpl6, 239, "gpl6Lng000_LadenVonBezeichnungsvorgaben", "Laden vom Bezeichnungsvorgaben..."},
        {&gpl6, 290, "gpl6Lng000_pftListenEk", "Listen EK"},
        {&gpl6, 313, "gpl6Lng000_ExportgruppenWerdenGeschrieben", "Exportgruppen werden geschrieben"},
        {&gpl6, 340, "gpl6Lng000_Vericherunginkl", "Vericherung inkl."},
        {&gpl6, 348, "gpl6Lng000_WirkungausserhalbdesLieferbereichs", "Wirkung ausserhalb des Lieferbereichs"},
        {&gpl6, 364, "gpl6Lng000_zugefuegt", "zugefügt"},
        {&gpl6, 365, "gpl6Lng000_zweifachVerlauf", "zweifach Verlauf"},
        {&gpl6, 366, "gpl6Lng999_999A_LetzterEintrag", ""},
    };
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.object->LanguageItemNameFromIndex(s.index), QLatin1String(s.name));
        EXPECT_EQ(s.object->LanguageItemIndexFromItemName(QLatin1String(s.name)), s.index);
        EXPECT_EQ(Lookup(*s.object, nxLtDe, s.index), s.text);
    }

    // Without a language argument these calls return the German text.
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Fertig), QStringLiteral("Fertig"));
    EXPECT_EQ(gpl6.LanguageTypeAsString(gpl6Lng000_Fertig), QStringLiteral("gpl6Lng000_Fertig"));
    EXPECT_EQ(periods.LanguageItemValueFromType(nxLng_nxdtpWeekNext), QStringLiteral("Nächste Woche"));
}

TEST(LanguageObjects, ClassShapes)
{
    const TnxLanguageObjectStandard standard;
    const TnxLanguageObjectDateTimeTools periods;
    const TnxLanguageObjectGpl6 gpl6;
    // All ten languages in the order the standard and gpl6 classes report them, the
    // pseudo-language XX first.
    const TnxLanguageTypeArray all{nxLtXX, nxLtDe, nxLtEn, nxLtFr, nxLtIt, nxLtHu, nxLtEs, nxLtNl, nxLtCz, nxLtGr};

    EXPECT_EQ(standard.TypeSubName(), QStringLiteral("Standard"));
    // The item counts fix the index ranges: 0 to 45, 0 to 20 and 0 to 366.
    EXPECT_EQ(standard.LanguageItemCount(), 46);
    EXPECT_EQ(standard.GetAvailableLanguagesArray(), all);
    EXPECT_EQ(periods.TypeSubName(), QStringLiteral("DateTimeTools"));
    EXPECT_EQ(periods.LanguageItemCount(), 21);
    EXPECT_EQ(periods.GetAvailableLanguagesArray(),
              (TnxLanguageTypeArray{nxLtXX, nxLtDe, nxLtEn, nxLtFr, nxLtHu, nxLtIt, nxLtGr}));
    EXPECT_EQ(periods.AvailableLanguageCount(), 7);
    // Seven bits are set, one for each language in the array above.
    EXPECT_EQ(periods.GetAvailableLanguagesSet().mask(), 0b10001111110);
    EXPECT_EQ(gpl6.TypeSubName(), QStringLiteral("Gpl6Edit"));
    EXPECT_EQ(gpl6.LanguageItemCount(), 367);
    EXPECT_EQ(gpl6.GetAvailableLanguagesArray(), all);

    // German is complete except for the catalogue items described as having no German text.
    EXPECT_TRUE(standard.CheckLanguageValues(nxLtDe));
    EXPECT_TRUE(periods.CheckLanguageValues(nxLtDe));
    QStringList missing;
    // Missing names come in index order, as the first and last entries show: Zeichensatz1, then 10
    // to 16, then 2 to 9.
    EXPECT_FALSE(gpl6.CheckLanguageValues(nxLtDe, &missing));
    QStringList expected{"gpl6Lng999_998A_ErsterEintrag", "gpl6Lng000_EgalKuerzel"};
    for (int n : {1, 10, 11, 13, 14, 15, 16, 2, 3, 4, 5, 6, 7, 8, 9})
        expected << QStringLiteral("gpl6Lng000_Zeichensatz%1").arg(n);
    expected << "gpl6Lng999_999A_LetzterEintrag";
    EXPECT_EQ(missing, expected);
}

TEST(LanguageObjects, FallbackToOtherLanguages)
{
    const TnxLanguageObjectStandard standard;
    const TnxLanguageObjectDateTimeTools periods;
    const TnxLanguageObjectGpl6 gpl6;

    // EgalKuerzel and ErsterEintrag have no German text and take another language's, wrapped in
    // asterisks. Zeichensatz16 and the last entry have none in any language and stay empty.
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_EgalKuerzel), QStringLiteral("*W*"));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng999_998A_ErsterEintrag), QStringLiteral("*first entry*"));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Zeichensatz16), QString());
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng999_999A_LetzterEintrag), QString());
    // With the fallback off, the gap stays empty.
    EXPECT_EQ(gpl6.LanguageItemValueFromType(nxLtDe, gpl6Lng000_EgalKuerzel, false), QString());

    // Languages are tried in ordinal order: the pseudo-language's single text comes before German.
    EXPECT_EQ(Lookup(standard, nxLtEs, nxLng_BtnJa), QStringLiteral("*Ja*"));
    // XX has no text for BtnNein, so the German "&Nein" is the first found.
    EXPECT_EQ(Lookup(standard, nxLtEs, nxLng_BtnNein), QStringLiteral("*&Nein*"));
    // This is XX's own text, which the Es lookup above returned in asterisks.
    EXPECT_EQ(Lookup(standard, nxLtXX, nxLng_BtnJa), QStringLiteral("Ja"));
    EXPECT_EQ(Lookup(standard, nxLtEs, nxLng_BtnNein, false), QString());
    // A language the class does not handle has no texts but still falls back.
    EXPECT_EQ(Lookup(periods, nxLtEs, nxLng_nxdtpDayThis), QStringLiteral("*Heute*"));
    // With raising off, an unsupported language yields an empty original text instead of the error
    // shown in ErrorMessages.
    EXPECT_EQ(periods.GetLanguageItemOriginalValueFromIndex(nxLtEs, nxLng_nxdtpDayThis, false), QString());
}

TEST(LanguageObjects, LineBreaksAndEmptyMarker)
{
    TnxLanguageObjectGpl6 gpl6;
    // The alternatives set here carry the markers that the lookup converts.
    gpl6.SetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_Glas, QStringLiteral("Zeile 1#13Zeile 2"));
    gpl6.SetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_Farbe, QStringLiteral("$leer$"));

    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Glas), QStringLiteral("Zeile 1\r\nZeile 2"));
    // With the conversion flag off, the marker comes back as stored.
    EXPECT_EQ(gpl6.LanguageItemValueFromIndex(nxLtDe, gpl6Lng000_Glas, true, false, true),
              QStringLiteral("Zeile 1#13Zeile 2"));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Farbe), QString());
    EXPECT_EQ(gpl6.LanguageItemValueFromIndex(nxLtDe, gpl6Lng000_Farbe, true, false, true), QStringLiteral("$leer$"));
    // With alternatives off, the built-in text shows and the marker plays no part.
    EXPECT_EQ(gpl6.LanguageItemValueFromIndex(nxLtDe, gpl6Lng000_Farbe, false, true, true), QStringLiteral("Farbe"));
}

TEST(LanguageObjects, FindItemsByNameAndText)
{
    const TnxLanguageObjectGpl6 gpl6;
    // "egal" is the text of several items; the first one wins.
    EXPECT_EQ(gpl6.LanguageItemIndexFromItemValue(nxLtDe, QStringLiteral("EGAL"), true, true, true),
              int(gpl6Lng000_bemEgal));
    // Text matches ignore letter case: "EGAL" above and "egal" here find the same item.
    EXPECT_EQ(gpl6.LanguageItemNameFromItemValue(nxLtDe, QStringLiteral("egal"), true, true, true),
              QStringLiteral("gpl6Lng000_bemEgal"));
    // While fallback is on, the search also matches a fallback text, asterisks included.
    EXPECT_EQ(gpl6.LanguageItemFromItemValue(nxLtDe, QStringLiteral("*w*"), true, true, true), gpl6Lng000_EgalKuerzel);
    // With fallback off, "*w*" matches nothing and the given default comes back.
    EXPECT_EQ(gpl6.LanguageItemFromItemValue(nxLtDe, QStringLiteral("*w*"), true, true, false, gpl6Lng000_Glas),
              gpl6Lng000_Glas);
    // Text that is not found gives -1 for the index and an empty name.
    EXPECT_EQ(gpl6.LanguageItemIndexFromItemValue(nxLtDe, QStringLiteral("gibt es nicht"), true, true, true), -1);
    EXPECT_EQ(gpl6.LanguageItemNameFromItemValue(nxLtDe, QStringLiteral("gibt es nicht"), true, true, true), QString());

    // Names match in any letter case. An unknown name gives the first item or the given default,
    // but -1 from the index form.
    EXPECT_EQ(gpl6.LanguageItemFromItemName(QStringLiteral("GPL6LNG000_GLAS")), gpl6Lng000_Glas);
    EXPECT_EQ(gpl6.LanguageItemFromItemName(QStringLiteral("nichts")), gpl6Lng999_998A_ErsterEintrag);
    EXPECT_EQ(gpl6.LanguageItemFromItemName(QStringLiteral("nichts"), gpl6Lng000_Farbe), gpl6Lng000_Farbe);
    EXPECT_EQ(gpl6.LanguageItemIndexFromItemName(QStringLiteral("nichts")), -1);
    EXPECT_EQ(gpl6.LanguageItemValueFromItemName(nxLtDe, QStringLiteral("gpl6lng000_glas"), true, true, true),
              QStringLiteral("Glas"));
    // An unknown name gives an empty value rather than raising.
    EXPECT_EQ(gpl6.LanguageItemValueFromItemName(nxLtDe, QStringLiteral("nichts"), true, true, true), QString());
    // Index 182 is Glas in the gpl6 table.
    EXPECT_EQ(gpl6.LanguageItemFromIndex(182), gpl6Lng000_Glas);
}

TEST(LanguageObjects, AlternativeTexts)
{
    // An alternative wins over the built-in text unless alternatives are switched off.
    TnxLanguageObjectGpl6 gpl6;
    gpl6.SetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_Fertig, QStringLiteral("Erledigt"));
    EXPECT_TRUE(gpl6.LanguageItemAlternativValueAvailable(nxLtDe, gpl6Lng000_Fertig));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Fertig), QStringLiteral("Erledigt"));
    EXPECT_EQ(gpl6.LanguageItemValueFromIndex(nxLtDe, gpl6Lng000_Fertig, false, true, true), QStringLiteral("Fertig"));

    // Equal to the built-in text apart from letter case: the alternative is cleared.
    gpl6.SetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_Fertig, QStringLiteral("FERTIG"));
    EXPECT_EQ(gpl6.GetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_Fertig), QString());
    EXPECT_FALSE(gpl6.LanguageItemAlternativValueAvailable(nxLtDe, gpl6Lng000_Fertig));

    // An alternative fills a gap of the built-in table without asterisks.
    gpl6.SetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_EgalKuerzel, QStringLiteral("E"));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_EgalKuerzel), QStringLiteral("E"));
    // An unknown language or an index one past the end gives an empty text, without raising.
    EXPECT_EQ(gpl6.GetLanguageItemAlternativValueFromIndex(nxLtUnknown, 0), QString());
    EXPECT_EQ(gpl6.GetLanguageItemAlternativValueFromIndex(nxLtDe, 367), QString());
}

TEST(LanguageObjects, AlternativeTextLines)
{
    TnxLanguageObjectGpl6 gpl6;
    // Each line is a two-letter code followed by the item name, "=" and the text; lines that fail
    // any part are skipped.
    gpl6.LoadAlternativValuesFromStrings({
        "deGPL6LNG000_FERTIG=Erledigt", // code and name in any letter case
        "DeGpl6Lng000_Marke=a=b",       // the text runs from the first "="
        "EnGpl6Lng000_Glas=Lens",
        "DeGpl6Lng000_Farbe=FARBE", // same as built-in: nothing stored
        "DeGpl6Lng000_Glas",        // no "="
        "XyGpl6Lng000_Glas=x",      // unknown language
        "DeGpl6Lng000_Unbekannt=x", // unknown item
        "De=x",
        "",
    });
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Fertig), QStringLiteral("Erledigt"));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Marke), QStringLiteral("a=b"));
    EXPECT_EQ(gpl6.LanguageItemValueFromType(nxLtEn, gpl6Lng000_Glas, true), QStringLiteral("Lens"));
    // The English line leaves German alone, and the skipped lines change nothing.
    EXPECT_EQ(gpl6.LanguageItemValueFromType(gpl6Lng000_Glas), QStringLiteral("Glas"));

    QStringList lines{"vorher"};
    // Saving appends to the list, keeping "vorher". It writes the code with a capital first letter
    // and the name in its declared spelling.
    gpl6.SaveAlternativValuesToStrings(lines);
    const QStringList expected{"vorher", "Degpl6Lng000_Fertig=Erledigt", "Degpl6Lng000_Marke=a=b",
                               "Engpl6Lng000_Glas=Lens"};
    EXPECT_EQ(lines, expected);

    TnxLanguageObjectGpl6 reloaded;
    // Reloading the saved lines skips "vorher", and saving again into an empty list gives just the
    // three lines.
    reloaded.LoadAlternativValuesFromStrings(lines);
    QStringList again;
    reloaded.SaveAlternativValuesToStrings(again);
    EXPECT_EQ(again, expected.mid(1));

    // Lines follow the class's order of languages, not the ordinal order.
    TnxLanguageObjectDateTimeTools periods;
    periods.LoadAlternativValuesFromStrings({"Itnxlng_nxdtpdaythis=Oggi", "Hunxlng_nxdtpdaythis=Ma"});
    QStringList periodLines;
    periods.SaveAlternativValuesToStrings(periodLines);
    // Hu comes before It here, as in this class's language array.
    EXPECT_EQ(periodLines, (QStringList{"HunxLng_nxdtpDayThis=Ma", "ItnxLng_nxdtpDayThis=Oggi"}));
}

TEST(LanguageObjects, ErrorMessages)
{
    TnxLanguageObjectGpl6 gpl6;
    TnxLanguageObjectDateTimeTools periods;
    BareLanguageObject bare;
    QString name, value;
    struct Case
    {
        std::function<void()> call;
        QString message;
    };
    // Index messages give the highest valid index, one less than the item count: 366 and 20.
    const Case cases[] = {
        {[&] { Lookup(gpl6, nxLtDe, -1); },
         "TnxLanguageBaseObject.LanguageItemValueFromIndex -> Index out of range -> Value:-1 Max:366"},
        {[&] { Lookup(gpl6, nxLtDe, 367); },
         "TnxLanguageBaseObject.LanguageItemValueFromIndex -> Index out of range -> Value:367 Max:366"},
        {[&] { gpl6.LanguageItemFromIndex(367); },
         "TnxLanguageObjectGpl6.LanguageItemFromIndex -> Index out of range -> Value:367 Max:366"},
        {[&] { periods.LanguageItemNameFromIndex(-1); },
         "TnxLanguageObjectDateTimeTools.LanguageItemFromIndex -> Index out of range -> Value:-1 Max:20"},
        {[&] { gpl6.CheckItemIndexInRange(400, "Aufrufer"); }, "Aufrufer -> Index out of range -> Value:400 Max:366"},
        {[&] { gpl6.GetLanguageItemOriginalValueFromIndex(nxLtUnknown, 1, true); },
         "TnxLanguageObjectGpl6.GetLanguageItemOriginalValueFromIndex -> aLagtype unbekannt"},
        {[&] { periods.GetLanguageItemOriginalValueFromIndex(nxLtEs, 1, true); },
         "TnxLanguageObjectDateTimeTools.GetLanguageItemOriginalValueFromIndex -> aLagtype unbekannt"},
        {[&] { periods.SetLanguageItemAlternativValueFromIndex(nxLtEs, 1, "x"); },
         "TnxLanguageBaseObject.SetLanguageItemAlternativValueFromIndex -> Sprache nicht unterstützt"},
        {[&] { periods.SetLanguageItemAlternativValueFromIndex(nxLtDe, 21, "x"); },
         "TnxLanguageBaseObject.SetLanguageItemAlternativValueFromIndex -> Index ausserhalb: 21"},
        {[&] { gpl6.AdditionalLanguageSourceData(0, name, value); },
         "TnxLanguageBaseObject.AdditionalLanguageSourceData -> Index Out of Range:0 max:0"},
        {[&] { TnxLanguageBaseClassObject::GetLngCodeFromType(nxLtUnknown); },
         "TnxLanguageBaseClassObject.GetLngCodeFromType -> languageCode besteht nicht aus zwei Zeichen ->   "},
        {[&] {
             // Turning a set into text raises on its first member that has no code.
             TnxLanguageBaseClassObject::GetLngTypeSetAsString({nxLtUnknown, nxLtDe}, "", ",");
         },
         "TnxLanguageBaseClassObject.GetLngCodeFromType -> languageCode besteht nicht aus zwei Zeichen ->   "},
        {[&] { TnxLanguageBaseClassObject::GetLngNameFromType(TnxLanguageType(11)); },
         "TnxLanguageBaseClassObject.CheckLanguageTypeData -> nxLanguageTypeData nicht korrekt: 11"},
        {[&] { bare.GetAvailableLanguagesArray(); },
         "TnxLanguageBaseObject.GetAvailableLanguagesArray -> Function nicht überschrieben"},
        {[&] { bare.GetLanguageItemOriginalValueFromIndex(nxLtDe, 0, false); },
         "TnxLanguageBaseObject.GetLanguageItemOriginalValueFromIndex -> Function nicht überschrieben"},
        {[&] { bare.LanguageItemCount(); }, "TnxLanguageBaseObject.LanguageItemCount -> Function nicht überschrieben"},
        {[&] { bare.LanguageItemNameFromIndex(0); },
         "TnxLanguageBaseObject.LanguageItemNameFromIndex -> Function nicht überschrieben"},
    };
    // Each call must raise an EGeneralException with exactly this message.
    for (const Case &c : cases)
        EXPECT_EQ(GeneralErrorOf(c.call), c.message);

    // A failed store leaves the alternative texts as they were.
    EXPECT_EQ(periods.GetLanguageItemAlternativValueFromIndex(nxLtDe, 1), QString());
}

TEST(LanguageTypes, TableAndLookups)
{
    using C = TnxLanguageBaseClassObject;
    // Each row of the table sits at the position of its own type, so a type can index the table
    // directly.
    for (int i = 0; i < nxLanguageTypeCount; ++i) {
        EXPECT_EQ(nxLanguageTypeData[i].LngType, i);
        EXPECT_NO_THROW(C::CheckLanguageTypeData(TnxLanguageType(i)));
    }
    // Codes match in any letter case; unknown or empty codes give nxLtUnknown.
    EXPECT_EQ(C::GetTypeFromLngCode("de"), nxLtDe);
    EXPECT_EQ(C::GetTypeFromLngCode("XX"), nxLtXX);
    EXPECT_EQ(C::GetTypeFromLngCode("Zz"), nxLtUnknown);
    EXPECT_EQ(C::GetTypeFromLngCode(""), nxLtUnknown);
    EXPECT_EQ(C::GetLngCodeFromType(nxLtGr), QStringLiteral("Gr"));
    // Ids are not ordinals: XX has id 100 and Es id 6, and an unknown id gives nxLtUnknown.
    EXPECT_EQ(C::GetLngIdFromType(nxLtXX), 100);
    EXPECT_EQ(C::GetTypeFromLngId(100), nxLtXX);
    EXPECT_EQ(C::GetTypeFromLngId(6), nxLtEs);
    EXPECT_EQ(C::GetTypeFromLngId(42), nxLtUnknown);
    EXPECT_EQ(C::GetLngNameFromType(nxLtFr), QStringLiteral("Français"));
    // Names match in any letter case, non-ASCII letters included.
    EXPECT_EQ(C::GetTypeFromLngName("ESPAÑOL"), nxLtEs);
    EXPECT_EQ(C::GetTypeFromLngName("Klingonisch"), nxLtUnknown);
}

TEST(LanguageTypes, SetsAndArrays)
{
    using C = TnxLanguageBaseClassObject;
    const TnxLanguageTypeArray array{nxLtGr, nxLtDe, nxLtGr};
    // An array keeps order and duplicates, while a set keeps each language once in ordinal order,
    // so De comes before Gr.
    EXPECT_EQ(C::GetLngTypeArrayAsString(array, "-", ";"), QStringLiteral("-Gr;-De;-Gr"));
    EXPECT_EQ(C::GetLngTypeSetAsString(C::GetTypeSetFromArray(array), "-", ";"), QStringLiteral("-De;-Gr"));
    // An empty set gives an empty text, without the prefix or the separator.
    EXPECT_EQ(C::GetLngTypeSetAsString({}, "-", ";"), QString());
    EXPECT_EQ(C::DifferentLanguagesCount(array), 2);
    EXPECT_EQ(C::DifferentLanguagesCount(TnxLanguageTypeSet{nxLtDe, nxLtEn, nxLtXX}), 3);
    EXPECT_EQ(C::AvailableLanguageTypes(array), (TnxLanguageTypeArray{nxLtDe, nxLtGr}));
    EXPECT_EQ(C::GetTypeSetFromArray(array).mask(), (1 << 2) | (1 << 10));
    // 2044 sets bits 2 to 10, nine bits, so the array has nine members.
    EXPECT_EQ(C::GetTypeArrayFromSet(TnxLanguageTypeSet(2044)).size(), 9);
    // Ordinals above 15 do not fit the mask and are left out.
    EXPECT_TRUE(C::GetTypeSetFromArray({TnxLanguageType(16)}).isEmpty());

    QStringList names{"alt"};
    // The list is replaced, not appended to; by default it names the nine languages without XX.
    C::LngNamesToStrings(names);
    EXPECT_EQ(names, (QStringList{"Deutsch", "English", "Français", "Italiano", "Magyar", "Español", "Nederlands",
                                  "Cesko", "Greek"}));
    C::LngNamesToStrings(names, array);
    // From an array, duplicates and order are kept.
    EXPECT_EQ(names, (QStringList{"Greek", "Deutsch", "Greek"}));
    C::LngNamesToStrings(names, TnxLanguageTypeSet{nxLtXX, nxLtEn});
    EXPECT_EQ(names, (QStringList{"XX", "English"}));
}

TEST(LanguageObjects, AdditionalLanguageSource)
{
    TnxLanguageObjectStandard standard;
    // The extra source starts empty, with German as its language.
    EXPECT_EQ(standard.AdditionalLanguageLngType(), nxLtDe);
    EXPECT_EQ(standard.AdditionalLanguageSourceCount(), 0);
    // Worked cases: "Name=Wert" splits at the "=", and "a==b" splits at the first one, giving the
    // value "=b". An empty name, a name with a blank, or a line without "=" fails and empties both
    // outputs.
    standard.AdditionalLanguageSource() = {"Name=Wert", "a==b", "=x", "Na me=x", "ohne"};
    struct Case
    {
        bool ok;
        QString name, value;
    };
    const Case cases[] = {{true, "Name", "Wert"}, {true, "a", "=b"}, {false, "", ""}, {false, "", ""}, {false, "", ""}};
    for (int i = 0; i < 5; ++i) {
        QString name = "vorher", value = "vorher";
        EXPECT_EQ(standard.AdditionalLanguageSourceData(i, name, value), cases[i].ok) << i;
        EXPECT_EQ(name, cases[i].name) << i;
        EXPECT_EQ(value, cases[i].value) << i;
    }
}

TEST(LanguageObjects, ProcessWideInstances)
{
    // Makes the process-wide objects and sets the active language to German.
    CreateLanguageObjects();
    EXPECT_EQ(GlobalActiveLanguage, nxLtDe);
    EXPECT_EQ(LanguageStandard().LanguageItemValueFromType(nxLng_ja, true), QStringLiteral("Ja"));
    EXPECT_EQ(LanguageStandard().LanguageItemValueFromType(nxLng_nein, true), QStringLiteral("Nein"));
    EXPECT_EQ(LanguageDateTimeTools().LanguageItemValueFromType(nxLng_nxdtpYearThis), QStringLiteral("Dieses Jahr"));

    // Release frees the objects with their alternative texts; the next use starts afresh.
    LanguageGpl6().SetLanguageItemAlternativValueFromIndex(nxLtDe, gpl6Lng000_Glas, QStringLiteral("Linse"));
    EXPECT_EQ(LanguageGpl6().LanguageItemValueFromType(gpl6Lng000_Glas), QStringLiteral("Linse"));
    ReleaseLanguageObjects();
    EXPECT_EQ(LanguageGpl6().LanguageItemValueFromType(gpl6Lng000_Glas), QStringLiteral("Glas"));
    // Frees the object that the previous lookup made afresh.
    ReleaseLanguageObjects();
}
