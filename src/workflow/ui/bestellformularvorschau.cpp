/*
 * Shows a print preview of an order form. Qt's preview emits paintRequested, and Drucken draws
 * fFormular onto the printer it is given. An added toolbar action saves the form as PDF:
 * PdfSpeichernGewaehlt asks DateiWaehlen for a name, adds the extension if missing, and calls
 * PdfSpeichern. Errors from drawing or writing are turned into warnings instead of leaving the
 * dialog.
 */
#include "workflow/ui/bestellformularvorschau.h"

#include "base/exceptions.h"
#include "base/noticesandquestions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

TBestellformularVorschau::TBestellformularVorschau(TBestellformular aFormular, TNoticesAndQuestions &aMeldungen,
                                                   QWidget *aParent)
    : QPrintPreviewDialog(aParent), fFormular(std::move(aFormular)), fMeldungen(aMeldungen)
{
    setObjectName(QStringLiteral("BestellformularVorschau"));
    setWindowTitle(QStringLiteral("Bestellformular"));
    // The shape is drawn in whole device pixels: fine enough for true size on paper.
    printer()->setResolution(1200);
    printer()->setDocName(QStringLiteral("Bestellformular"));
    // The page is set up before the preview first lays out its pages.
    TBestellformular::SeiteEinrichten(*printer());
    // Kept in a member rather than called directly, so other code can replace the file choice.
    DateiWaehlen = [this](const QString &aVorschlag) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"), aVorschlag,
                                            QStringLiteral("PDF-Dateien (*.pdf)"));
    };
    auto *pdf = new QAction(QIcon::fromTheme(QStringLiteral("document-save-as")), QStringLiteral("Als PDF speichern"),
                            this);
    pdf->setObjectName(QStringLiteral("AcAlsPdfSpeichern"));
    pdf->setToolTip(QStringLiteral("Als PDF speichern"));
    connect(pdf, &QAction::triggered, this, &TBestellformularVorschau::PdfSpeichernGewaehlt);
    if (auto *leiste = findChild<QToolBar *>()) {
        // First in the bar, with its text: the desktop's icon theme may have no icon for it.
        QAction *erste = leiste->actions().value(0);
        leiste->insertAction(erste, pdf);
        leiste->insertSeparator(erste);
        if (auto *knopf = qobject_cast<QToolButton *>(leiste->widgetForAction(pdf)))
            knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Also added to the dialog itself, so the action stays reachable when no toolbar was found.
    addAction(pdf);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TBestellformularVorschau::Drucken);
    resize(900, 1000);
}

void TBestellformularVorschau::Drucken(QPrinter *aDrucker)
{
    try {
        fFormular.Drucken(*aDrucker);
    } catch (const std::exception &e) {
        fMeldungen.Warn(ExceptionMessage(e));
    }
}

void TBestellformularVorschau::PdfSpeichernGewaehlt()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString datei = DateiWaehlen(QDir(ordner).filePath(QStringLiteral("Bestellformular.pdf")));
    // An empty name means the dialog was cancelled.
    if (datei.isEmpty())
        return;
    // Example: "Auftrag" becomes "Auftrag.pdf", while "Auftrag.PDF" is kept as it is.
    if (!datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        datei += QLatin1String(".pdf");
    PdfSpeichern(datei);
}

// False after a warning, when the form could not be written.
bool TBestellformularVorschau::PdfSpeichern(const QString &aDateiName)
{
    try {
        fFormular.PdfSchreiben(aDateiName);
        return true;
    } catch (const std::exception &e) {
        fMeldungen.Warn(ExceptionMessage(e));
        return false;
    }
}
