#pragma once
// The order status and the frame type of a customer order, with their file codes and texts.

#include "base/datetime.h"
#include "catalogue/enumset.h"

#include <QString>
#include <QStringList>
#include <cstdint>

enum TLYROrderKundenAuftragBestellstatus : std::uint8_t {
    LYROrderKaBsWirdBestellt,
    LYROrderKaBsNichtBestellen,
    LYROrderKaBsIstBestelltDFUE,
    LYROrderKaBsIstBestelltFax,
    LYROrderKaBsIstBestelltTel,
    LYROrderKaBsVorhanden,
    LYROrderKaBsDFUEFehler,
};
using TLYROrderKundenAuftragBestellstatusSet = TEnumSet<TLYROrderKundenAuftragBestellstatus, 7>;

// The number the order file holds for a status.
int BestellstatusCode(TLYROrderKundenAuftragBestellstatus aStatus);
// Any number that is not one of the six codes the program writes is a transmission error.
TLYROrderKundenAuftragBestellstatus BestellstatusFromCode(qint64 aCode);
// "wird bestellt", "Bestellt am 01.02.2024 (DFÜ)", ...; the date is used when above 1.
QString BestellstatusText(TLYROrderKundenAuftragBestellstatus aStatus, TDateTime aDate);

enum TLYROrderFassungstyp : std::uint8_t {
    LYRoFtNichtDefiniert,
    LYRoFtMetall,
    LYRoFtCell,
    LYRoFtNylor,
    LYRoFtRandlos,
};

QString FassungstypText(TLYROrderFassungstyp t);
// The first type whose text equals aText in any letter case; LYRoFtNichtDefiniert when none.
TLYROrderFassungstyp FassungstypFromText(const QString &aText);
int FassungstypCode(TLYROrderFassungstyp t);
TLYROrderFassungstyp FassungstypFromCode(qint64 n);
// Clears the list and adds the five texts in order, the empty one first.
void FassungstypTexteToStrings(QStringList &aList);
