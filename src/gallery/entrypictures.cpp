// The order entry dialog on the demo catalogue: a new order, demo order 1001, a lens
// that requires a coating, wrong entries marked, a marked field with its reason in the
// line at the bottom, the dioptre popup open over the right sphere, and the
// remote-edging page with the demo's recorded frame.

#include "catalogue/gpl6data.h"
#include "controls/formsphcylpopup.h"
#include "controls/sphcyledit.h"
#include "entry/auftrageingabe.h"
#include "entry/inieingabeeinstellungen.h"
#include "entry/eingabefelder.h"
#include "entry/ui/formlyrordereingabe1.h"
#include "gallery/gallerydemo.h"
#include "gallery/gallerypictures.h"
#include "orders/kundenauftrag.h"

#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <memory>

namespace {

// What the dialog edits, owned by the dialog for the picture.
class TEingabeHalter : public QObject
{
public:
    explicit TEingabeHalter(QObject *aParent)
        : QObject(aParent), eingabe(std::make_unique<TAuftragEingabe>(Gpl6Data(), einstellungen, GalleryNotices()))
    {
    }
    const TIniEingabeEinstellungen einstellungen;
    TLYROrderKundenAuftrag auftrag{&Gpl6Data()};
    std::unique_ptr<TAuftragEingabe> eingabe;
};

using TSchritte = std::function<void(TAuftragEingabe &)>;

// The dialog on order aNummer (0: a new order with both sides), after aSchritte typed
// and chosen as a person would, on page aSeite.
QWidget *Dialog(qint32 aNummer, const TSchritte &aSchritte = {}, int aSeite = 0)
{
    GalleryDemo();
    auto *halter = new TEingabeHalter(nullptr);
    if (aNummer == 0) {
        halter->auftrag.SetRVorhanden(true);
        halter->auftrag.SetLVorhanden(true);
    } else {
        halter->auftrag.LYRXmlLoadFromFile(aNummer);
    }
    TAuftragEingabe &eingabe = *halter->eingabe;
    eingabe.LoadData(halter->auftrag);
    if (aSchritte) {
        aSchritte(eingabe);
        eingabe.Verlassen();
    }
    auto *dialog = new TFormLYROrderEingabe1(eingabe);
    halter->setParent(dialog);
    dialog->show();
    dialog->PageControl()->setCurrentIndex(aSeite);
    GallerySettle();
    return dialog;
}

// The dialog on demo order 1001 with the right sphere's popup open below its field, as
// F4 shows it. A popup is a window of its own, so both are drawn into one picture.
QWidget *DialogMitPopup()
{
    QWidget *dialog = Dialog(1001);
    auto *sphaere = dialog->findChild<TSphCylEdit *>(Felder::EdSphR);
    auto *bild = new QLabel;
    QObject::connect(bild, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    if (!sphaere)
        return bild; // an empty picture fails the gallery's test
    sphaere->setFocus();
    GallerySettle();
    // The dialog is drawn before the popup opens: while a popup is up, the offscreen
    // platform draws the dialog's drop-downs empty.
    const QPixmap dialogBild = dialog->grab();
    TFormSphCylPopup popup(sphaere);
    popup.PlaceBelow(sphaere);
    popup.show();
    GallerySettle();
    const QPoint versatz = popup.pos() - dialog->pos();
    const QRect flaeche = QRect(QPoint(0, 0), dialog->frameSize()).united(QRect(versatz, popup.size()));
    QPixmap pixmap(flaeche.size());
    pixmap.fill(dialog->palette().color(QPalette::Window));
    QPainter maler(&pixmap);
    maler.drawPixmap(-flaeche.topLeft(), dialogBild);
    maler.drawPixmap(versatz - flaeche.topLeft(), popup.grab());
    maler.end();
    bild->setPixmap(pixmap);
    bild->resize(pixmap.size());
    return bild;
}

} // namespace

void AddEntryPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures.append({QStringLiteral("entry-new.png"), [] { return Dialog(0); }});
    aPictures.append({QStringLiteral("entry-order-1001.png"), [] { return Dialog(1001); }});
    aPictures.append({QStringLiteral("entry-coating-required.png"), [] {
                          return Dialog(0, [](TAuftragEingabe &e) {
                              e.Tippen(Felder::EdKommission, QStringLiteral("Muster"));
                              e.Tippen(Felder::EdSphR, QStringLiteral("-1"));
                              e.Tippen(Felder::EdSphL, QStringLiteral("-1.5"));
                              e.Tippen(Felder::EdAddR, QStringLiteral("2"));
                              e.Verlassen();
                              e.Auswaehlen(Felder::CbGlas, QStringLiteral("Gleitsicht Individual 1.5"));
                              e.Auswaehlen(Felder::CbDMR, QStringLiteral("70"));
                          });
                      }});
    aPictures.append({QStringLiteral("entry-marked.png"), [] {
                          return Dialog(0, [](TAuftragEingabe &e) {
                              e.Tippen(Felder::EdSphR, QStringLiteral("-2"));
                              e.Tippen(Felder::EdAchseR, QStringLiteral("400"));
                              e.Tippen(Felder::EdAddR, QStringLiteral("2.1"));
                              e.Tippen(Felder::EdPdR, QStringLiteral("9.9"));
                              e.Tippen(Felder::EdGlasEDV, QStringLiteral("XYZ"));
                              e.Tippen(Felder::EdFassungsvorneigung, QStringLiteral("45"));
                          });
                      }});
    aPictures.append({QStringLiteral("entry-reason.png"), [] {
                          return Dialog(0, [](TAuftragEingabe &e) {
                              e.Tippen(Felder::EdKommission, QStringLiteral("Muster"));
                              e.Tippen(Felder::EdSphR, QStringLiteral("-2"));
                              e.Tippen(Felder::EdAchseR, QStringLiteral("400"));
                          });
                      }});
    aPictures.append({QStringLiteral("entry-sphere-popup.png"), [] { return DialogMitPopup(); }});
    aPictures.append({QStringLiteral("entry-remote-edging.png"), [] { return Dialog(1001, {}, 2); }});
}
