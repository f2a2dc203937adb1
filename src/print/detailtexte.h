#pragma once
// What the main window's detail view shows of an order: the text of every value
// label by the label's name, and which of the view's parts are shown.

#include <QHash>
#include <QString>

class TLYROrderKundenAuftrag;

struct TDetailTexte
{
    QHash<QString, QString> Texte;
    bool StatusZeigen = false;
    bool NotizZeigen = false;
    bool FernrandungZeigen = false;
};

// Not const: the order may take its lens name from its catalogue (orders/glasangaben.h).
TDetailTexte DetailTexte(TLYROrderKundenAuftrag &aAuftrag);
