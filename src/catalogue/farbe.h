#pragma once
// A colour of a tint and a tint's colour list.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>
#include <array>

class Tgpl6DataBeschichtung;

class Tgpl6DataFarbe : public TCustomgpl6Object
{
public:
    Tgpl6DataFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // Designation numbers 1-10; any other number reads as empty.
    QString GetEDVCode(int aNr) const;
    QString GetBezeichnung(int aNr) const;
    // Numbers outside 1-10 raise EnxArgumentOutOfRangeException. A new code for number 1
    // is first carried into the combination rules that name the old one.
    void SetEdvCode(int aNr, const QString &aValue);
    void SetBezeichnung(int aNr, const QString &aValue);
    // The tint that owns this colour's list, or null.
    Tgpl6DataBeschichtung *ParentBeschichtung() const;

    quint8 fAbsorptionUnten = 0;
    quint8 fAbsorptionOben = 0;
    quint32 fRGBUnten = 0;
    quint32 fRGBOben = 0;
    quint32 fRGBMitte = 0;
    quint8 fFilterkategorie = 0;
    double fUVKante = 0;
    double fUVA = 0;
    double fUVB = 0;
    Tgpl6Strasseneinschraenkung fStvEinschraenkung = stvokeineAngabe;
    QString fEDVCodeHaus;

private:
    std::array<QString, 10> fBezeichnung;
    std::array<QString, 10> fEDVCode;
};

class Tgpl6DataFarbListe : public Tgpl6ObjectList<Tgpl6DataFarbe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataFarbe>::Tgpl6ObjectList;

    Tgpl6DataFarbe *AddFarbe() { return NewItem(); }
    // The last colour with that code, or null.
    Tgpl6DataFarbe *FarbObjectByEdvCode(const QString &aEdvCode, int aNr = 1) const;
    // The first colour with that name, or null.
    Tgpl6DataFarbe *FarbObjectByName(const QString &aName, int aNr = 1) const;
    QString FarbnameByEdvCode(const QString &aEdvCode) const;
    QString FarbEdvCodeByName(const QString &aName, int aNr = 1) const;
    // Name 1 / code 1 of every colour in list order; the output is emptied first when asked.
    void AlleFarbnamenToStrings(QStringList &aStrings, bool aClear) const;
    void AlleFarbEdvCodesToStrings(QStringList &aStrings, bool aClear) const;
    bool FarbeintraegeVorhanden() const { return Count() > 0; }
};
