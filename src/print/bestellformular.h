#pragma once
// The printed order form: one A4 page per order with the shop's customer number,
// the order's values and its traced shape at true size, on a printer or as PDF.

#include "orders/kundenauftragwerte.h"

#include <QDate>
#include <QList>
#include <QString>

class QPagedPaintDevice;
class QPainter;

class TBestellformular
{
public:
    // Copies of the orders, so a reload of the store while the preview is open changes nothing.
    TBestellformular(QList<TLYROrderKundenauftragWerte> aAuftraege, QString aKundennummer,
                     QDate aDatum = QDate::currentDate());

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
    QString fKundennummer;
    QDate fDatum;
};
