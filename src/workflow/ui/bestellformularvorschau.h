#pragma once
// The print preview of the order form, with "Als PDF speichern" beside printing.

#include "print/bestellformular.h"

#include <QPrintPreviewDialog>
#include <functional>

class QPrinter;
class TNoticesAndQuestions;

class TBestellformularVorschau : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    TBestellformularVorschau(TBestellformular aFormular, TNoticesAndQuestions &aMeldungen, QWidget *aParent = nullptr);

    // Asks for the file; an empty answer cancels. Tests answer without a dialog.
    std::function<QString(const QString &aVorschlag)> DateiWaehlen;
    // Writes the PDF file; a failure is shown as a warning and gives false.
    bool PdfSpeichern(const QString &aDateiName);

private:
    void Drucken(QPrinter *aDrucker);
    void PdfSpeichernGewaehlt();

    TBestellformular fFormular;
    TNoticesAndQuestions &fMeldungen;
};
