/*
 * Declares the catalogue's enumerations, each one byte wide, and for most of them a table pairing
 * each value with the integer code the SF6 package writes for it. FromSf6Code and Sf6Code search
 * these tables linearly, so the order of pairs does not matter, and where a code or value appears
 * twice the first pair wins. An unknown code goes to the specialization's fallback, which is not
 * always the value with code 0. A value without a pair gives -1. Fixed-size set aliases over some
 * enumerations close the file.
 */
#pragma once
// The enumerations shared by the catalogue, with the integer codes by which
// the SF6 package writes them, and the sets built on them.

#include "catalogue/enumset.h"

#include <array>
#include <cstdint>
#include <utility>

// The enumerations and their code tables are laid out as tables, one line per type.
// clang-format off
enum Tgpl6Einmehrstaerken : std::uint8_t {
    // Here ordinals and SF6 codes coincide (0 to 4), but only because the table maps them that
    // way. For other enumerations they differ, so casting a value to int gives its SF6 code only
    // where the table says so.
    emEinstaerken, emBifo, emTrifo, emGleitsicht, emOffice,
};
enum Tgpl6Material : std::uint8_t {
    // emegal has ordinal 0 and code 0, yet an unknown code reads as emSilikat rather than emegal.
    emegal, emSilikat, emKunststoff, emPolycarbonat, emTrivex,
};
enum Tgpl6MarkeEco : std::uint8_t {
    // mgVomGlasUebernehmen has ordinal 3 but code 9.
    mgStandard, mgMarke, mgEco, mgVomGlasUebernehmen,
};
enum TGpl6Asphaerisch : std::uint8_t {
    aspSphaerisch, aspAsphaerisch, aspDoppelAsphaerisch, aspFreiform,
};
enum Tgpl6Entspiegelung : std::uint8_t {
    // Ordinals 0 to 4 map to codes 0, 2, 5, 8 and 9. For example, casting eteinfachEt gives 1,
    // while Sf6Code(eteinfachEt) gives 2.
    etkeine, eteinfachEt, etMehrfachEt, etSuperET, etRueckseitigeET,
};
enum Tgpl6Farbe : std::uint8_t {
    // faEinfachVerlauf is ordinal 3 but code 4, and no value has code 3.
    faKeine, faFilter, faFarbe, faEinfachVerlauf, faZweifachVerlauf, faDreifachVerlauf,
};
enum TGpl6Hartschicht : std::uint8_t {
    hasNein, hasHart, hasSuperHart,
};
enum TGpl6Cleanschicht : std::uint8_t {
    clsNein, clsClean, clsSuperclean,
};
enum Tgpl6AbweichendeDM : std::uint8_t {
    admNein, admInklusive, admImPlusbereich,
};
enum Tgpl6Strasseneinschraenkung : std::uint8_t {
    stvokeineAngabe, stvokeineEinschraenkung, stvoNichtVerkehrstauglich, stvoNichtnachtfahrtauglich, stvonichtKFZTauglich, stvoAbhaengigvonMittendickeundVeredelung,
};
enum Tgpl6Einzelglasbestellung : std::uint8_t {
    ebnichtmoeglich, ebmoeglich, ebmitfiktivemGegenglas,
};
enum Tgpl6EinzelglasbestellungOptions : std::uint8_t {
    // The codes are 0, 2 and 9. Code 1 reads as ebmoeglich in Tgpl6Einzelglasbestellung but falls
    // back to ebonichtmoeglich here.
    ebonichtmoeglich, ebomitfiktivemGegenglas, eboVomGlasUebernehmen,
};
enum Tgpl6OfficeGlasAddDeg : std::uint8_t {
    gadKeineAngabeNotwendig, gadAdditionAngeben, gadDegressionAngeben,
};
enum Tgpl6WirkAddStufe : std::uint8_t {
    // Ordinals 0 to 4 carry codes 1, 2, 4, 8 and 9, so no value has code 0. Tgpl6DataGlasWirkung
    // starts its add, cylinder and sphere steps at as025, which has code 4.
    as100, as050, as025, as0125, as001,
};
enum Tgpl6Nahteiltyp : std::uint8_t {
    ntC, ntS, ntPanto, ntRund, ntExecutiv,
};
enum Tgpl6Blickrichtung : std::uint8_t {
    brNullBlickRichtung, brHauptblickrichtung,
};
enum Tgpl6Endrandung : std::uint8_t {
    erNein, erGetracteForm, erInGegebeneFassung, erInBestellterLagerfassung,
};
enum Tgpl6AbweichenderDurchmesser : std::uint8_t {
    aduNein, aduKleiner, aduGroesser, aduOptimiert,
};
enum Tgpl6AbweichendeDicke : std::uint8_t {
    adiNein, adiAbweichendeDicke, adiDickenreduktion,
};
enum Tgpl6AbweichendeForm : std::uint8_t {
    afNein, afOvalStattRund, afRundStattOval, afAbgeschnitten,
};
enum Tgpl6OptionBonusfaehig : std::uint8_t {
    bfNein, bfJa, bfAbhaengigVomGlas,
};
enum Tgpl6BeschichtungSphTor : std::uint8_t {
    bstEgal, bstSphaerisch, bstTorisch,
};
enum Tgpl6BeschichtungEinMehr : std::uint8_t {
    bemEgal, bemEinstaerken, bemMehrstaerken,
};
enum Tgpl6Kombination : std::uint8_t {
    koNichtLieferbar, koLieferbar, koNurLieferbar,
};
enum TGpl6CodeSubstAction : std::uint8_t {
    csaCodeErsetzen, csaProduktvorschlag,
};
enum Tgpl6PricefieldDecimals : std::uint8_t {
    pfdTwoDecimals, pfdNoDeceimals,
};
enum Tgpl6PreisFeldTyp : std::uint8_t {
    // pftHwl sits at ordinal 11, after pftKalkVkChLevel2, yet carries code 52, between the codes
    // of pftKalkMatPreis (51) and pftKalkVkChLevel1 (55).
    pftNichtGefuellt, pftListenEk, pftEmpfVk, pftEmpfVkVers, pftEmpfVkChLevel1, pftEmpfVkChLevel2, pftBonusEk, pftKalkVK, pftKalkMatPreis, pftKalkVkChLevel1, pftKalkVkChLevel2, pftHwl, pftSonstigEk, pftSonstigVk, pftSonstigHwl, pftImportierterVK, pftEgplBasispreis,
};
enum Tgpl6InformationFieldType : std::uint8_t {
    // There are 34 values but only 33 codes: iftNichtDefiniert has none, so Sf6Code gives -1 for
    // it, and the fallback turns any unknown code back into it.
    iftNichtDefiniert, iftTechnischeProduktbeschreibung, iftMarketingBeschreibung, iftBestellinformationen, iftLieferhinweise, iftLieferbereichsergaenzungen, iftMPGHinweise, iftUrlImage, iftUrlTechnischeProduktbeschreibung, iftUrlMarketingBeschreibung, iftUrlBestellinformationen, iftUrlLieferhinweise, iftUrlLieferbereichsergaenzungen, iftUrlMPGHinweise, iftIntern80, iftIntern81, iftIntern82, iftIntern83, iftIntern84, iftIntern85, iftIntern86, iftIntern87, iftIntern88, iftIntern89, iftIntern90, iftIntern91, iftIntern92, iftIntern93, iftIntern94, iftIntern95, iftIntern96, iftIntern97, iftIntern98, iftIntern99,
};
enum TGpl6Sf6Version : std::uint8_t {
    // Each value is paired below with a five-digit code, and unknown codes read as the last value.
    sf_6_9_6, sf_6_10_1, sf_6_10_2, sf_6_10_3,
};
enum Tgpl6OrderOptionsFeldTyp : std::uint8_t {
    // There are 121 values: ooftNichtgefuellt, which has no code, plus the 120 paired in the
    // table. Tgpl6OrderOptionsFeldTypSet is declared with the same count, 121.
    ooftNichtgefuellt, ooftHSAKorrektur, ooftHSARefraktion, ooftNormalPD, ooftEinschleifPD, ooftEinzelPD, ooftZylinderAchse, ooftRefraktionFerne, ooftRefraktionNaehe, ooftFassungsvorneigungGradmm, ooftFassungsvorneigungGrad, ooftFassungsvorneigungmm, ooftFassungsscheibenwinkel, ooftBasiskurveWert, ooftBasiskurveFlachSteil, ooftBasiskurveMusterscheibe, ooftBoxBreite, ooftBoxHoehe, ooftAZG, ooftEinschleifhoehe, ooftInset, ooftKopfneigung, ooftKopfneigungGeringMittelStark, ooftKopfdrehwinkel, ooftAugendrehpunktAbstandBStrich, ooftAugendrehpunktAbstandZStrich, ooftVornameKunde, ooftNachnameKunde, ooftPraeferenz, ooftDominatesAuge, ooftProgressionslaenge, ooftProgressionslaengeFrameFitWert, ooftProgressionslaengeNahFernpunkte, ooftProgressionslaengeCCodeWert, ooftHeadEyeMoverQuotient, ooftStabilitaetsKoeffizient, ooftAdditionsmessverfahren, ooftGrobForm, ooftFeinForm, ooftFormNrDatenbank, ooftRanddicke, ooftMittendicke, ooftDickeAmBohrloch, ooftDesignTyp, ooftBrandingPosition, ooftBranding, ooftGravurtext, ooftGravurBitmap, ooftGravurposition, ooftRefraktionsabstandNaehe, ooftRefraktionsabstandFerne, ooftHorizontaleDezentration, ooftBerechnungsartProgressionslaenge, ooftHauptsehentfernungNaehe, ooftDesignwert, ooftDesignPunktFerne, ooftDesignPunktNaehe, ooftDesignPunktMitte, ooftArbeitsentfernungHauptsehentfernungMitte, ooftArbeitsentfernungHauptsehentfernungRaum, ooftDesignzahlRaum, ooftDesignzahlMitte, ooftDesignzahlNaehe, ooftWellenfrontoptimierung, ooftHaendigkeit, ooftThinningPrismAutoType, ooftThinningPrismValue, ooftPupillendurchmesser, ooftBeleuchtungsstaerke, ooftnvb, ooftBodyheight, ooftFeld900, ooftFeld901, ooftFeld902, ooftFeld903, ooftFeld904, ooftFeld905, ooftFeld906, ooftFeld907, ooftFeld908, ooftFeld909, ooftFeld910, ooftFeld911, ooftFeld912, ooftFeld913, ooftFeld914, ooftFeld915, ooftFeld916, ooftFeld917, ooftFeld918, ooftFeld919, ooftFeld920, ooftFeld921, ooftFeld922, ooftFeld923, ooftFeld924, ooftFeld925, ooftFeld926, ooftFeld927, ooftFeld928, ooftFeld929, ooftFeld930, ooftFeld931, ooftFeld932, ooftFeld933, ooftFeld934, ooftFeld935, ooftFeld936, ooftFeld937, ooftFeld938, ooftFeld939, ooftFeld940, ooftFeld941, ooftFeld942, ooftFeld943, ooftFeld944, ooftFeld945, ooftFeld946, ooftFeld947, ooftFeld948, ooftFeld949,
};

// This enumeration and the ones below get no Sf6Codes specialization in this header, so
// FromSf6Code and Sf6Code cannot be used with them here.
enum Tgpl6GeoDurchmesser : std::uint8_t {
    gdAngegebenerDurchmesser, gdAlleZentrischenDurchmesserRund, gdAlleDezentriertenDurchmesserRund, gdAlleZentrischenDurchmesserElliptisch, gdAlleDezentriertenDurchmesserElliptisch,
};
enum Tgpl6FormelBeschichtungsTyp : std::uint8_t {
    btEt, btFarbe, BtSonstiges, btPrismaCylinder,
};
enum Tgpl6SphTorType : std::uint8_t {
    stEgal, stSphaerisch, stTorisch,
};
enum TGpl6LagerglasFilter : std::uint8_t {
    lgfAlleGlaeser, lgfNurLagerGlaeser, lgfKeineLagerGlaeser,
};
enum TGpl6GlastypNameReihenfolge : std::uint8_t {
    gtnrMaterialEinMehr, gtnrEinMehrMaterial,
};
enum TGpl6PreisquelleTyp : std::uint8_t {
    pqtGlobaleFormel, pqtLokalerPreis, pqtLokaleFormel,
};
enum Tgpl6NotifyType : std::uint8_t {
    // The only value, and the one SetDataChanged passes to OnGpl6Notify.
    nftDatachanged,
};
enum Tgpl6ProtokollKind : std::uint8_t {
    protNeutral, protNeu, protAendern, ProtLoeschen,
};

// Values whose codes the SF6 package uses; unknown codes read as `fallback`.
template<class E>
struct Sf6Codes;

// The value with that code, or the enumeration's default for unknown codes.
template<class E>
E FromSf6Code(int code)
{
    // Checks each pair until the code matches. For example, FromSf6Code<Tgpl6Entspiegelung>(5)
    // stops at etMehrfachEt, while code 3 matches no pair and falls through.
    for (const auto &[value, c] : Sf6Codes<E>::table)
        if (c == code)
            return value;
    // The fallback receives the code, so a specialization can map a particular unknown code to a
    // value instead of always returning one default; Tgpl6OrderOptionsFeldTyp does this.
    return Sf6Codes<E>::fallback(code);
}

// The code of a value; -1 for a value without a code.
template<class E>
int Sf6Code(E value)
{
    // Searches by value. A round trip keeps only codes that are in the table: Tgpl6Entspiegelung
    // code 3 reads as etkeine and writes back as 0.
    for (const auto &[v, c] : Sf6Codes<E>::table)
        if (v == value)
            return c;
    // -1 is not a code in any table here, so reading it back goes to the fallback. For example,
    // iftNichtDefiniert writes -1 and reads back as iftNichtDefiniert, and ooftNichtgefuellt
    // behaves the same way.
    return -1;
}

template<>
struct Sf6Codes<Tgpl6Einmehrstaerken>
{
    // Each array size must equal the number of pairs listed. A larger size would pad with
    // zero-initialized pairs, mapping code 0 to the first enumerator.
    static constexpr std::array<std::pair<Tgpl6Einmehrstaerken, int>, 5> table{{
        {emEinstaerken, 0}, {emBifo, 1}, {emTrifo, 2}, {emGleitsicht, 3}, {emOffice, 4},
    }};
    // Unknown codes read as emEinstaerken, the same value as code 0.
    static constexpr Tgpl6Einmehrstaerken fallback(int) { return emEinstaerken; }
};

template<>
struct Sf6Codes<Tgpl6Material>
{
    static constexpr std::array<std::pair<Tgpl6Material, int>, 5> table{{
        {emegal, 0}, {emSilikat, 1}, {emKunststoff, 2}, {emPolycarbonat, 3}, {emTrivex, 4},
    }};
    // Code 0 gives emegal, but any unknown code, such as 7, gives emSilikat, which Sf6Code then
    // writes back as 1.
    static constexpr Tgpl6Material fallback(int) { return emSilikat; }
};

template<>
struct Sf6Codes<Tgpl6MarkeEco>
{
    static constexpr std::array<std::pair<Tgpl6MarkeEco, int>, 4> table{{
        {mgStandard, 0}, {mgMarke, 1}, {mgEco, 2}, {mgVomGlasUebernehmen, 9},
    }};
    // Codes 3 to 8 and anything above 9 read as mgStandard.
    static constexpr Tgpl6MarkeEco fallback(int) { return mgStandard; }
};

template<>
struct Sf6Codes<TGpl6Asphaerisch>
{
    static constexpr std::array<std::pair<TGpl6Asphaerisch, int>, 4> table{{
        {aspSphaerisch, 0}, {aspAsphaerisch, 1}, {aspDoppelAsphaerisch, 2}, {aspFreiform, 3},
    }};
    // Unknown codes, such as 4, read as aspSphaerisch, the same value as code 0.
    static constexpr TGpl6Asphaerisch fallback(int) { return aspSphaerisch; }
};

template<>
struct Sf6Codes<Tgpl6Entspiegelung>
{
    // Codes 1, 3, 4, 6 and 7 have no pair and read as etkeine through the fallback.
    static constexpr std::array<std::pair<Tgpl6Entspiegelung, int>, 5> table{{
        {etkeine, 0}, {eteinfachEt, 2}, {etMehrfachEt, 5}, {etSuperET, 8}, {etRueckseitigeET, 9},
    }};
    static constexpr Tgpl6Entspiegelung fallback(int) { return etkeine; }
};

template<>
struct Sf6Codes<Tgpl6Farbe>
{
    static constexpr std::array<std::pair<Tgpl6Farbe, int>, 6> table{{
        {faKeine, 0}, {faFilter, 1}, {faFarbe, 2}, {faEinfachVerlauf, 4}, {faZweifachVerlauf, 5},
        {faDreifachVerlauf, 6},
    }};
    // Code 3 and codes above 6 read as faKeine, the same value as code 0.
    static constexpr Tgpl6Farbe fallback(int) { return faKeine; }
};

template<>
struct Sf6Codes<TGpl6Hartschicht>
{
    static constexpr std::array<std::pair<TGpl6Hartschicht, int>, 3> table{{
        {hasNein, 0}, {hasHart, 1}, {hasSuperHart, 2},
    }};
    static constexpr TGpl6Hartschicht fallback(int) { return hasNein; }
};

template<>
struct Sf6Codes<TGpl6Cleanschicht>
{
    static constexpr std::array<std::pair<TGpl6Cleanschicht, int>, 3> table{{
        {clsNein, 0}, {clsClean, 1}, {clsSuperclean, 2},
    }};
    static constexpr TGpl6Cleanschicht fallback(int) { return clsNein; }
};

template<>
struct Sf6Codes<Tgpl6AbweichendeDM>
{
    static constexpr std::array<std::pair<Tgpl6AbweichendeDM, int>, 3> table{{
        {admNein, 0}, {admInklusive, 1}, {admImPlusbereich, 2},
    }};
    static constexpr Tgpl6AbweichendeDM fallback(int) { return admNein; }
};

template<>
struct Sf6Codes<Tgpl6Strasseneinschraenkung>
{
    // Codes 0 to 5 follow ordinal order; code 6 and above read as stvokeineAngabe.
    static constexpr std::array<std::pair<Tgpl6Strasseneinschraenkung, int>, 6> table{{
        {stvokeineAngabe, 0}, {stvokeineEinschraenkung, 1}, {stvoNichtVerkehrstauglich, 2},
        {stvoNichtnachtfahrtauglich, 3}, {stvonichtKFZTauglich, 4},
        {stvoAbhaengigvonMittendickeundVeredelung, 5},
    }};
    static constexpr Tgpl6Strasseneinschraenkung fallback(int) { return stvokeineAngabe; }
};

template<>
struct Sf6Codes<Tgpl6Einzelglasbestellung>
{
    // Codes 0 to 2 follow ordinal order. Code 9, which has a pair in
    // Tgpl6EinzelglasbestellungOptions, reads as ebnichtmoeglich here.
    static constexpr std::array<std::pair<Tgpl6Einzelglasbestellung, int>, 3> table{{
        {ebnichtmoeglich, 0}, {ebmoeglich, 1}, {ebmitfiktivemGegenglas, 2},
    }};
    static constexpr Tgpl6Einzelglasbestellung fallback(int) { return ebnichtmoeglich; }
};

template<>
struct Sf6Codes<Tgpl6EinzelglasbestellungOptions>
{
    static constexpr std::array<std::pair<Tgpl6EinzelglasbestellungOptions, int>, 3> table{{
        {ebonichtmoeglich, 0}, {ebomitfiktivemGegenglas, 2}, {eboVomGlasUebernehmen, 9},
    }};
    static constexpr Tgpl6EinzelglasbestellungOptions fallback(int) { return ebonichtmoeglich; }
};

template<>
struct Sf6Codes<Tgpl6OfficeGlasAddDeg>
{
    static constexpr std::array<std::pair<Tgpl6OfficeGlasAddDeg, int>, 3> table{{
        {gadKeineAngabeNotwendig, 0}, {gadAdditionAngeben, 1}, {gadDegressionAngeben, 2},
    }};
    static constexpr Tgpl6OfficeGlasAddDeg fallback(int) { return gadKeineAngabeNotwendig; }
};

template<>
struct Sf6Codes<Tgpl6WirkAddStufe>
{
    // Codes 0, 3 and 5 to 7 read as as100, which Sf6Code then writes back as 1.
    static constexpr std::array<std::pair<Tgpl6WirkAddStufe, int>, 5> table{{
        {as100, 1}, {as050, 2}, {as025, 4}, {as0125, 8}, {as001, 9},
    }};
    static constexpr Tgpl6WirkAddStufe fallback(int) { return as100; }
};

template<>
struct Sf6Codes<Tgpl6Nahteiltyp>
{
    static constexpr std::array<std::pair<Tgpl6Nahteiltyp, int>, 5> table{{
        {ntC, 0}, {ntS, 1}, {ntPanto, 2}, {ntRund, 3}, {ntExecutiv, 4},
    }};
    static constexpr Tgpl6Nahteiltyp fallback(int) { return ntC; }
};

template<>
struct Sf6Codes<Tgpl6Blickrichtung>
{
    static constexpr std::array<std::pair<Tgpl6Blickrichtung, int>, 2> table{{
        {brNullBlickRichtung, 0}, {brHauptblickrichtung, 1},
    }};
    static constexpr Tgpl6Blickrichtung fallback(int) { return brNullBlickRichtung; }
};

template<>
struct Sf6Codes<Tgpl6Endrandung>
{
    static constexpr std::array<std::pair<Tgpl6Endrandung, int>, 4> table{{
        {erNein, 0}, {erGetracteForm, 1}, {erInGegebeneFassung, 2}, {erInBestellterLagerfassung, 3},
    }};
    static constexpr Tgpl6Endrandung fallback(int) { return erNein; }
};

template<>
struct Sf6Codes<Tgpl6AbweichenderDurchmesser>
{
    // Codes 0 to 3 follow ordinal order; code 4 and above read as aduNein.
    static constexpr std::array<std::pair<Tgpl6AbweichenderDurchmesser, int>, 4> table{{
        {aduNein, 0}, {aduKleiner, 1}, {aduGroesser, 2}, {aduOptimiert, 3},
    }};
    static constexpr Tgpl6AbweichenderDurchmesser fallback(int) { return aduNein; }
};

template<>
struct Sf6Codes<Tgpl6AbweichendeDicke>
{
    static constexpr std::array<std::pair<Tgpl6AbweichendeDicke, int>, 3> table{{
        {adiNein, 0}, {adiAbweichendeDicke, 1}, {adiDickenreduktion, 2},
    }};
    static constexpr Tgpl6AbweichendeDicke fallback(int) { return adiNein; }
};

template<>
struct Sf6Codes<Tgpl6AbweichendeForm>
{
    static constexpr std::array<std::pair<Tgpl6AbweichendeForm, int>, 4> table{{
        {afNein, 0}, {afOvalStattRund, 1}, {afRundStattOval, 2}, {afAbgeschnitten, 3},
    }};
    static constexpr Tgpl6AbweichendeForm fallback(int) { return afNein; }
};

template<>
struct Sf6Codes<Tgpl6OptionBonusfaehig>
{
    // Unknown codes read as bfNein, the same value as code 0.
    static constexpr std::array<std::pair<Tgpl6OptionBonusfaehig, int>, 3> table{{
        {bfNein, 0}, {bfJa, 1}, {bfAbhaengigVomGlas, 2},
    }};
    static constexpr Tgpl6OptionBonusfaehig fallback(int) { return bfNein; }
};

template<>
struct Sf6Codes<Tgpl6BeschichtungSphTor>
{
    static constexpr std::array<std::pair<Tgpl6BeschichtungSphTor, int>, 3> table{{
        {bstEgal, 0}, {bstSphaerisch, 1}, {bstTorisch, 2},
    }};
    static constexpr Tgpl6BeschichtungSphTor fallback(int) { return bstEgal; }
};

template<>
struct Sf6Codes<Tgpl6BeschichtungEinMehr>
{
    static constexpr std::array<std::pair<Tgpl6BeschichtungEinMehr, int>, 3> table{{
        {bemEgal, 0}, {bemEinstaerken, 1}, {bemMehrstaerken, 2},
    }};
    static constexpr Tgpl6BeschichtungEinMehr fallback(int) { return bemEgal; }
};

template<>
struct Sf6Codes<Tgpl6Kombination>
{
    static constexpr std::array<std::pair<Tgpl6Kombination, int>, 3> table{{
        {koNichtLieferbar, 0}, {koLieferbar, 1}, {koNurLieferbar, 2},
    }};
    // Unknown codes read as koLieferbar, not koNichtLieferbar. For example, code 3 gives
    // koLieferbar, which writes back as 1.
    static constexpr Tgpl6Kombination fallback(int) { return koLieferbar; }
};

template<>
struct Sf6Codes<TGpl6CodeSubstAction>
{
    static constexpr std::array<std::pair<TGpl6CodeSubstAction, int>, 2> table{{
        {csaCodeErsetzen, 1}, {csaProduktvorschlag, 2},
    }};
    // No value has code 0, so FromSf6Code(0) falls back to csaCodeErsetzen, which Sf6Code then
    // writes as 1.
    static constexpr TGpl6CodeSubstAction fallback(int) { return csaCodeErsetzen; }
};

template<>
struct Sf6Codes<Tgpl6PricefieldDecimals>
{
    static constexpr std::array<std::pair<Tgpl6PricefieldDecimals, int>, 2> table{{
        {pfdTwoDecimals, 0}, {pfdNoDeceimals, 1},
    }};
    static constexpr Tgpl6PricefieldDecimals fallback(int) { return pfdTwoDecimals; }
};

template<>
struct Sf6Codes<Tgpl6PreisFeldTyp>
{
    // The table has 17 pairs, with pftHwl listed after code 56 even though its code is 52; linear
    // search makes that order irrelevant. Codes without a pair, such as 30, read as
    // pftNichtGefuellt.
    static constexpr std::array<std::pair<Tgpl6PreisFeldTyp, int>, 17> table{{
        {pftNichtGefuellt, 0}, {pftListenEk, 10}, {pftEmpfVk, 20}, {pftEmpfVkVers, 21},
        {pftEmpfVkChLevel1, 25}, {pftEmpfVkChLevel2, 26}, {pftBonusEk, 40}, {pftKalkVK, 50},
        {pftKalkMatPreis, 51}, {pftKalkVkChLevel1, 55}, {pftKalkVkChLevel2, 56}, {pftHwl, 52},
        {pftSonstigEk, 90}, {pftSonstigVk, 91}, {pftSonstigHwl, 92}, {pftImportierterVK, 99},
        {pftEgplBasispreis, 98},
    }};
    static constexpr Tgpl6PreisFeldTyp fallback(int) { return pftNichtGefuellt; }
};

template<>
struct Sf6Codes<Tgpl6InformationFieldType>
{
    // Codes 0, 1, 4, 8, 41, 44, 48 and 50 to 79 have no pair and read as iftNichtDefiniert.
    static constexpr std::array<std::pair<Tgpl6InformationFieldType, int>, 33> table{{
        {iftTechnischeProduktbeschreibung, 2}, {iftMarketingBeschreibung, 3},
        {iftBestellinformationen, 5}, {iftLieferhinweise, 6}, {iftLieferbereichsergaenzungen, 7},
        {iftMPGHinweise, 9}, {iftUrlImage, 40}, {iftUrlTechnischeProduktbeschreibung, 42},
        {iftUrlMarketingBeschreibung, 43}, {iftUrlBestellinformationen, 45},
        {iftUrlLieferhinweise, 46}, {iftUrlLieferbereichsergaenzungen, 47}, {iftUrlMPGHinweise, 49},
        {iftIntern80, 80}, {iftIntern81, 81}, {iftIntern82, 82}, {iftIntern83, 83},
        {iftIntern84, 84}, {iftIntern85, 85}, {iftIntern86, 86}, {iftIntern87, 87},
        {iftIntern88, 88}, {iftIntern89, 89}, {iftIntern90, 90}, {iftIntern91, 91},
        {iftIntern92, 92}, {iftIntern93, 93}, {iftIntern94, 94}, {iftIntern95, 95},
        {iftIntern96, 96}, {iftIntern97, 97}, {iftIntern98, 98}, {iftIntern99, 99},
    }};
    static constexpr Tgpl6InformationFieldType fallback(int) { return iftNichtDefiniert; }
};

template<>
struct Sf6Codes<TGpl6Sf6Version>
{
    static constexpr std::array<std::pair<TGpl6Sf6Version, int>, 4> table{{
        {sf_6_9_6, 60906}, {sf_6_10_1, 61001}, {sf_6_10_2, 61002}, {sf_6_10_3, 61003},
    }};
    // Any unpaired code, lower or higher, such as 60905 or 61004, reads as sf_6_10_3.
    static constexpr TGpl6Sf6Version fallback(int) { return sf_6_10_3; }
};

template<>
struct Sf6Codes<Tgpl6OrderOptionsFeldTyp>
{
    // Code 82 is not in the table, so FromSf6Code(82) reaches the fallback and returns
    // ooftGravurtext, while Sf6Code(ooftGravurtext) writes 200. Every other code outside the table
    // reads as ooftNichtgefuellt.
    static constexpr std::array<std::pair<Tgpl6OrderOptionsFeldTyp, int>, 120> table{{
        {ooftHSAKorrektur, 10}, {ooftHSARefraktion, 11}, {ooftNormalPD, 20}, {ooftEinschleifPD, 21},
        {ooftEinzelPD, 22}, {ooftZylinderAchse, 23}, {ooftRefraktionFerne, 25},
        {ooftRefraktionNaehe, 26}, {ooftFassungsvorneigungGradmm, 30},
        {ooftFassungsvorneigungGrad, 31}, {ooftFassungsvorneigungmm, 32},
        {ooftFassungsscheibenwinkel, 40}, {ooftBasiskurveWert, 42}, {ooftBasiskurveFlachSteil, 43},
        {ooftBasiskurveMusterscheibe, 44}, {ooftBoxBreite, 50}, {ooftBoxHoehe, 51}, {ooftAZG, 52},
        {ooftEinschleifhoehe, 53}, {ooftInset, 65}, {ooftKopfneigung, 70},
        {ooftKopfneigungGeringMittelStark, 71}, {ooftKopfdrehwinkel, 72},
        {ooftAugendrehpunktAbstandBStrich, 74}, {ooftAugendrehpunktAbstandZStrich, 75},
        {ooftVornameKunde, 80}, {ooftNachnameKunde, 81}, {ooftPraeferenz, 100},
        {ooftDominatesAuge, 103}, {ooftProgressionslaenge, 110},
        {ooftProgressionslaengeFrameFitWert, 111}, {ooftProgressionslaengeNahFernpunkte, 112},
        {ooftProgressionslaengeCCodeWert, 113}, {ooftHeadEyeMoverQuotient, 120},
        {ooftStabilitaetsKoeffizient, 121}, {ooftAdditionsmessverfahren, 130}, {ooftGrobForm, 140},
        {ooftFeinForm, 141}, {ooftFormNrDatenbank, 142}, {ooftRanddicke, 145},
        {ooftMittendicke, 146}, {ooftDickeAmBohrloch, 147}, {ooftDesignTyp, 160},
        {ooftBrandingPosition, 198}, {ooftBranding, 199}, {ooftGravurtext, 200},
        {ooftGravurBitmap, 201}, {ooftGravurposition, 202}, {ooftRefraktionsabstandNaehe, 203},
        {ooftRefraktionsabstandFerne, 204}, {ooftHorizontaleDezentration, 205},
        {ooftBerechnungsartProgressionslaenge, 208}, {ooftHauptsehentfernungNaehe, 212},
        {ooftDesignwert, 213}, {ooftDesignPunktFerne, 215}, {ooftDesignPunktNaehe, 216},
        {ooftDesignPunktMitte, 217}, {ooftArbeitsentfernungHauptsehentfernungMitte, 218},
        {ooftArbeitsentfernungHauptsehentfernungRaum, 219}, {ooftDesignzahlRaum, 221},
        {ooftDesignzahlMitte, 222}, {ooftDesignzahlNaehe, 223}, {ooftWellenfrontoptimierung, 230},
        {ooftHaendigkeit, 240}, {ooftThinningPrismAutoType, 250}, {ooftThinningPrismValue, 251},
        {ooftPupillendurchmesser, 260}, {ooftBeleuchtungsstaerke, 261}, {ooftnvb, 270},
        {ooftBodyheight, 280}, {ooftFeld900, 900}, {ooftFeld901, 901}, {ooftFeld902, 902},
        {ooftFeld903, 903}, {ooftFeld904, 904}, {ooftFeld905, 905}, {ooftFeld906, 906},
        {ooftFeld907, 907}, {ooftFeld908, 908}, {ooftFeld909, 909}, {ooftFeld910, 910},
        {ooftFeld911, 911}, {ooftFeld912, 912}, {ooftFeld913, 913}, {ooftFeld914, 914},
        {ooftFeld915, 915}, {ooftFeld916, 916}, {ooftFeld917, 917}, {ooftFeld918, 918},
        {ooftFeld919, 919}, {ooftFeld920, 920}, {ooftFeld921, 921}, {ooftFeld922, 922},
        {ooftFeld923, 923}, {ooftFeld924, 924}, {ooftFeld925, 925}, {ooftFeld926, 926},
        {ooftFeld927, 927}, {ooftFeld928, 928}, {ooftFeld929, 929}, {ooftFeld930, 930},
        {ooftFeld931, 931}, {ooftFeld932, 932}, {ooftFeld933, 933}, {ooftFeld934, 934},
        {ooftFeld935, 935}, {ooftFeld936, 936}, {ooftFeld937, 937}, {ooftFeld938, 938},
        {ooftFeld939, 939}, {ooftFeld940, 940}, {ooftFeld941, 941}, {ooftFeld942, 942},
        {ooftFeld943, 943}, {ooftFeld944, 944}, {ooftFeld945, 945}, {ooftFeld946, 946},
        {ooftFeld947, 947}, {ooftFeld948, 948}, {ooftFeld949, 949},
    }};
    // Code 82 was written for the engraving text by older packages.
    static constexpr Tgpl6OrderOptionsFeldTyp fallback(int code) { return code == 82 ? ooftGravurtext : ooftNichtgefuellt; }
};

using Tgpl6MaterialSet = TEnumSet<Tgpl6Material, 5>;
using Tgpl6EinmehrstaerkenSet = TEnumSet<Tgpl6Einmehrstaerken, 5>;
using Tgpl6MarkeEcoSet = TEnumSet<Tgpl6MarkeEco, 10>;
using Tgpl6FormelBeschichtungsTypSet = TEnumSet<Tgpl6FormelBeschichtungsTyp, 4>;
using Tgpl6OrderOptionsFeldTypSet = TEnumSet<Tgpl6OrderOptionsFeldTyp, 121>;
