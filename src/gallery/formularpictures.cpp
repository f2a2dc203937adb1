// The order form: its first page for the demo order with the recorded frame, as pdftoppm
// renders the PDF, its print preview, and the "Bestellung" menu with its entry for the marked orders.

#include "app/processobjects.h"
#include "catalogue/gpl6data.h"
#include "gallery/gallerydemo.h"
#include "gallery/gallerypictures.h"
#include "orders/kundenauftrag.h"
#include "print/bestellformular.h"
#include "workflow/ui/bestellformularvorschau.h"
#include "workflow/ui/formhauptfenster.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QWidget *FormularSeite()
{
    GalleryDemo();
    auto *bild = new QLabel;
    bild->setStyleSheet(QStringLiteral("background: white;"));
    TLYROrderKundenAuftrag auftrag(Gpl6DataVorhanden());
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("formular.pdf"));
    const QString png = ordner.filePath(QStringLiteral("seite"));
    try {
        auftrag.LYRXmlLoadFromFile(1001);
        TBestellformular({auftrag.Werte()}, Gpl6DataVorhanden(), IniG().Optiker_KdNr()).PdfSchreiben(pdf);
    } catch (const std::exception &) {
        bild->setText(QStringLiteral("Das Bestellformular konnte nicht geschrieben werden."));
        return bild;
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, png});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        bild->setText(QStringLiteral("pdftoppm fehlt oder ist gescheitert."));
        return bild;
    }
    const QPixmap seite(png + QStringLiteral(".png"));
    bild->setPixmap(seite);
    // The whole sheet, larger than adjustSize would make a window on the small offscreen screen.
    bild->setFixedSize(seite.size());
    return bild;
}

QWidget *Vorschau()
{
    GalleryDemo();
    TLYROrderKundenAuftrag auftrag(Gpl6DataVorhanden());
    auftrag.LYRXmlLoadFromFile(1001);
    auto *vorschau = new TBestellformularVorschau(
        TBestellformular({auftrag.Werte()}, Gpl6DataVorhanden(), IniG().Optiker_KdNr()), GalleryNotices());
    vorschau->show();
    GallerySettle();
    return vorschau;
}

// The main window's menu of aTitel (with its Alt letter), open, with its keys.
QWidget *Menue(const QString &aTitel)
{
    GalleryDemo();
    auto *fenster = new TFormHauptfenster(GalleryNotices());
    fenster->show();
    fenster->Ablauf().SetGewaehlteZeile(0);
    fenster->DetailsAnzeigen();
    QMenu *menue = nullptr;
    for (QAction *aktion : fenster->menuBar()->actions())
        if (aktion->text() == aTitel)
            menue = aktion->menu();
    // The picture is of the menu alone (a window of its own); the main window goes with it.
    QObject::connect(menue, &QObject::destroyed, fenster, &QObject::deleteLater);
    menue->adjustSize();
    GallerySettle();
    return menue;
}

} // namespace

void AddFormularPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures.append({QStringLiteral("order-form-page.png"), FormularSeite});
    aPictures.append({QStringLiteral("order-form-menu.png"), [] { return Menue(QStringLiteral("&Bestellung")); }});
    aPictures.append({QStringLiteral("main-window-menu-order.png"), [] { return Menue(QStringLiteral("&Auftrag")); }});
    aPictures.append({QStringLiteral("order-form-preview.png"), Vorschau});
}
