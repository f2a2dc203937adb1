// The main window on a copy of the demo with its catalogue: each tab with an order chosen, the remote
// edging tab with the demo's recorded frame, nothing chosen, and the transmission
// protocol after a send to a stand-in mail server.

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/noticesandquestions.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "controls/nxlistgd.h"
#include "gallery/gallerypictures.h"
#include "orders/kundenauftrag.h"
#include "shape/nxlensform.h"
#include "workflow/ui/formhauptfenster.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

namespace {

// Every question answered with yes, nothing shown: the pictures show the window alone.
class TGalleryNotices : public TNoticesAndQuestions
{
public:
    void Inform(const QString &) override {}
    bool ConfirmOkCancel(const QString &) override { return true; }
    bool ConfirmYesNo(const QString &) override { return true; }
    void Warn(const QString &) override {}
};

// Accepts every mail, so the protocol shows a whole transmission.
class TStandInSmtp : public QTcpServer
{
public:
    TStandInSmtp()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            auto daten = std::make_shared<bool>(false);
            socket->write("220 mail.lyr.test ESMTP\r\n");
            connect(socket, &QTcpSocket::readyRead, socket, [socket, daten] {
                while (socket->canReadLine()) {
                    const QByteArray zeile = socket->readLine().trimmed();
                    if (*daten) {
                        if (zeile == ".") {
                            *daten = false;
                            socket->write("250 2.0.0 Ok: queued\r\n");
                        }
                    } else if (zeile.startsWith("DATA")) {
                        *daten = true;
                        socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
                    } else if (zeile.startsWith("QUIT")) {
                        socket->write("221 2.0.0 Bye\r\n");
                        socket->disconnectFromHost();
                    } else {
                        const bool gruss = zeile.startsWith("EHLO") || zeile.startsWith("HELO");
                        socket->write(gruss ? "250 mail.lyr.test\r\n" : "250 2.1.0 Ok\r\n");
                    }
                }
            });
        });
    }
};

// A writable copy of the demo with its process objects, alive while the gallery runs.
struct TDemoKopie
{
    TDemoKopie()
    {
        const QDir quelle(QStringLiteral(LYR_DEMO_DIR));
        QDirIterator it(quelle.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            const QString ziel = dir.filePath(quelle.relativeFilePath(datei));
            QDir().mkpath(QFileInfo(ziel).path());
            QFile::copy(datei, ziel);
            QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        for (const char *ordner : {"Data", "LOG", "order"})
            QDir(dir.path()).mkpath(QLatin1String(ordner));
        QFile::copy(QStringLiteral(LYR_DEMO_CATALOGUE), dir.filePath(QStringLiteral("Data/LYR-DE.ZIP")));
        SetBaseDirArgument(dir.path());
        QDir::setCurrent(dir.path());
        objekte = std::make_unique<TProcessObjects>(Gpl6DataHook());
        LoadSf6Package(Gpl6Data(), SF6PackageFile());
        IniL().SetMail_SMTPPort(smtp.serverPort());
        FernrandungEintragen();
    }

    // The first open order gets the demo's recorded frame, as a trace would give it.
    void FernrandungEintragen() const
    {
        QFile rahmen(dir.filePath(QStringLiteral("Frames/Beispielfassung.txt")));
        if (!rahmen.open(QIODevice::ReadOnly))
            return;
        TnxLensForm form;
        form.Tracerdata() = rahmen.readAll().trimmed();
        form.SetDataType(nxlfdtVardo128);
        TLYROrderKundenAuftrag auftrag;
        if (!auftrag.LYRXmlLoadFromFile(1001))
            return;
        auftrag.SetFertigrandung(true);
        auftrag.SetTracerdata128(form.TracerdataHexString());
        auftrag.SetScheibenBreite(form.BoxbreiteMM());
        auftrag.SetScheibenHoehe(form.BoxHoeheMM());
        auftrag.SetAZG(form.AzgMM());
        auftrag.SetGlasPoliert(true);
        auftrag.SetFassungstyp(LYRoFtMetall);
        auftrag.SetMindestranddicke(2.0);
        auftrag.LYRXmlSaveToFile();
    }

    QTemporaryDir dir;
    TStandInSmtp smtp;
    std::unique_ptr<TProcessObjects> objekte;
};

TDemoKopie &Demo()
{
    static TDemoKopie demo;
    return demo;
}

TGalleryNotices gMeldungen;

// New texts re-lay out one level of boxes per pass; the picture waits for the last.
void Beruhigen()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

// The window with the order shown at aPosition of a tab clicked; none for -1.
TFormHauptfenster *Fenster(TAuftragsTab aTab, int aPosition)
{
    Demo();
    auto *fenster = new TFormHauptfenster(gMeldungen);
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
    Beruhigen();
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
                          Beruhigen();
                          return fenster;
                      }});
    aPictures.append({QStringLiteral("main-window-start.png"), [] { return Fenster(tabZuBestellen, -1); }});
    aPictures.append({QStringLiteral("main-window-dfue-protocol.png"), [] {
                          TFormHauptfenster *fenster = Fenster(tabZuBestellen, -1);
                          fenster->show();
                          fenster->DfueBestellen();
                          fenster->Notebook()->setCurrentIndex(1);
                          Beruhigen();
                          return fenster;
                      }});
}
