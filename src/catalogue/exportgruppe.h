#pragma once
// Export groups; the import creates none, they take part only in code renaming.

#include "catalogue/liefergruppe.h"

class Tgpl6DataExportgruppe : public Tgpl6DataLiefergruppe
{
public:
    using Tgpl6DataLiefergruppe::Tgpl6DataLiefergruppe;
};

class Tgpl6DataExportgruppenliste : public Tgpl6LiefergruppenListe<Tgpl6DataExportgruppe>
{
public:
    using Tgpl6LiefergruppenListe<Tgpl6DataExportgruppe>::Tgpl6LiefergruppenListe;
};
