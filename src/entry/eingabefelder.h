/*
 * Defines each control name once as a string equal to its identifier, letter for letter and case
 * included, so edBoxhoehe1 and edBoxHoehe are different names. Lookups by these strings match case
 * exactly. OptionName, OptionEdv and OptionWert build the names of option 1 to 3 from a number.
 * TSeite bundles one eye's control names, and Rechts, Links and Seiten let code loop over both
 * eyes instead of naming each side's controls.
 */
#pragma once
// The names of the order entry's controls. The form knows its fields by them, the
// dialog's widgets carry them as object names, and lyrorder-cli and the tests name the
// fields with them; each is spelled here only.

#include <QString>
#include <array>

namespace Felder {

// Page "Auftrag".
inline const QString EdKommission = QStringLiteral("EdKommission");
// Referenced again as Rechts.GlasVorhanden and Links.GlasVorhanden; renaming a string here changes
// both uses together.
inline const QString ChkRGlasVorhanden = QStringLiteral("ChkRGlasVorhanden");
inline const QString ChkLGlasVorhanden = QStringLiteral("ChkLGlasVorhanden");
inline const QString EdSphR = QStringLiteral("EdSphR");
inline const QString EdSphL = QStringLiteral("EdSphL");
inline const QString EdCylR = QStringLiteral("EdCylR");
inline const QString EdCylL = QStringLiteral("EdCylL");
inline const QString EdAchseR = QStringLiteral("EdAchseR");
inline const QString EdAchseL = QStringLiteral("EdAchseL");
inline const QString EdAddR = QStringLiteral("EdAddR");
inline const QString EdAddL = QStringLiteral("EdAddL");
inline const QString EdPrismaR = QStringLiteral("EdPrismaR");
inline const QString EdPrismaL = QStringLiteral("EdPrismaL");
inline const QString EdBasisR = QStringLiteral("EdBasisR");
inline const QString EdBasisL = QStringLiteral("EdBasisL");
inline const QString EdPdR = QStringLiteral("EdPdR");
inline const QString EdPdL = QStringLiteral("EdPdL");
inline const QString EdHoeheR = QStringLiteral("EdHoeheR");
inline const QString EdHoeheL = QStringLiteral("EdHoeheL");
inline const QString CbTyp = QStringLiteral("CbTyp");
inline const QString CbGlas = QStringLiteral("CbGlas");
inline const QString EdGlasEDV = QStringLiteral("EdGlasEDV");
inline const QString CbDMR = QStringLiteral("CbDMR");
inline const QString CbDML = QStringLiteral("CbDML");
inline const QString CbFarbe = QStringLiteral("CbFarbe");
inline const QString EdFarbeEDV = QStringLiteral("EdFarbeEDV");
inline const QString CbVerg = QStringLiteral("CbVerg");
inline const QString EdVergEDV = QStringLiteral("EdVergEDV");
inline const QString CbOption1Name = QStringLiteral("CbOption1Name");
inline const QString EdOption1Edv = QStringLiteral("EdOption1Edv");
inline const QString EdOption1Wert = QStringLiteral("EdOption1Wert");
inline const QString CbOption2Name = QStringLiteral("CbOption2Name");
inline const QString EdOption2Edv = QStringLiteral("EdOption2Edv");
inline const QString EdOption2Wert = QStringLiteral("EdOption2Wert");
inline const QString CbOption3Name = QStringLiteral("CbOption3Name");
inline const QString EdOption3Edv = QStringLiteral("EdOption3Edv");
inline const QString EdOption3Wert = QStringLiteral("EdOption3Wert");
inline const QString EdKommentar = QStringLiteral("EdKommentar");
inline const QString EdFassungsscheibenwinkel = QStringLiteral("EdFassungsscheibenwinkel");
inline const QString EdFassungsvorneigung = QStringLiteral("EdFassungsvorneigung");
inline const QString EdHSA = QStringLiteral("EdHSA");
inline const QString edBoxBreite1 = QStringLiteral("edBoxBreite1");
inline const QString edBoxhoehe1 = QStringLiteral("edBoxhoehe1");
inline const QString edAZG1 = QStringLiteral("edAZG1");
inline const QString edCBProgr = QStringLiteral("edCBProgr");
inline const QString edCBDesigntyp = QStringLiteral("edCBDesigntyp");
inline const QString edGravur = QStringLiteral("edGravur");
inline const QString edRD = QStringLiteral("edRD");
inline const QString PanelBitteWaehlenSie = QStringLiteral("PanelBitteWaehlenSie");
inline const QString LabBitteWaehlenSie = QStringLiteral("LabBitteWaehlenSie");
inline const QString PanelAusblenden = QStringLiteral("PanelAusblenden");
inline const QString ChkLo2 = QStringLiteral("ChkLo2");

// Page "Bemerkung".
inline const QString MemoEigeneBemerkungen = QStringLiteral("MemoEigeneBemerkungen");

// Page "Fernranden".
inline const QString ChkFertigrandung = QStringLiteral("ChkFertigrandung");
// These page "Fernranden" names reach TSeite as PdFernranden and HoeheFernranden.
inline const QString edPDR3 = QStringLiteral("edPDR3");
inline const QString edPDL3 = QStringLiteral("edPDL3");
inline const QString edHoeheR3 = QStringLiteral("edHoeheR3");
inline const QString edHoeheL3 = QStringLiteral("edHoeheL3");
inline const QString edBoxBreite = QStringLiteral("edBoxBreite");
inline const QString edBoxHoehe = QStringLiteral("edBoxHoehe");
inline const QString EdAzg = QStringLiteral("EdAzg");
inline const QString CbFassungstyp = QStringLiteral("CbFassungstyp");
inline const QString ChkFacettePoliert = QStringLiteral("ChkFacettePoliert");
inline const QString EdMindestranddicke = QStringLiteral("EdMindestranddicke");
inline const QString btnStartTracing = QStringLiteral("btnStartTracing");
inline const QString btnStopTracing = QStringLiteral("btnStopTracing");
inline const QString MemoTracerDialog = QStringLiteral("MemoTracerDialog");
// Used as TSeite::MinDm of each side.
inline const QString LabMinDmR = QStringLiteral("LabMinDmR");
inline const QString LabMinDmL = QStringLiteral("LabMinDmL");

// The prices and the confirming button.
inline const QString PreisR = QStringLiteral("PreisR");
inline const QString PreisL = QStringLiteral("PreisL");
inline const QString lBeschRL = QStringLiteral("lBeschRL");
inline const QString lfarbeRL = QStringLiteral("lfarbeRL");
inline const QString lOpt1RL = QStringLiteral("lOpt1RL");
inline const QString lOpt2RL = QStringLiteral("lOpt2RL");
inline const QString lOpt3RL = QStringLiteral("lOpt3RL");
inline const QString labGesPreisRL = QStringLiteral("labGesPreisRL");
inline const QString BtnOK = QStringLiteral("BtnOK");

// The drop-down, the code edit and the value edit of option 1 to 3.
inline QString OptionName(int aNr)
{
    // The pattern must give the same strings as the option constants above: OptionName(2) is
    // "CbOption2Name", equal to CbOption2Name. The number is not checked, so OptionName(4) yields
    // a name with no constant here.
    return QStringLiteral("CbOption%1Name").arg(aNr);
}
inline QString OptionEdv(int aNr)
{
    return QStringLiteral("EdOption%1Edv").arg(aNr);
}
inline QString OptionWert(int aNr)
{
    return QStringLiteral("EdOption%1Wert").arg(aNr);
}

// The controls of one eye. Their names end in the side's letter, "R" for the right
// eye and "L" for the left one.
struct TSeite
{
    // The side's letter, which the dialog shows as its label too.
    QString Buchstabe;
    // Every member holds a control's name, not its value; code reads the value through the form by
    // that name.
    QString GlasVorhanden;
    QString Sph;
    QString Cyl;
    QString Achse;
    QString Add;
    QString Prisma;
    QString Basis;
    QString Pd;
    QString Hoehe;
    QString DM;
    QString Preis;
    // Page "Fernranden".
    QString PdFernranden;
    // HoeheFernranden and MinDm hold the page "Fernranden" height edit and minimum-diameter label
    // of the side.
    QString HoeheFernranden;
    QString MinDm;

    // Sphere to base: the refraction, which is shown and counted only for an ordered side.
    std::array<QString, 6> Refraktion() const { return {Sph, Cyl, Achse, Add, Prisma, Basis}; }
};

// The braces fill the members in declaration order. Every member is a QString, so swapping two
// entries or reordering TSeite's members compiles and silently pairs names with the wrong role.
// The copies work because the names above are defined earlier in this same header: inline
// variables with ordered definitions are initialized in that order.
inline const TSeite Rechts{QStringLiteral("R"),
                           ChkRGlasVorhanden,
                           EdSphR,
                           EdCylR,
                           EdAchseR,
                           EdAddR,
                           EdPrismaR,
                           EdBasisR,
                           EdPdR,
                           EdHoeheR,
                           CbDMR,
                           PreisR,
                           edPDR3,
                           edHoeheR3,
                           LabMinDmR};
// Must list the same members in the same order as Rechts, with the "L" names.
inline const TSeite Links{QStringLiteral("L"),
                          ChkLGlasVorhanden,
                          EdSphL,
                          EdCylL,
                          EdAchseL,
                          EdAddL,
                          EdPrismaL,
                          EdBasisL,
                          EdPdL,
                          EdHoeheL,
                          CbDML,
                          PreisL,
                          edPDL3,
                          edHoeheL3,
                          LabMinDmL};
// Both eyes, the right one first.
inline const std::array<TSeite, 2> Seiten{Rechts, Links};

} // namespace Felder
