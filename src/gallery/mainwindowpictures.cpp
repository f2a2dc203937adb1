// The main window on a copy of the demo with its catalogue: each tab with an order chosen, the remote
// edging tab with the demo's recorded frame, nothing chosen, a search with its hits, and the
// transmission protocol after a send to a stand-in mail server, and after one it refused as it
// offers no STARTTLS.

#include "app/processobjects.h"
#include "controls/nxlistgd.h"
#include "entry/ui/auftragdialoganzeige.h"
#include "gallery/gallerydemo.h"
#include "gallery/gallerypictures.h"
#include "workflow/ui/formhauptfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The window with the order shown at aPosition of a tab clicked; none for -1.
TFormHauptfenster *Fenster(TAuftragsTab aTab, int aPosition)
{
    GalleryDemo();
    auto *fenster = new TFormHauptfenster(GalleryNotices());
    // "Neu" and "ändern" open the order entry, as in the program.
    fenster->SetAuftragBearbeiten([fenster](TLYROrderKundenAuftrag &aAuftrag) {
        return AuftragImDialogBearbeiten(aAuftrag, GalleryNotices(), fenster);
    });
    fenster->findChild<QTabWidget *>(QStringLiteral("pgBestellungen"))->setCurrentIndex(aTab);
    fenster->show();
    QApplication::processEvents();
    if (aPosition >= 0) {
        TnxListGd *liste = fenster->Liste(aTab);
        const QPoint zeile(30, liste->RowsTop() + aPosition * liste->RowHeight() + liste->RowHeight() / 2);
        for (const QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent klick(typ, zeile, liste->mapToGlobal(zeile), Qt::LeftButton,
                              typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(liste, &klick);
        }
        liste->setFocus();
    }
    GallerySettle();
    return fenster;
}

} // namespace

void AddMainWindowPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures.append({QStringLiteral("main-window-open.png"), [] { return Fenster(tabZuBestellen, 0); }});
    aPictures.append({QStringLiteral("main-window-ordered.png"), [] { return Fenster(tabBestellt, 0); }});
    aPictures.append({QStringLiteral("main-window-arrived.png"), [] { return Fenster(tabVorhanden, 0); }});
    aPictures.append({QStringLiteral("main-window-remote-edging.png"), [] {
                          // The demo's open orders sort as Becker, Schneider; Schneider has the frame.
                          TFormHauptfenster *fenster = Fenster(tabZuBestellen, 1);
                          auto *details = fenster->findChild<QTabWidget *>(QStringLiteral("PageControl"));
                          details->setCurrentWidget(details->findChild<QWidget *>(QStringLiteral("tsFernrandung")));
                          GallerySettle();
                          return fenster;
                      }});
    aPictures.append({QStringLiteral("main-window-start.png"), [] { return Fenster(tabZuBestellen, -1); }});
    aPictures.append({QStringLiteral("main-window-search.png"), [] {
                          // Typed without the umlaut, found and marked with it, on every tab.
                          TFormHauptfenster *fenster = Fenster(tabZuBestellen, -1);
                          auto *feld = fenster->findChild<QLineEdit *>(QStringLiteral("EdSuche"));
                          feld->setFocus();
                          feld->setText(QStringLiteral("einstaerken"));
                          GallerySettle();
                          return fenster;
                      }});
    // Before the send that succeeds: the refused one leaves the orders as they were.
    aPictures.append({QStringLiteral("main-window-dfue-no-starttls.png"), [] {
                          // The stand-in server offers no STARTTLS; the shop asked for it.
                          TFormHauptfenster *fenster = Fenster(tabZuBestellen, -1);
                          IniL().SetMail_STARTTLS(true);
                          fenster->DfueBestellen();
                          IniL().SetMail_STARTTLS(false);
                          fenster->Notebook()->setCurrentIndex(1);
                          GallerySettle();
                          return fenster;
                      }});
    aPictures.append({QStringLiteral("main-window-dfue-protocol.png"), [] {
                          TFormHauptfenster *fenster = Fenster(tabZuBestellen, -1);
                          fenster->show();
                          fenster->DfueBestellen();
                          fenster->Notebook()->setCurrentIndex(1);
                          GallerySettle();
                          return fenster;
                      }});
}
