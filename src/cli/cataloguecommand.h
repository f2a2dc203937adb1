#pragma once
// lyrorder-cli catalogue: the subcommand table's entry type, the imported package the
// subcommands run on and what their outputs share.

#include "catalogue/gpl6dataobject.h"
#include "catalogue/sf6records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

// The imported package; the head is kept for what the catalogue does not store.
struct TKatalog
{
    Tgpl6Dataobject root;
    TSf6DataHead head;
};

// Runs with the loaded catalogue and returns the exit code.
using TAusgabe = std::function<int(const TKatalog &katalog, QTextStream &out)>;
// Checks the subcommand's arguments (CliUsageError) and returns what it does with the
// catalogue, so that bad arguments never wait for an import.
using TUnterbefehl = std::function<TAusgabe(const QStringList &args)>;

struct TKatalogUnterbefehl
{
    QString name;
    QString usage; // the arguments after the name, for the command's usage text
    TUnterbefehl run;
};

// The queries the order entry runs: deliverable options and colours, the combination
// check, lens and option prices (cataloguequeries.cpp).
QList<TKatalogUnterbefehl> KatalogAbfragen();

QString JaNein(bool value);
