#pragma once
// The EDIFACT ORDERS interchange of one transmission: header data, the orders
// with their lenses, and the lines and file built from them.

#include "base/datetime.h"
#include "edifact/edifactauftragobj.h"
#include "edifact/edifacttypes.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TEdifactObj
{
public:
    // The creation time is the message reference and order date; a fixed
    // instant gives reproducible files.
    explicit TEdifactObj(TDateTime aBestelldatum = NowDays());

    // Nothing happens when neither side is ordered; otherwise one order is
    // appended whose sides receive their values only when ordered.
    void AddEdifactAuftrag(
        const QString &Kommission, bool RVorhanden, double RSph, double Rcyl, int Rachse, double Radd, double Rprisma1,
        int Rbasis1, double Rprisma2, int Rbasis2, bool LVorhanden, double LSph, double Lcyl, int Lachse, double Ladd,
        double Lprisma1, int Lbasis1, double Lprisma2, int Lbasis2, const QString &GlasEDV, const QString &RDurchmesser,
        const QString &LDurchmesser, const QString &FarbeEDV, const QString &ET1EDV, const QString &ET2EDV,
        const QString &Option3Edv, const QString &Produktionshinweis3R, const QString &Produktionshinweis3L,
        const QString &MindestRandDicke, const QString &Sonderwunsch, TDateTime Termin, const QString &Kommentar,
        double RPD, double LPD, double HSA, double HSAMWert, double Fassungsvorneigung, double Fassungsscheibenwinkel,
        int LeseAbstand, double DurchbiegungWert, const TedifactRedData &Red, double RDurchblicksHoehe,
        double LDurchblicksHoehe, const TEdifactLYRIDVDaten &LYRIDVDaten, TEdifactFasFacettencode FasFacettencode,
        TEdifactFasFassungscode FasFassungscode, double FasMinBestelldurchmesser, const QString &FasEGSFassungsString,
        TEdifactFRMTracerKennung FrmTracerKennung, const QString &FrmTracerdaten, int Bestellmenge, int AuftragsNummer);
    // Appends a ready order; the interchange owns it from now on.
    void AddEdifactAuftrag(std::unique_ptr<TEdifactAuftragObj> aEdifactAuftrag);

    // Appends the lines of the whole interchange.
    void CreateEdifactData(QStringList &adata) const;
    // Writes the lines in Windows-1252 with CR LF after each, replacing the file
    // atomically; a write failure raises EInOutError.
    void CreateEdifactFile(const QString &aFilename) const;

    int Count() const { return int(EdifactList.size()); }
    // Null outside the range.
    TEdifactAuftragObj *EdifaktauftragFromIndex(int aIndex) const;
    void Clear() { EdifactList.clear(); }

    const QString &Bestellnummer() const { return FBestellnummer; }
    TDateTime Bestelldatum() const { return FBestelldatum; }
    const QString &KundennummerOptiker() const { return FKundennummerOptiker; }
    void SetKundennummerOptiker(const QString &aValue) { FKundennummerOptiker = aValue; }
    const QString &BestellPasswort() const { return FBestellPasswort; }
    void SetBestellPasswort(const QString &aValue) { FBestellPasswort = aValue; }
    // True from creation: the lenses' FTX segment ends without the ILT component.
    bool OhneIltSegment() const { return fOhneIltSegment; }
    void SetOhneIltSegment(bool aValue) { fOhneIltSegment = aValue; }

private:
    QString FBestellnummer;
    TDateTime FBestelldatum;
    QString FKundennummerOptiker;
    QString FBestellPasswort;
    std::vector<std::unique_ptr<TEdifactAuftragObj>> EdifactList;
    bool fOhneIltSegment = true;
};
