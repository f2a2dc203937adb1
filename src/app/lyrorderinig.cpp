/*
 * Binds the shared settings machinery to LYROrderG.ini and holds the accessors that need more than
 * one plain read or write. Both changes to the order-number counter go through UpdateInteger, so
 * no other process can write between reading the counter and storing the new one.
 */
#include "app/lyrorderinig.h"

#include "base/exceptions.h"

#include <limits>

namespace {
// A missing counter reads as 1000, so the first advance hands out 1001 unless aTaken rejects it.
const QString kLetzteAuftragsNrDefault = QStringLiteral("1000");
} // namespace

TLYROrderIniG::TLYROrderIniG() : TLYROrderIni(QStringLiteral("LYROrderG.ini")) {}

qint64 TLYROrderIniG::Vorgabe_LetzteAuftragsNr() const
{
    return ReadInteger("Vorgabe", "LetzteAuftragsNr", kLetzteAuftragsNrDefault);
}

qint64 TLYROrderIniG::AdvanceVorgabe_LetzteAuftragsNr(const std::function<bool(qint64)> &aTaken) const
{
    return UpdateInteger("Vorgabe", "LetzteAuftragsNr", kLetzteAuftragsNrDefault, [&aTaken](qint64 last) {
        // An order is saved under a 32-bit number, and number 0 means "not saved yet".
        constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
        // A negative stored counter starts from 0, so the first number handed out is at least 1.
        qint64 n = qMax<qint64>(last, 0);
        do {
            // The check comes before the increment, so n never passes kLargest. From 2147483646
            // the advance returns 2147483647, and the next advance raises.
            if (n >= kLargest)
                throw EnxArgumentOutOfRangeException(
                    QStringLiteral("NextOrderNumber -> Es ist keine Auftragsnummer mehr frei "
                                   "(letzte vergebene Nummer %1).")
                        .arg(n));
            ++n;
        } while (aTaken(n));
        return n;
    });
}

void TLYROrderIniG::ReserveVorgabe_LetzteAuftragsNr(qint64 aNr) const
{
    // qMax only ever raises the counter: with a counter of 1500 and aNr 1200, it stays 1500.
    UpdateInteger("Vorgabe", "LetzteAuftragsNr", kLetzteAuftragsNrDefault,
                  [aNr](qint64 last) { return qMax(last, aNr); });
}

qint64 TLYROrderIniG::Vorgabe_AutodeleteWochentag() const
{
    const qint64 v = ReadInteger("Vorgabe", "AutodeleteWochentag");
    // Out-of-range values such as 8 or -1 read as 0, the every-day setting.
    return (v >= 0 && v <= 7) ? v : 0;
}
