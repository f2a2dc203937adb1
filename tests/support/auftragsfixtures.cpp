/*
 * Helpers for order tests: a round tracer shape as hex text, and an order with values in every
 * field the form shows, ending with that shape.
 */
#include "support/auftragsfixtures.h"

#include "orders/kundenauftrag.h"
#include "shape/shaperecords.h"

QString KreisForm()
{
    // The units are hundredths of a millimetre, as the header's 50 x 40 mm box and 15 mm radius
    // show, so 128 radii of 1500 each make a circle.
    QList<int> radien(128, 1500);
    // The record's bytes become upper-case hex text, the form that SetTracerdata128 takes.
    return QString::fromLatin1(VardoRecord(5000, 4000, 1800, radien).toHex().toUpper());
}

void AllesAusgefuellt(TLYROrderKundenAuftrag &a)
{
    a.SetKommission(QStringLiteral("Müller, Jürgen"));
    a.SetRSph(-2.25);
    a.SetRCyl(0.75);
    a.SetRAchse(90);
    a.SetRAdd(2);
    a.SetRPrisma(1.5);
    a.SetRBasis(270);
    a.SetRPd(32.5);
    a.SetRHoehe(22);
    a.SetRDMSlash(QStringLiteral("65"));
    a.SetLVorhanden(true);
    a.SetLSph(-1.75);
    a.SetLPd(31);
    a.SetLHoehe(21.5);
    a.SetLDMSlash(QStringLiteral("60/65"));
    a.SetGlasEDV(QStringLiteral("G16"));
    a.SetGlasName(QStringLiteral("Gleitsicht Komfort 1.6"));
    a.SetFarbName(QStringLiteral("Braun 85%"));
    a.SetFarbEDV(QStringLiteral("BR"));
    a.SetVergName(QStringLiteral("Superentspiegelung"));
    a.SetVergEDV(QStringLiteral("SET"));
    a.SetLo2(true);
    a.SetOption1Name(QStringLiteral("Abweichende Durchbiegung"));
    a.SetOption1Edv(QStringLiteral("A03"));
    a.SetOption1Wert(4.5);
    a.SetHSA(12);
    a.SetFassungsvorneigung(8);
    a.SetScheibenBreite(50);
    a.SetScheibenHoehe(40);
    a.SetAZG(18);
    a.SetDesigntyp(QStringLiteral("Nah"));
    a.SetKommentar(QStringLiteral("Bitte sorgsam verpacken"));
    a.SetTracerdata128(KreisForm());
}
