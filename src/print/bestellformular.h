#pragma once
// The printed order form: one A4 page per order with the shop's customer number,
// the order's values and its traced shape at true size, on a printer or as PDF.

#include "orders/kundenauftragwerte.h"

#include <QDate>
#include <QList>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class Tgpl6Dataobject;

class TBestellformular
{
public:
    // Copies of the orders, so a reload of the store while the preview is open changes
    // nothing. aKatalog names an order's lens by its code where the order holds no name
    // (orders/glasangaben.h); null where there is no catalogue.
    TBestellformular(QList<TLYROrderKundenauftragWerte> aAuftraege, const Tgpl6Dataobject *aKatalog,
                     QString aKundennummer, QDate aDatum = QDate::currentDate());

    int Seiten() const { return int(fAuftraege.size()); }
    // Sets A4 portrait; the pages are laid out on the whole sheet.
    static void SeiteEinrichten(QPagedPaintDevice &aGeraet);
    // Paints every page on the device, which must be set up and not yet painted on.
    void Drucken(QPagedPaintDevice &aGeraet) const;
    // Writes the pages as a PDF file; the file is replaced only when all was written.
    // Raises EInOutError with the reason when it cannot be written.
    void PdfSchreiben(const QString &aDateiName) const;

private:
    void SeiteZeichnen(QPainter &aPainter, double aPxProMM, TLYROrderKundenauftragWerte aAuftrag, int aSeite) const;

    QList<TLYROrderKundenauftragWerte> fAuftraege;
    const Tgpl6Dataobject *fKatalog = nullptr;
    QString fKundennummer;
    QDate fDatum;
};
