#pragma once
// Order field requirements, value ranges and the maker's field names.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// Number of order field types; ordinals from FeldTypAb900 on are the maker's own fields.
constexpr int OrderOptionsFeldTypCount = 121;
constexpr int OrderOptionsFeldTypAb900 = 71;

class Tgpl6DataOrderOptionsRange;

// Which order fields a lens or coating needs: each field type is in at most one of the four sets.
class Tgpl6DataOrderOptions : public TCustomgpl6Object
{
public:
    Tgpl6DataOrderOptions(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataOrderOptions() override;
    void ClearData(bool InitData) override;

    const Tgpl6OrderOptionsFeldTypSet &OptionsTelFaxMuss() const { return FOptionsTelFaxMuss; }
    const Tgpl6OrderOptionsFeldTypSet &OptionsTelFaxDFUEMuss() const { return FOptionsTelFaxDFUEMuss; }
    const Tgpl6OrderOptionsFeldTypSet &OptionsDFUEMuss() const { return FOptionsDFUEMuss; }
    const Tgpl6OrderOptionsFeldTypSet &OptionsTelFaxDFUEKann() const { return FOptionsTelFaxDFUEKann; }
    // Each setter stores the set and removes its members from the other three.
    void SetOptionsTelFaxMuss(const Tgpl6OrderOptionsFeldTypSet &aValue);
    void SetOptionsTelFaxDFUEMuss(const Tgpl6OrderOptionsFeldTypSet &aValue);
    void SetOptionsDFUEMuss(const Tgpl6OrderOptionsFeldTypSet &aValue);
    void SetOptionsTelFaxDFUEKann(const Tgpl6OrderOptionsFeldTypSet &aValue);
    // The union of the three required sets.
    Tgpl6OrderOptionsFeldTypSet OptionsMuss() const;
    // The union of all four sets.
    Tgpl6OrderOptionsFeldTypSet OptionsVerwendet() const;

    Tgpl6DataOrderOptionsRange &OrderOptionsRange() const { return *fOrderOptionsRange; }

private:
    void SetExclusive(Tgpl6OrderOptionsFeldTypSet &aTarget, const Tgpl6OrderOptionsFeldTypSet &aValue);

    Tgpl6OrderOptionsFeldTypSet FOptionsTelFaxMuss;
    Tgpl6OrderOptionsFeldTypSet FOptionsTelFaxDFUEMuss;
    Tgpl6OrderOptionsFeldTypSet FOptionsDFUEMuss;
    Tgpl6OrderOptionsFeldTypSet FOptionsTelFaxDFUEKann;
    std::unique_ptr<Tgpl6DataOrderOptionsRange> fOrderOptionsRange;
};

// Allowed value range and step per order field type; ordinals outside 0-120 read as 0.
class Tgpl6DataOrderOptionsRange : public TCustomgpl6Object
{
public:
    Tgpl6DataOrderOptionsRange(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    Tgpl6DataOrderOptions *ParentOrderOptions() const { return FParentOrderOptions; }

    double GetMinValue(int aFeldTyp) const;
    double GetMaxValue(int aFeldTyp) const;
    double GetStufeValue(int aFeldTyp) const;
    bool GetUseRange(int aFeldTyp) const;
    void SetMinValue(int aFeldTyp, double aValue);
    void SetMaxValue(int aFeldTyp, double aValue);
    void SetStufeValue(int aFeldTyp, double aValue);
    void SetUseRange(int aFeldTyp, bool aValue);

private:
    // A lens or coating has a range for a few field types at most: only those are kept.
    struct TBereich
    {
        int feldTyp = 0;
        bool useRange = false;
        double min = 0;
        double max = 0;
        double stufe = 0;
    };
    const TBereich *Bereich(int aFeldTyp) const;
    // The field type's entry, made on first use; null for an invalid field type.
    TBereich *NeuerBereich(int aFeldTyp);

    Tgpl6DataOrderOptions *FParentOrderOptions;
    std::vector<TBereich> fBereiche;
};

// The maker's long and short names of the order fields per designation number 1-10,
// and the titles of the maker's own fields.
class Tgpl6DataOrderOptionsNames : public TCustomgpl6Object
{
public:
    Tgpl6DataOrderOptionsNames(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // Ordinals outside 0-120 or numbers outside 1-10 read as empty and are not written.
    QString GetHerstellerbezeichnungLang(int aFeldTyp, int aNr) const;
    QString GetHerstellerbezeichnungKurz(int aFeldTyp, int aNr) const;
    void SetfHerstellerbezeichnungLang(int aFeldTyp, int aNr, const QString &aValue);
    void SetfHerstellerbezeichnungKurz(int aFeldTyp, int aNr, const QString &aValue);
    // Only for the maker's own fields (ordinals 71-120).
    QString GetTitelnameAb900(int aFeldTyp) const;
    void SetTitelnameAb900(int aFeldTyp, const QString &aValue);

    // Stepwise: the number, then each lower one down to 1, until a name is found;
    // otherwise the number and then number 1.
    QString HerstellerbezeichnungKurz123(int aFeldTyp, int aNr, bool aStepwise) const;
    QString HerstellerbezeichnungLang123(int aFeldTyp, int aNr, bool aStepwise) const;

    // In ordinal order the standard display text of each member, for the maker's own
    // fields their title when there is one.
    QStringList OptionsToStrings(const Tgpl6OrderOptionsFeldTypSet &aOptions) const;

private:
    using TNamen = std::array<std::array<QString, 10>, OrderOptionsFeldTypCount>;
    static QString Lookup123(const TNamen &aNamen, int aFeldTyp, int aNr, bool aStepwise);

    TNamen fHerstellerbezeichnungLang;
    TNamen fHerstellerbezeichnungKurz;
    std::array<QString, OrderOptionsFeldTypCount - OrderOptionsFeldTypAb900> fTitelnameAb900;
};
