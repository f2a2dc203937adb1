// The order entry dialog on the demo catalogue: a new order, demo order 1001, a lens
// that requires a coating, wrong entries marked, and the remote-edging page with the
// demo's recorded frame.

#include "catalogue/gpl6data.h"
#include "entry/auftrageingabe.h"
#include "entry/ui/formlyrordereingabe1.h"
#include "gallery/gallerydemo.h"
#include "gallery/gallerypictures.h"
#include "orders/kundenauftrag.h"

#include <QTabWidget>
#include <memory>

namespace {

// What the dialog edits, owned by the dialog for the picture.
class TEingabeHalter : public QObject
{
public:
    explicit TEingabeHalter(QObject *aParent)
        : QObject(aParent), eingabe(std::make_unique<TAuftragEingabe>(Gpl6Data(), GalleryNotices()))
    {
    }
    TLYROrderKundenAuftrag auftrag;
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

} // namespace

void AddEntryPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures.append({QStringLiteral("entry-new.png"), [] { return Dialog(0); }});
    aPictures.append({QStringLiteral("entry-order-1001.png"), [] { return Dialog(1001); }});
    aPictures.append({QStringLiteral("entry-coating-required.png"), [] {
                          return Dialog(0, [](TAuftragEingabe &e) {
                              e.Tippen(QStringLiteral("EdKommission"), QStringLiteral("Muster"));
                              e.Tippen(QStringLiteral("EdSphR"), QStringLiteral("-1"));
                              e.Tippen(QStringLiteral("EdSphL"), QStringLiteral("-1.5"));
                              e.Tippen(QStringLiteral("EdAddR"), QStringLiteral("2"));
                              e.Verlassen();
                              e.Auswaehlen(QStringLiteral("CbGlas"), QStringLiteral("Gleitsicht Individual 1.5"));
                              e.Auswaehlen(QStringLiteral("CbDMR"), QStringLiteral("70"));
                          });
                      }});
    aPictures.append({QStringLiteral("entry-marked.png"), [] {
                          return Dialog(0, [](TAuftragEingabe &e) {
                              e.Tippen(QStringLiteral("EdSphR"), QStringLiteral("-2"));
                              e.Tippen(QStringLiteral("EdAchseR"), QStringLiteral("400"));
                              e.Tippen(QStringLiteral("EdAddR"), QStringLiteral("2.1"));
                              e.Tippen(QStringLiteral("EdPdR"), QStringLiteral("9.9"));
                              e.Tippen(QStringLiteral("EdGlasEDV"), QStringLiteral("XYZ"));
                              e.Tippen(QStringLiteral("EdFassungsvorneigung"), QStringLiteral("45"));
                          });
                      }});
    aPictures.append({QStringLiteral("entry-remote-edging.png"), [] { return Dialog(1001, {}, 2); }});
}
