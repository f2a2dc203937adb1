#pragma once
// The order entry's first page: commission, prescription of both eyes, lens with its
// diameters, colour, coating and options, purchase prices, frame and individual data.

#include "entry/ui/eingabeseite.h"

class QFontMetrics;
class QLabel;

class TAuftragSeite : public TEingabeSeite
{
    Q_OBJECT
public:
    explicit TAuftragSeite(QWidget *aParent = nullptr);

private:
    QWidget *Refraktion();
    QWidget *Glas();
    QWidget *Preise();
    // The width that every text of a price label, and aTexte, fit into.
    static int PreisBreite(const QFontMetrics &aMetrik, const QStringList &aTexte = {});
    QLabel *PreisAnzeige(const QString &aName);
    // The maker's required coatings, shown over the prices while there are any.
    QWidget *BitteWaehlenSie();
    QWidget *Fassung();
    QWidget *Individuell();
};
