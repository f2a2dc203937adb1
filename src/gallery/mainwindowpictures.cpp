// The main window on a copy of the demo with its catalogue: each tab with an order chosen, the remote
// edging tab with the demo's recorded frame, nothing chosen, a search with its hits, and the
// transmission: its protocol after a send to a stand-in mail server, after one it refused as it
// offers no STARTTLS, after one that found no server, and while one waits for the server; the messages when another
// workstation's transmission runs and when orders were left out or changed meanwhile.

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/atomicfile.h"
#include "base/regularfile.h"
#include "base/sidecarfilelock.h"
#include "catalogue/gpl6data.h"
#include "controls/dialognoticesandquestions.h"
#include "controls/formnxmessagedlg.h"
#include "controls/nxlistgd.h"
#include "entry/ui/auftragdialoganzeige.h"
#include "gallery/gallerydemo.h"
#include "gallery/gallerypictures.h"
#include "orders/kundenauftrag.h"
#include "workflow/dfuebestellung.h"
#include "workflow/ui/formhauptfenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <memory>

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

// A picture taken before the gallery could show it, e.g. while the window waited for the server.
QWidget *Aufnahme(const QPixmap &aBild)
{
    auto *label = new QLabel;
    label->setPixmap(aBild);
    // Shown alone it would be kept to two thirds of the screen and cut.
    label->setFixedSize(aBild.size());
    return label;
}

// The notice and the warning the window gave, as the program shows them.
QWidget *Information(const QString &aText)
{
    auto *dialog = new TFormNXMessageDlg;
    dialog->PrepareInfoMessage(aText);
    return dialog;
}

QWidget *Warnung(const QString &aText)
{
    auto *box = new QMessageBox;
    PrepareWarning(*box, aText);
    return box;
}

// Replaces the order file's bytes as another program would, past the order's lock.
void Ueberschreiben(qint32 aAuftragsNr, const QByteArray &aBytes)
{
    WriteFileAtomically(OrderFileName(aAuftragsNr), aBytes, QStringLiteral("lyrorder-gallery"));
}

QByteArray Auftragsdatei(qint32 aAuftragsNr)
{
    QByteArray bytes;
    ReadRegularFile(OrderFileName(aAuftragsNr), bytes);
    return bytes;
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
    // Nothing listens on the port: the page keeps the outcome and says where to look.
    aPictures.append({QStringLiteral("main-window-dfue-unreachable.png"), [] {
                          TFormHauptfenster *fenster = Fenster(tabZuBestellen, -1);
                          const qint64 port = IniL().Mail_SMTPPort();
                          IniL().SetMail_SMTPPort(1);
                          fenster->DfueBestellen();
                          IniL().SetMail_SMTPPort(port);
                          GallerySettle();
                          return fenster;
                      }});
    // Taken while the stand-in server holds the mail; then cancelled, so the orders stay open.
    aPictures.append({QStringLiteral("main-window-dfue-running.png"), [] {
                          const std::unique_ptr<TFormHauptfenster> fenster(Fenster(tabZuBestellen, -1));
                          QPixmap bild;
                          GalleryHoldNextMail([&] {
                              GallerySettle();
                              bild = fenster->grab();
                              fenster->findChild<QPushButton *>(QStringLiteral("BtnDfueAbbrechen"))->click();
                          });
                          fenster->DfueBestellen();
                          return Aufnahme(bild);
                      }});
    aPictures.append({QStringLiteral("main-window-dfue-elsewhere-message.png"), [] {
                          const std::unique_ptr<TFormHauptfenster> fenster(Fenster(tabZuBestellen, -1));
                          TSidecarFileLock andererArbeitsplatz(DfueSperrDatei());
                          andererArbeitsplatz.TryLock();
                          GalleryNotices().Information.clear();
                          fenster->DfueBestellen();
                          return Information(GalleryNotices().Information);
                      }});
    // Schneider's order is open in another entry; Becker's, held back in the demo, is to be
    // sent this once and is written by another program on its way. Nothing gets marked.
    aPictures.append({QStringLiteral("main-window-dfue-left-out-warning.png"), [] {
                          const QByteArray becker = Auftragsdatei(1002);
                          TLYROrderKundenAuftrag auftrag(Gpl6DataVorhanden());
                          auftrag.LYRXmlLoadFromFile(1002);
                          auftrag.SetBestellStatus(LYROrderKaBsWirdBestellt);
                          auftrag.LYRXmlSaveToFile();
                          const std::unique_ptr<TFormHauptfenster> fenster(Fenster(tabZuBestellen, -1));
                          TLYROrderKundenAuftrag offen;
                          offen.SetAuftragsNr(1001);
                          offen.LYRXmlLockFile();
                          GalleryHoldNextMail([] {
                              Ueberschreiben(1002, Auftragsdatei(1002).replace("Becker, Paul", "Becker, Paula"));
                          });
                          GalleryNotices().Warnung.clear();
                          fenster->DfueBestellen();
                          offen.LYRXmlUnlockfile();
                          Ueberschreiben(1002, becker);
                          return Warnung(GalleryNotices().Warnung);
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
