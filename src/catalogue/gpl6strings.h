#pragma once
// A list of code texts owned by an entity (e.g. special-price lens codes).

#include "catalogue/customgpl6object.h"

#include <QStringList>

class Tgpl6DataStrings : public TCustomgpl6Object
{
public:
    // aItemTag / aListTag name the entries and the list in the catalogue's XML form.
    Tgpl6DataStrings(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent,
                     const QString &aItemTag = QStringLiteral("EDV"), const QString &aListTag = QStringLiteral("SOPR"));
    void ClearData(bool InitData) override;

    void Add(const QString &aCode) { fStrings.append(aCode); }
    // Compared as codes are: ASCII letters without regard to case.
    bool Contains(const QString &aCode) const;
    qsizetype Count() const { return fStrings.size(); }
    const QStringList &Strings() const { return fStrings; }
    const QString &ItemTag() const { return fItemTag; }
    const QString &ListTag() const { return fListTag; }

private:
    QStringList fStrings;
    QString fItemTag;
    QString fListTag;
};
