/*
 * Lets the user type or browse for a base directory, has TBaseDirChoice judge it on each change,
 * and offers to set up a new one from a preset file only when the folder is judged new. Examine
 * keeps the finding, the setup controls and the OK button in step with the fields. accept judges
 * once more and runs the setup before the dialog closes.
 */
#include "app/ui/formbasisverzeichnis.h"

#include "base/exceptions.h"
#include "ui_formbasisverzeichnis.h"

#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QPushButton>

TFormBasisverzeichnis::TFormBasisverzeichnis(const QString &aHint, const QString &aProposal, QWidget *aParent)
    : QDialog(aParent), fUi(std::make_unique<Ui::TFormBasisverzeichnis>())
{
    fUi->setupUi(this);
    QFont bold = fUi->LabFrage->font();
    bold.setBold(true);
    fUi->LabFrage->setFont(bold);
    fUi->LabHinweis->setText(aHint);
    fUi->LabHinweis->setVisible(!aHint.isEmpty());
    fUi->LabHinweis->setStyleSheet(QStringLiteral("color: #a00000;"));
    fUi->Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    fUi->Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));

    connect(fUi->Knoepfe, &QDialogButtonBox::accepted, this, &TFormBasisverzeichnis::accept);
    connect(fUi->Knoepfe, &QDialogButtonBox::rejected, this, &TFormBasisverzeichnis::reject);
    // Every edit of either field and every toggle of the setup box judges the folder anew.
    connect(fUi->EdVerzeichnis, &QLineEdit::textChanged, this, &TFormBasisverzeichnis::Examine);
    connect(fUi->EdVorgabe, &QLineEdit::textChanged, this, &TFormBasisverzeichnis::Examine);
    connect(fUi->CbEinrichten, &QCheckBox::toggled, this, &TFormBasisverzeichnis::Examine);
    connect(fUi->BtnVerzeichnis, &QPushButton::clicked, this, &TFormBasisverzeichnis::ChooseFolder);
    connect(fUi->BtnVorgabe, &QPushButton::clicked, this, &TFormBasisverzeichnis::ChoosePreset);

    fUi->EdVerzeichnis->setText(QDir::toNativeSeparators(aProposal));
    // Run directly as well, so the initial state does not depend on a text-change signal having
    // fired.
    Examine();
}

TFormBasisverzeichnis::~TFormBasisverzeichnis() = default;

QString TFormBasisverzeichnis::Folder() const
{
    // Blanks and native separators are removed before cleanPath, so an empty field gives an empty
    // folder.
    return QDir::cleanPath(QDir::fromNativeSeparators(fUi->EdVerzeichnis->text().trimmed()));
}

void TFormBasisverzeichnis::Examine()
{
    const TBaseDirChoice::TFinding finding = TBaseDirChoice::Examine(Folder());
    fKind = finding.kind;
    // Nothing typed yet is no fault.
    ShowFinding(finding.text, fKind == TBaseDirChoice::fkRefused && !Folder().isEmpty());
    // Only a folder without the program's files can be set up; nothing else is ever offered.
    const bool neu = fKind == TBaseDirChoice::fkNew;
    fUi->GbEinrichten->setEnabled(neu);
    // Unchecking fires toggled and runs Examine once more, nested; that pass sees the box
    // unchecked and sets the same states.
    if (!neu)
        fUi->CbEinrichten->setChecked(false);
    const bool einrichten = neu && fUi->CbEinrichten->isChecked();
    fUi->LabVorgabe->setEnabled(einrichten);
    fUi->EdVorgabe->setEnabled(einrichten);
    fUi->BtnVorgabe->setEnabled(einrichten);
    // OK is enabled for an existing base directory, or for a new folder with setup chosen and a
    // preset file named; any other kind leaves it disabled.
    fUi->Knoepfe->button(QDialogButtonBox::Ok)
        ->setEnabled(fKind == TBaseDirChoice::fkBaseDir || (einrichten && !fUi->EdVorgabe->text().trimmed().isEmpty()));
    FitHeight();
}

void TFormBasisverzeichnis::FitHeight()
{
    // Wrapped texts grow with what they say; the window grows along, so none is cut.
    const int needed = layout()->totalHeightForWidth(width());
    // Only ever grows the window; a shorter text leaves it as tall as before.
    if (needed > height())
        resize(width(), needed);
}

void TFormBasisverzeichnis::ShowFinding(const QString &aText, bool aRefused)
{
    fUi->LabBefund->setText(aText);
    fUi->LabBefund->setStyleSheet(aRefused ? QStringLiteral("color: #a00000;") : QString());
    FitHeight();
}

void TFormBasisverzeichnis::accept()
{
    // Judged again, as the folder may have changed since the last edit.
    Examine();
    if (fKind == TBaseDirChoice::fkNew) {
        // A new folder without setup chosen is not accepted; the dialog simply stays open.
        if (!fUi->CbEinrichten->isChecked())
            return;
        try {
            TBaseDirChoice::SetUp(Folder(), QDir::fromNativeSeparators(fUi->EdVorgabe->text().trimmed()));
        } catch (const EInOutError &e) {
            // The setup's error text replaces the finding in red and the dialog stays open.
            ShowFinding(e.message(), true);
            return;
        }
    } else if (fKind != TBaseDirChoice::fkBaseDir) {
        return;
    }
    QDialog::accept();
}

void TFormBasisverzeichnis::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Bitte wählen Sie das gemeinsame Verzeichnis der Auftragsdaten"), Folder());
    // A cancelled folder dialog returns an empty string and leaves the field as it was; setting
    // the field re-examines it through textChanged.
    if (!folder.isEmpty())
        fUi->EdVerzeichnis->setText(QDir::toNativeSeparators(folder));
}

void TFormBasisverzeichnis::ChoosePreset()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Vorgabedatei des Herstellers wählen"),
                                                      Folder(),
                                                      QStringLiteral("Vorgabedateien (*.dat);;Alle Dateien (*)"));
    if (!file.isEmpty())
        fUi->EdVorgabe->setText(QDir::toNativeSeparators(file));
}
