#pragma once
// The values of one customer order and the texts and figures derived from them;
// a plain value that can be copied and compared, without file or lock.

#include "base/datetime.h"
#include "catalogue/durchmesser.h"
#include "orders/orderenums.h"

#include <QString>
#include <utility>

// A value with a plain getter and a plain setter over the field f<Name>. The setter takes its
// value to keep: a text read for it is moved in, not shared once more.
#define LYR_ORDER_PROPERTY(Type, Name) \
public: \
    Type Name() const \
    { \
        return f##Name; \
    } \
    void Set##Name(Type aValue) \
    { \
        f##Name = std::move(aValue); \
    } \
\
private: \
    Type f##Name{};

// An eye's value as the pair R<Name>/L<Name> of the order's accessors.
#define LYR_ORDER_EYE_PROPERTY(Type, Name) \
public: \
    Type R##Name() const \
    { \
        return fRechts.Name; \
    } \
    void SetR##Name(const Type &aValue) \
    { \
        fRechts.Name = aValue; \
    } \
    Type L##Name() const \
    { \
        return fLinks.Name; \
    } \
    void SetL##Name(const Type &aValue) \
    { \
        fLinks.Name = aValue; \
    }

// One eye's refraction and centration, and whether a lens is ordered for it; the
// right and left eye of an order are handled alike through it.
struct TLYROrderAuge
{
    bool operator==(const TLYROrderAuge &) const = default;

    // "Sph:... Cyl:... A:..." as the order lists show it; empty when no lens is ordered.
    QString RefraktionsText() const;
    // Turns a minus cylinder into a plus cylinder; true when it did.
    bool PlusZylinder();

    // The numbers before the whole ones and the flag, so that no room lies between them.
    double Sph = 0;
    double Cyl = 0;
    double Add = 0;
    double Prisma = 0;
    double Pd = 0;
    double Hoehe = 0;
    qint32 Achse = 0;
    qint32 Basis = 0;
    bool Vorhanden = false;
};

class TLYROrderKundenauftragWerte
{
public:
    // Every value equal, the lens name as cached so far included.
    bool operator==(const TLYROrderKundenauftragWerte &) const = default;

    qint32 AuftragsNr() const { return fAuftragsNr; }
    // Number 0 is an order not yet saved; it has no commission either.
    void SetAuftragsNr(qint32 aValue);
    TLYROrderKundenAuftragBestellstatus BestellStatus() const { return fBestellStatus; }
    void SetBestellStatus(TLYROrderKundenAuftragBestellstatus aValue) { fBestellStatus = aValue; }

    LYR_ORDER_PROPERTY(TDateTime, ErstelltAm)
    LYR_ORDER_PROPERTY(TDateTime, GeaendertAm)
    LYR_ORDER_PROPERTY(TDateTime, BestelltAm)
    LYR_ORDER_PROPERTY(QString, Notiz)
    LYR_ORDER_PROPERTY(QString, Protokoll)
    LYR_ORDER_PROPERTY(QString, Kommission)
    LYR_ORDER_EYE_PROPERTY(bool, Vorhanden)
    LYR_ORDER_EYE_PROPERTY(double, Sph)
    LYR_ORDER_EYE_PROPERTY(double, Cyl)
    LYR_ORDER_EYE_PROPERTY(qint32, Achse)
    LYR_ORDER_EYE_PROPERTY(double, Add)
    LYR_ORDER_EYE_PROPERTY(double, Prisma)
    LYR_ORDER_EYE_PROPERTY(qint32, Basis)
    LYR_ORDER_EYE_PROPERTY(double, Pd)
    LYR_ORDER_EYE_PROPERTY(double, Hoehe)

public:
    const TLYROrderAuge &Rechts() const { return fRechts; }
    TLYROrderAuge &Rechts() { return fRechts; }
    const TLYROrderAuge &Links() const { return fLinks; }
    TLYROrderAuge &Links() { return fLinks; }

public:
    // The diameters in their display form ("60/65E").
    QString RDMSlash() const { return fRDM.DisplayText(); }
    void SetRDMSlash(const QString &aValue) { fRDM = Tgpl6Durchmesser::FromDisplayText(aValue); }
    QString LDMSlash() const { return fLDM.DisplayText(); }
    void SetLDMSlash(const QString &aValue) { fLDM = Tgpl6Durchmesser::FromDisplayText(aValue); }

    LYR_ORDER_PROPERTY(Tgpl6Durchmesser, RDM)
    LYR_ORDER_PROPERTY(Tgpl6Durchmesser, LDM)

public:
    // The lens name as the order holds it; orders/glasangaben.h asks the catalogue
    // for it when the order holds only the code.
    QString GetGlasName() const { return fGlasName; }
    void SetGlasName(QString aValue) { fGlasName = std::move(aValue); }

    LYR_ORDER_PROPERTY(QString, GlasEDV)
    LYR_ORDER_PROPERTY(QString, FarbName)
    LYR_ORDER_PROPERTY(QString, FarbEDV)
    LYR_ORDER_PROPERTY(QString, VergName)
    LYR_ORDER_PROPERTY(QString, VergEDV)
    LYR_ORDER_PROPERTY(QString, Option1Name)
    LYR_ORDER_PROPERTY(QString, Option1Edv)
    LYR_ORDER_PROPERTY(double, Option1Wert)
    LYR_ORDER_PROPERTY(QString, Option2Name)
    LYR_ORDER_PROPERTY(QString, Option2Edv)
    LYR_ORDER_PROPERTY(double, Option2Wert)
    LYR_ORDER_PROPERTY(QString, Option3Name)
    LYR_ORDER_PROPERTY(QString, Option3Edv)
    LYR_ORDER_PROPERTY(double, Option3Wert)
    LYR_ORDER_PROPERTY(double, EKPreisGlasR)
    LYR_ORDER_PROPERTY(double, EKPreisGlasL)
    LYR_ORDER_PROPERTY(double, EKPreisVergR)
    LYR_ORDER_PROPERTY(double, EKPreisVergL)
    LYR_ORDER_PROPERTY(double, EKPreisFarbR)
    LYR_ORDER_PROPERTY(double, EKPreisFarbL)
    LYR_ORDER_PROPERTY(double, EKPreisOpt1R)
    LYR_ORDER_PROPERTY(double, EKPreisOpt1L)
    LYR_ORDER_PROPERTY(double, EKPreisOpt2R)
    LYR_ORDER_PROPERTY(double, EKPreisOpt2L)
    LYR_ORDER_PROPERTY(double, EKPreisOpt3R)
    LYR_ORDER_PROPERTY(double, EKPreisOpt3L)
    LYR_ORDER_PROPERTY(double, Fassungsscheibenwinkel)
    LYR_ORDER_PROPERTY(double, Fassungsvorneigung)
    LYR_ORDER_PROPERTY(double, HSA)
    LYR_ORDER_PROPERTY(double, ScheibenBreite)
    LYR_ORDER_PROPERTY(double, ScheibenHoehe)
    LYR_ORDER_PROPERTY(double, AZG)

public:
    QString FassungstypStr() const { return FassungstypText(fFassungstyp); }
    void SetFassungstypStr(const QString &aValue) { fFassungstyp = FassungstypFromText(aValue); }

    LYR_ORDER_PROPERTY(double, Mindestranddicke)
    LYR_ORDER_PROPERTY(QString, Tracerdata128)
    LYR_ORDER_PROPERTY(QString, TracerdataNidek)
    LYR_ORDER_PROPERTY(double, Inset)
    LYR_ORDER_PROPERTY(QString, Designtyp)
    LYR_ORDER_PROPERTY(double, ReadDistance)
    LYR_ORDER_PROPERTY(QString, Gravur)
    LYR_ORDER_PROPERTY(QString, Kommentar)

private:
    TLYROrderAuge fRechts;
    TLYROrderAuge fLinks;
    QString fGlasName;

protected:
    // Last, where a derived order's own fields follow them: the store's lists read these
    // of thousands of orders in a row.
    // A damaged order file takes the number of its name without touching the other values.
    qint32 fAuftragsNr = 0;
    TLYROrderKundenAuftragBestellstatus fBestellStatus = LYROrderKaBsWirdBestellt;

public:
    // Flags and small numbers side by side, next to the order's number and status.
    LYR_ORDER_PROPERTY(bool, Lo2)
    LYR_ORDER_PROPERTY(bool, Fertigrandung)
    LYR_ORDER_PROPERTY(bool, GlasPoliert)
    LYR_ORDER_PROPERTY(bool, Markiert)
    LYR_ORDER_PROPERTY(TLYROrderFassungstyp, Fassungstyp)
    LYR_ORDER_PROPERTY(qint32, Progression)

public:
    // Display and derived values.
    QString RefraRechtsString() const;
    QString RefraLinksString() const;
    // "name(code) " of lens, coating, Lo2, colour and options, with the lens name as held.
    QString GlasKomplettString() const;
    QString Lo2Str() const;
    QString Lo2Edv() const;
    double DurchbiegungWert() const;
    QString FassungsscheibenwinkelStr() const;
    QString FassungsvorneigungStr() const;
    QString HSAStr() const;
    // Adds "dd.mm.yyyy hh:nn   line"; a timestamp below 1 means now.
    void AddToProtokoll(const QString &aLine, TDateTime aTimestamp = 0);
    // Turns minus cylinders into plus cylinders; true when a side was converted.
    bool CheckPlusMinusCylinder();
};

#undef LYR_ORDER_PROPERTY
#undef LYR_ORDER_EYE_PROPERTY
