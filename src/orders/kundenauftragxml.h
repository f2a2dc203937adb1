#pragma once
// The order document: an order file's XML read into an order's values and written from them.

#include <QByteArray>
#include <QString>

class TLYROrderKundenauftragWerte;

// Reads the document into aWerte; absent elements keep their values. True when it
// is a whole order document: well-formed to its end, the root "LYROrder" and an
// order-id above 0 that fits the number.
bool KundenauftragAusXml(const QByteArray &aBytes, TLYROrderKundenauftragWerte &aWerte);

// The document the order file holds for the values.
QString KundenauftragXml(const TLYROrderKundenauftragWerte &aWerte);
