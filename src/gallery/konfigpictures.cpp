/*
 * Builds the configuration dialog pictures on the demo's settings, one per tab page, plus a tracer
 * page switched to its job folder link, and the screen measurement form. All of them share one
 * dialog-based notices object.
 */
#include "gallery/gallerypictures.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "app/ui/formkonfig.h"
#include "controls/dialognoticesandquestions.h"
#include "shape/ui/formbildschirmvermessung.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

TDialogNoticesAndQuestions &Notices()
{
    static TDialogNoticesAndQuestions notices;
    return notices;
}

// The configuration dialog on the demo's settings, showing page aSeite.
QWidget *Konfiguration(int aSeite)
{
    // The demo's base directory and the process objects last only while the dialog is built; the
    // base directory argument is reset to empty right after.
    SetBaseDirArgument(QStringLiteral(LYR_DEMO_DIR));
    const TProcessObjects objects;
    auto *dialog = new TFormKonfig(Notices());
    SetBaseDirArgument(QString());
    // Indexes 0 to 3 select the pages in the order AddKonfigPictures names them.
    dialog->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(aSeite);
    return dialog;
}

// The tracer page with the job folder link chosen and its folder named.
QWidget *KonfigurationJobordner()
{
    QWidget *dialog = Konfiguration(3);
    // Clicks every radio button whose text is exactly this label; if none matches, the page keeps
    // its choice.
    for (QRadioButton *knopf : dialog->findChildren<QRadioButton *>()) {
        if (knopf->text() == QStringLiteral("VCA-Jobordner"))
            knopf->click();
    }
    dialog->findChild<QLineEdit *>(QStringLiteral("EdJobordner"))->setText(QStringLiteral("Tracer/Jobs"));
    return dialog;
}

} // namespace

void AddKonfigPictures(QList<TGalleryPicture> &aPictures)
{
    // Each picture builds a new dialog when it is made.
    aPictures << TGalleryPicture{QStringLiteral("konfig-verzeichnisse.png"), [] { return Konfiguration(0); }}
              << TGalleryPicture{QStringLiteral("konfig-bestellparameter.png"), [] { return Konfiguration(1); }}
              << TGalleryPicture{QStringLiteral("konfig-mail.png"), [] { return Konfiguration(2); }}
              << TGalleryPicture{QStringLiteral("konfig-tracer.png"), [] { return Konfiguration(3); }}
              << TGalleryPicture{QStringLiteral("konfig-tracer-jobordner.png"), [] { return KonfigurationJobordner(); }}
              << TGalleryPicture{QStringLiteral("bildschirmvermessung.png"),
                                 [] { return new TFormBildschirmvermessung(34.5, 34.5, Notices()); }};
}
