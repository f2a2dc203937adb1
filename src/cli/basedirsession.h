#pragma once
// Opens a base directory for one command: sets it as the base directory and
// creates the process-wide objects for the command's duration.

#include "app/processobjects.h"

#include <QString>

class Tgpl6Dataobject;

class TBaseDirSession
{
public:
    // Raises CliUsageError when the directory does not exist.
    explicit TBaseDirSession(const QString &aBaseDir);
    ~TBaseDirSession();

    // Imports the base directory's catalogue package as the program does at start;
    // false when it is missing or unreadable (the catalogue then stays empty).
    bool LoadCatalogue();
    // The process's catalogue, empty until LoadCatalogue; the orders the command reads
    // name their lenses from it.
    const Tgpl6Dataobject *Katalog() const;

private:
    TProcessObjects fObjects;
};
