/*
 * Reads the deleted orders from the archive of the workflow's catalogue, lists them newest first,
 * filters them by the search text and restores the chosen one through TAuftragsablauf. Einlesen
 * fills fAuftraege and adds the tree rows in reverse order, so row i always stands for
 * fAuftraege[size - 1 - i]. Filtern, AuswahlGeaendert and Wiederherstellen all depend on that
 * mapping. Filtern hides rows and picks a current row, AuswahlGeaendert enables the restore button
 * only for a visible row that can be restored, and Wiederherstellen acts only while that button is
 * enabled.
 */
#include "workflow/ui/geloeschteauftraegedialog.h"

#include "base/exceptions.h"
#include "workflow/auftragsablauf.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column indices, in the order of the header labels set in the constructor.
enum TSpalte { spNummer, spKommission, spGlas, spGeloeschtAm, spAnzahl };

// The row's entry in the archive.
constexpr int kEintragRolle = Qt::UserRole;

} // namespace

TGeloeschteAuftraegeDialog::TGeloeschteAuftraegeDialog(TAuftragsablauf &aAblauf, QWidget *aParent)
    : QDialog(aParent), fAblauf(aAblauf)
{
    setWindowTitle(QStringLiteral("Gelöschte Aufträge"));
    fSuche = new QLineEdit;
    fSuche->setObjectName(QStringLiteral("EdSuche"));
    fSuche->setPlaceholderText(QStringLiteral("Suchen (Nummer, Kommission, Glas)"));
    fSuche->setClearButtonEnabled(true);
    fListe = new QTreeWidget;
    fListe->setObjectName(QStringLiteral("LvGeloescht"));
    fListe->setRootIsDecorated(false);
    fListe->setUniformRowHeights(true);
    fListe->setHeaderLabels({QStringLiteral("Nummer"), QStringLiteral("Kommission"), QStringLiteral("Glas"),
                             QStringLiteral("Gelöscht am")});
    fListe->header()->setStretchLastSection(false);
    // Only the glass column stretches with the window; the other columns keep the widths set at
    // the end of the constructor.
    fListe->header()->setSectionResizeMode(spGlas, QHeaderView::Stretch);
    fHinweis = new QLabel;
    fHinweis->setObjectName(QStringLiteral("LbHinweis"));
    fHinweis->setWordWrap(true);

    auto *knoepfe = new QDialogButtonBox;
    fWiederherstellen = knoepfe->addButton(QStringLiteral("Wiederherstellen"), QDialogButtonBox::ActionRole);
    fWiederherstellen->setObjectName(QStringLiteral("BtWiederherstellen"));
    // Return in the search field restores the hit chosen.
    fWiederherstellen->setDefault(true);
    knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fSuche);
    layout->addWidget(fListe);
    layout->addWidget(fHinweis);
    layout->addWidget(knoepfe);

    connect(fSuche, &QLineEdit::textChanged, this, &TGeloeschteAuftraegeDialog::Filtern);
    connect(fListe, &QTreeWidget::currentItemChanged, this, &TGeloeschteAuftraegeDialog::AuswahlGeaendert);
    connect(fListe, &QTreeWidget::itemActivated, this, &TGeloeschteAuftraegeDialog::Wiederherstellen);
    connect(fWiederherstellen, &QPushButton::clicked, this, &TGeloeschteAuftraegeDialog::Wiederherstellen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    Einlesen();
    resize(760, 440);
    fListe->setColumnWidth(spNummer, 90);
    fListe->setColumnWidth(spKommission, 200);
    fListe->setColumnWidth(spGeloeschtAm, 130);
}

void TGeloeschteAuftraegeDialog::Einlesen()
{
    // Every row is created anew below, so old rows are removed first.
    fListe->clear();
    try {
        fAuftraege = TGeloeschteAuftraege::Lesen(fAblauf.Speicher().Katalog());
        fHinweis->setText(fAuftraege.isEmpty() ? QStringLiteral("Es gibt keine gelöschten Aufträge.") : QString());
    } catch (const std::exception &e) {
        // A damaged archive leaves the list empty and shows the error in place of the hint, so the
        // window still opens.
        fAuftraege.clear();
        fHinweis->setText(ExceptionMessage(e));
    }
    // The latest deletions first.
    for (auto it = fAuftraege.crbegin(); it != fAuftraege.crend(); ++it) {
        auto *zeile = new QTreeWidgetItem(fListe);
        zeile->setText(spNummer, it->NummerText());
        zeile->setText(spKommission, it->Kommission);
        // A row that cannot be restored shows its error in the glass column, greyed out just
        // below.
        zeile->setText(spGlas, it->Wiederherstellbar() ? it->Glas : it->Fehler);
        zeile->setText(spGeloeschtAm, it->GeloeschtAm.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        // The archive entry travels with the row, and Wiederherstellen hands it to the workflow.
        zeile->setData(spNummer, kEintragRolle, it->Eintrag);
        if (!it->Wiederherstellbar())
            zeile->setForeground(spGlas, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // Even with an empty search, this chooses a first row and sets the button's state.
    Filtern();
}

void TGeloeschteAuftraegeDialog::Filtern()
{
    // The first hit that can be restored is chosen, else the first hit.
    QTreeWidgetItem *erste = nullptr;
    bool ersteWiederherstellbar = false;
    for (int i = 0; i < fListe->topLevelItemCount(); ++i) {
        QTreeWidgetItem *zeile = fListe->topLevelItem(i);
        // The list is filled in reverse: with three orders, row 0 is fAuftraege[2], the latest
        // deletion.
        const TGeloeschterAuftrag &auftrag = fAuftraege.at(fAuftraege.size() - 1 - i);
        zeile->setHidden(!auftrag.Passt(fSuche->text()));
        // With hits A (not restorable), then B and C (both restorable), erste is first A, then B
        // replaces it, and C does not, because ersteWiederherstellbar is true by then.
        if (!zeile->isHidden() && (!erste || (!ersteWiederherstellbar && auftrag.Wiederherstellbar()))) {
            erste = zeile;
            ersteWiederherstellbar = auftrag.Wiederherstellbar();
        }
    }
    // A current row that is still visible is kept, so typing does not move the choice away from a
    // hit the user picked.
    if (!fListe->currentItem() || fListe->currentItem()->isHidden())
        fListe->setCurrentItem(erste);
    // Called directly, because setCurrentItem reports no change when the current row stays, yet
    // its visibility may have changed.
    AuswahlGeaendert();
}

void TGeloeschteAuftraegeDialog::AuswahlGeaendert()
{
    QTreeWidgetItem *zeile = fListe->currentItem();
    // Uses the same reversed index as Filtern.
    fWiederherstellen->setEnabled(
        zeile && !zeile->isHidden()
        && fAuftraege.at(fAuftraege.size() - 1 - fListe->indexOfTopLevelItem(zeile)).Wiederherstellbar());
}

void TGeloeschteAuftraegeDialog::Wiederherstellen()
{
    // Also guards the itemActivated path, so activating a row that cannot be restored, or having
    // no current row, does nothing.
    if (!fWiederherstellen->isEnabled())
        return;
    const QString eintrag = fListe->currentItem()->data(spNummer, kEintragRolle).toString();
    // Only a positive result closes the window with accept; otherwise it stays open for another
    // choice.
    if (fAblauf.AuftragWiederherstellen(eintrag) > 0)
        accept();
}
