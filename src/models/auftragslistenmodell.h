#pragma once
// What one of the main window's order lists shows: the six columns of an order, the
// row count and the tab caption, and the marks, which live in the orders themselves.
// The list control asks this by row; rows are the positions of the store's list.

#include "listcore/nxlisttypes.h"

#include <QString>
#include <functional>
#include <memory>

class TLYROrderKundenauftragListe;
class TLYROrderKundenAuftrag;
class TnxListSortedView;

class TAuftragsListenModell
{
public:
    static constexpr int SpaltenAnzahl = 6;

    // aCaption gives the tab caption with the count, as the store words it. A list of
    // some of the store's orders in the order of all of them (the hits of a search) is
    // put in order by picking its rows from all orders in order (Ordnen) when aAusAllen.
    TAuftragsListenModell(const TLYROrderKundenauftragListe &aListe, std::function<QString()> aCaption,
                          bool aAusAllen = false);
    ~TAuftragsListenModell();

    const TLYROrderKundenauftragListe &Liste() const { return fListe; }
    int Anzahl() const;
    QString Caption() const { return fCaption(); }
    // Title and default width of a column; data indices count from 1. False beyond the last.
    static bool Spalte(int aDataIndex, QString &aTitel, int &aBreite);
    // The value of a cell; columns count from 0. Rows outside the list give nothing.
    void Zelle(int aSpalte, int aZeile, QString &aText, TnxListDataType &aTyp) const;
    bool Markiert(int aZeile) const;
    void SetMarkiert(int aZeile, bool aMarkiert) const;

    // Puts the rows in the order the list control gives them when it sorts their cells
    // by the sort index (1-based column, 0 none), for a list made with aAusAllen: all
    // orders are sorted once, and again only after an order was read or saved, so that a
    // new set of hits costs no sort. False for other lists and when the list is not
    // in the order of all orders: the control sorts them itself then.
    bool Ordnen(int aSortIndex, TnxListSortedView &aView);

private:
    struct TAlleGeordnet;

    TLYROrderKundenAuftrag *Auftrag(int aZeile) const;

    const TLYROrderKundenauftragListe &fListe;
    std::function<QString()> fCaption;
    std::unique_ptr<TAlleGeordnet> fAlleGeordnet;
};
