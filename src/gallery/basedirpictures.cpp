#include "gallery/gallerypictures.h"

#include "app/basedirchoice.h"
#include "app/ui/dialogbasedirquestions.h"
#include "app/ui/formbasisverzeichnis.h"
#include "base/atomicfile.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {
// Folders the pictures show, alive while the gallery runs.
const QTemporaryDir &Folders()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/Netzlaufwerk-XXXXXX"));
    return dir;
}

// The dialog with an empty folder chosen, to be set up with the maker's preset.
QWidget *NewBaseDir()
{
    const QString folder = Folders().filePath(QStringLiteral("Auftragsdaten"));
    QDir().mkpath(folder);
    const QString preset = Folders().filePath(QStringLiteral("LYROrderPreset.dat"));
    WriteFileAtomically(preset, "[Vorgabe]\r\nSF6=LYR-DE.ZIP\r\n", QStringLiteral("Die Vorgabedatei der Galerie"));
    auto *dialog = new TFormBasisverzeichnis({}, folder);
    dialog->findChild<QCheckBox *>(QStringLiteral("CbEinrichten"))->setChecked(true);
    dialog->findChild<QLineEdit *>(QStringLiteral("EdVorgabe"))->setText(preset);
    return dialog;
}

QWidget *Unavailable()
{
    auto *box = new QMessageBox;
    PrepareUnavailableWarning(*box, TBaseDirChoice::UnavailableText(Folders().filePath(QStringLiteral("Praxis"))));
    return box;
}
} // namespace

// The first start: the choice of the shared base directory, empty and with a new one to set
// up, and the warning when the stored one is not reachable.
void AddBaseDirPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures << TGalleryPicture{QStringLiteral("basisverzeichnis-erster-start.png"),
                                 [] { return new TFormBasisverzeichnis({}, {}); }}
              << TGalleryPicture{QStringLiteral("basisverzeichnis-einrichten.png"), NewBaseDir}
              << TGalleryPicture{QStringLiteral("basisverzeichnis-nicht-erreichbar.png"), Unavailable};
}
