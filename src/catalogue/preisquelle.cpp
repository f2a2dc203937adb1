/*
 * Gives a price cell's value from its price source, and only a locally stored price yields one.
 * The root's recursion list records the cells under evaluation, so a cell reached again during its
 * own evaluation returns status 2 instead of looping.
 */
#include "catalogue/preisquelle.h"

#include "catalogue/gpl6dataobject.h"

int EvaluatePreis(const TCustomgpl6Object *aPreisObject, TGpl6PreisquelleTyp aPreisquelle, double aGespeichert,
                  double &aPreis, bool clearRekursionsliste)
{
    aPreis = 0;
    Tgpl6Dataobject *root = aPreisObject->Rootgpl6Dataobject();
    if (!root)
        return 1;
    QList<const TCustomgpl6Object *> &rekursion = root->RekursionsListe();
    // Only a top-level call clears the list; nested calls pass false and keep the cells already
    // entered.
    if (clearRekursionsliste)
        rekursion.clear();
    if (rekursion.contains(aPreisObject))
        return 2;
    rekursion.append(aPreisObject);
    int status = 1;
    if (aPreisquelle == pqtLokalerPreis) {
        aPreis = aGespeichert;
        status = 0;
    }
    rekursion.removeOne(aPreisObject);
    return status;
}

std::optional<double> PreisWennVorhanden(const TCustomgpl6Object *aPreisObject, TGpl6PreisquelleTyp aPreisquelle,
                                         double aGespeichert)
{
    if (aPreisquelle == pqtLokalerPreis)
        return aGespeichert;
    double preis = 0;
    if (EvaluatePreis(aPreisObject, aPreisquelle, aGespeichert, preis, false) != 0)
        return std::nullopt;
    return preis;
}
