#pragma once
// The SF6 import: replaces the whole catalogue by the content of an SF6 data package.

#include "catalogue/sf6package.h"

#include <QString>

class Tgpl6Dataobject;

// False, with the catalogue untouched, when there is no file of that name. A file that
// cannot be read as a package raises EnxException and also leaves the catalogue as it was.
bool LoadSf6Package(Tgpl6Dataobject &aRoot, const QString &aFileName);
// Reads every member first and only then replaces the catalogue, so a damaged member
// (EnxException) leaves the catalogue as it was.
void ReadSf6Package(Tgpl6Dataobject &aRoot, TSf6Package &aPackage);
// Clears the catalogue and maps the members record by record; malformed lines and
// records of unknown lenses or options are skipped without a message. Each member's
// text is released as soon as it is mapped, which lowers the peak memory of a large import.
void ImportSf6(Tgpl6Dataobject &aRoot, TSf6PackageTexts aTexts);
// The same from members given as lines.
void ImportSf6(Tgpl6Dataobject &aRoot, const TSf6PackageMembers &aMembers);
