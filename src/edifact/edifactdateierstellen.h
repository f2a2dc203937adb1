#pragma once
// The interchange built from customer orders, as the transmission sends it.

#include "base/datetime.h"
#include "edifact/edifactobj.h"
#include "orders/orderenums.h"

#include <QList>
#include <memory>

class TLYROrderKundenAuftrag;
class TOptikerZugang;
class TLYROrderKundenauftragListe;

// Frame material and edge facet the maker's system expects for a frame type.
struct TEdifactFassungsdaten
{
    TEdifactFasFassungscode Fassungscode = ediFasFacNichtDefiniert;
    TEdifactFasFacettencode Facettencode = ediFasFcNichtDefiniert;
};
TEdifactFassungsdaten EdifactFassungsdaten(TLYROrderFassungstyp aFassungstyp, bool aPoliert);

// Adds one customer order with the values the maker's system reads.
void AddKundenAuftrag(TEdifactObj &aEdifact, const TLYROrderKundenAuftrag &aAuftrag);

// A builder with the shop's customer number and order password holding the
// orders in their order; aZeit is its creation time.
std::unique_ptr<TEdifactObj> EdifactAusAuftraegen(const QList<const TLYROrderKundenAuftrag *> &aAuftraege,
                                                  const TOptikerZugang &aOptiker, TDateTime aZeit = NowDays());
// The same for the orders in list order that the list's store holds.
std::unique_ptr<TEdifactObj> EdifactAusAuftraegen(const TLYROrderKundenauftragListe &aAuftraege,
                                                  const TOptikerZugang &aOptiker, TDateTime aZeit = NowDays());

// Builds the interchange of the orders and writes it to aFileName, replacing it
// atomically; raises EInOutError when it cannot be written.
void EdifactDateiErstellen(const QString &aFileName, const TLYROrderKundenauftragListe &aAuftraege,
                           const TOptikerZugang &aOptiker, TDateTime aZeit = NowDays());

// The lens groups (LIN segments) the builder writes.
int EdifactGlasAnzahl(const TEdifactObj &aEdifact);
