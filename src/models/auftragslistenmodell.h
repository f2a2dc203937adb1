#pragma once
// What one of the main window's order lists shows: the six columns of an order, the
// row count and the tab caption, and the marks, which live in the orders themselves.
// The list control asks this by row; rows are the positions of the store's list.

#include "listcore/nxlisttypes.h"

#include <QString>
#include <functional>

class TLYROrderKundenauftragListe;
class TLYROrderKundenAuftrag;

class TAuftragsListenModell
{
public:
    static constexpr int SpaltenAnzahl = 6;

    // aCaption gives the tab caption with the count, as the store words it.
    TAuftragsListenModell(const TLYROrderKundenauftragListe &aListe, std::function<QString()> aCaption);

    const TLYROrderKundenauftragListe &Liste() const { return fListe; }
    int Anzahl() const;
    QString Caption() const { return fCaption(); }
    // Title and default width of a column; data indices count from 1. False beyond the last.
    static bool Spalte(int aDataIndex, QString &aTitel, int &aBreite);
    // The value of a cell; columns count from 0. Rows outside the list give nothing.
    void Zelle(int aSpalte, int aZeile, QString &aText, TnxListDataType &aTyp) const;
    bool Markiert(int aZeile) const;
    void SetMarkiert(int aZeile, bool aMarkiert) const;

private:
    TLYROrderKundenAuftrag *Auftrag(int aZeile) const;

    const TLYROrderKundenauftragListe &fListe;
    std::function<QString()> fCaption;
};
