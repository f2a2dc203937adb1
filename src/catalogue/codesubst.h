/*
 * Declares three record types for code substitutions of lenses, coatings and colours. Each is
 * paired with a typed list whose Add method creates, appends and fills one record. The records
 * expose their fields publicly, so callers read and change codes directly. The list keeps
 * ownership of every record it creates.
 */
#pragma once
// Code substitutions (old code to new code) for lenses, coatings and colours;
// kept as the maker sends them, never applied to orders.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

class Tgpl6DataCodeSubstGlas : public TCustomgpl6Object
{
public:
    Tgpl6DataCodeSubstGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fGlasEdvCodeNeu;
    QString fGlasEdvCodeAlt;
    TGpl6CodeSubstAction fAktion = csaCodeErsetzen;
    // None of the Add methods set the remark; it starts empty and ClearData empties it again.
    QString fBemerkung;
};

class Tgpl6DataCodeSubstGlasListe : public Tgpl6ObjectList<Tgpl6DataCodeSubstGlas>
{
public:
    using Tgpl6ObjectList<Tgpl6DataCodeSubstGlas>::Tgpl6ObjectList;

    // Returns the new record, already appended and owned by the list, with its remark left empty.
    Tgpl6DataCodeSubstGlas *AddCodeSubstGlas(const QString &aEdvAlt, TGpl6CodeSubstAction aAktion,
                                             const QString &aEdvNeu);
};

// A coating code may be replaced by up to three codes.
class Tgpl6DataCodeSubstBesch : public TCustomgpl6Object
{
public:
    Tgpl6DataCodeSubstBesch(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fBeschEdvCodeNeu1;
    QString fBeschEdvCodeNeu2;
    QString fBeschEdvCodeNeu3;
    QString fBeschEdvCodeAlt;
    TGpl6CodeSubstAction fAktion = csaCodeErsetzen;
    QString fBemerkung;
};

class Tgpl6DataCodeSubstBeschListe : public Tgpl6ObjectList<Tgpl6DataCodeSubstBesch>
{
public:
    using Tgpl6ObjectList<Tgpl6DataCodeSubstBesch>::Tgpl6ObjectList;

    // The three new codes go into fBeschEdvCodeNeu1, fBeschEdvCodeNeu2 and fBeschEdvCodeNeu3 in
    // argument order.
    Tgpl6DataCodeSubstBesch *AddCodeSubstBesch(const QString &aEdvAlt, TGpl6CodeSubstAction aAktion,
                                               const QString &aEdvNeu1, const QString &aEdvNeu2,
                                               const QString &aEdvNeu3);
};

class Tgpl6DataCodeSubstFarbe : public TCustomgpl6Object
{
public:
    Tgpl6DataCodeSubstFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fFarbeEdvCodeNeu;
    QString fFarbeEdvCodeAlt;
    TGpl6CodeSubstAction fAktion = csaCodeErsetzen;
    QString fBemerkung;
};

class Tgpl6DataCodeSubstFarbeListe : public Tgpl6ObjectList<Tgpl6DataCodeSubstFarbe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataCodeSubstFarbe>::Tgpl6ObjectList;

    // Follows the same pattern as the lens list: the record is appended, owned by the list, and
    // has an empty remark.
    Tgpl6DataCodeSubstFarbe *AddCodeSubstFarbe(const QString &aEdvAlt, TGpl6CodeSubstAction aAktion,
                                               const QString &aEdvNeu);
};
