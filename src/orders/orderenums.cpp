/*
 * Maps the order status and the frame type to and from the numbers the order file holds and the
 * texts the views show. Status codes sit in a table indexed by the enum's value, so reading and
 * writing a code are both lookups in it. Frame texts come from one static table, built on first
 * use, that the text lookups and the list filler share.
 */
#include "orders/orderenums.h"

#include <array>

namespace {

// Indexed by the status enum's value, so its order must follow the enum's: index 3,
// LYROrderKaBsIstBestelltFax, is code 12, and the last entry, 20, belongs to
// LYROrderKaBsDFUEFehler.
constexpr std::array<int, 7> kStatusCodes = {0, 4, 10, 12, 14, 18, 20};

const std::array<QString, 5> &FassungstypTexte()
{
    static const std::array<QString, 5> texts = {
        QString(),
        QStringLiteral("Metall"),
        QStringLiteral("Kunststoff"),
        QStringLiteral("Nylor"),
        QStringLiteral("Randlos"),
    };
    return texts;
}

} // namespace

int BestellstatusCode(TLYROrderKundenAuftragBestellstatus aStatus)
{
    // at() throws std::out_of_range for a value past the seven entries instead of reading beyond
    // the table.
    return kStatusCodes.at(aStatus);
}

TLYROrderKundenAuftragBestellstatus BestellstatusFromCode(qint64 aCode)
{
    // The search stops before LYROrderKaBsDFUEFehler, which is the fallback below; so 12 gives the
    // fax status, while 7 and 20 both give the transmission error.
    for (int i = LYROrderKaBsWirdBestellt; i < LYROrderKaBsDFUEFehler; ++i)
        if (kStatusCodes[i] == aCode)
            return TLYROrderKundenAuftragBestellstatus(i);
    return LYROrderKaBsDFUEFehler;
}

QString BestellstatusText(TLYROrderKundenAuftragBestellstatus aStatus, TDateTime aDate)
{
    switch (aStatus) {
    case LYROrderKaBsWirdBestellt:
        return QStringLiteral("wird bestellt");
    case LYROrderKaBsNichtBestellen:
        return QStringLiteral("zurückgestellt");
    case LYROrderKaBsVorhanden:
        return QStringLiteral("vorhanden");
    case LYROrderKaBsIstBestelltDFUE:
    case LYROrderKaBsIstBestelltFax:
    case LYROrderKaBsIstBestelltTel: {
        // A date of 1 or less counts as none, and the text then reads "ist bestellt" before the
        // channel suffix.
        QString text = aDate > 1 ? QStringLiteral("Bestellt am ")
                                       + DateTimeFromDays(aDate).date().toString(QStringLiteral("dd.MM.yyyy"))
                                 : QStringLiteral("ist bestellt");
        if (aStatus == LYROrderKaBsIstBestelltDFUE)
            text += QStringLiteral(" (DFÜ)");
        else if (aStatus == LYROrderKaBsIstBestelltFax)
            text += QStringLiteral(" (Fax)");
        else
            text += QStringLiteral(" (Tel)");
        return text;
    }
    // The transmission error has no text of its own and ends up as the empty string below.
    case LYROrderKaBsDFUEFehler:
        break;
    }
    return {};
}

QString FassungstypText(TLYROrderFassungstyp t)
{
    // Values past LYRoFtRandlos would index beyond the five texts, so they get an empty text.
    return t <= LYRoFtRandlos ? FassungstypTexte()[t] : QString();
}

TLYROrderFassungstyp FassungstypFromText(const QString &aText)
{
    // The search starts at LYRoFtNichtDefiniert, so that type's entry is compared too; "METALL"
    // matches "Metall" and gives LYRoFtMetall.
    for (int i = LYRoFtNichtDefiniert; i <= LYRoFtRandlos; ++i)
        if (FassungstypTexte()[i].compare(aText, Qt::CaseInsensitive) == 0)
            return TLYROrderFassungstyp(i);
    return LYRoFtNichtDefiniert;
}

int FassungstypCode(TLYROrderFassungstyp t)
{
    return int(t);
}

TLYROrderFassungstyp FassungstypFromCode(qint64 n)
{
    // Codes outside 0 to 4, e.g. 7 or -1, fall back to LYRoFtNichtDefiniert rather than making an
    // enum value with no entry in the text table.
    return (n >= LYRoFtNichtDefiniert && n <= LYRoFtRandlos) ? TLYROrderFassungstyp(n) : LYRoFtNichtDefiniert;
}

void FassungstypTexteToStrings(QStringList &aList)
{
    aList.clear();
    for (const QString &text : FassungstypTexte())
        aList.append(text);
}
