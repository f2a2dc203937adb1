#pragma once
// The main window's view state as one value: tabs, choice, marks, search and what every
// action offers. TAuftragsablauf decides it; the window only draws it.

#include "orders/auftragsref.h"

#include <QList>
#include <QString>
#include <array>

// The lists of the main window, in tab order; the search tab is there only while a
// search is on.
enum TAuftragsTab { tabZuBestellen, tabBestellt, tabVorhanden, tabSuchen };

// The status entries of the lists' context menu.
enum TStatusEintrag {
    seWirdBestellt,
    seIstBestelltDFUE,
    seIstBestelltTel,
    seIstBestelltFax,
    seVorhanden,
    seTelefonischBestellt,
    seErneutBestellen,
    seEingetroffen,
};

// What the buttons and menu entries offer for the current choice.
struct TAuftragsSchalter
{
    bool Neu = true;
    bool NeuVorlage = false;
    bool Aendern = false;
    bool Loeschen = false;
    bool StatusMenue = false;
    bool ErneutBestellen = false;
    // The hold-back toggle: shown for open and held-back orders; Stop for a held-back one.
    bool Zurueckstellen = false;
    bool ZurueckgestelltBild = false;
    // The order form: marked orders of the active list, or else the chosen one.
    bool Formular = false;
    // The context menu's status entries for the marked orders.
    bool StatusEintraege = true;
    bool ZurueckstellenFrei = true;
    bool Geloeschte = true;
    bool NeuLaden = true;
    // The button bar rests while this window's transmission waits for the server.
    bool Buttonleiste = true;
    // The hold-back toggle's menu text (with its Alt letter) and picture, by what it does next.
    QString ZurueckstellenText;
    QString ZurueckstellenBild;

    bool operator==(const TAuftragsSchalter &) const = default;
};

struct TAnsichtsTab
{
    bool Sichtbar = false;
    QString Caption;

    bool operator==(const TAnsichtsTab &) const = default;
};

struct TAnsichtszustand
{
    std::array<TAnsichtsTab, 4> Tabs;
    TAuftragsTab AktiverTab = tabZuBestellen;
    // The chosen order and its row in the active tab's list; empty and -1 when none.
    TLYROrderAuftragsRef Gewaehlt;
    int GewaehlteZeile = -1;
    // The marked orders of the active tab's list, in list order.
    QList<TLYROrderAuftragsRef> Markiert;
    QString Suchtext;
    TAuftragsSchalter Schalter;
    bool DfueLaeuft = false;
    // Moves with every reload and change of an order: the lists and the details show
    // what the store holds now.
    quint64 Stand = 0;
    // Moves with every search: the search tab's list shows the hits now.
    quint64 Suchstand = 0;

    bool operator==(const TAnsichtszustand &) const = default;
};
