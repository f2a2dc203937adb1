#include "gallery/gallerydemo.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "orders/kundenauftrag.h"
#include "shape/nxlensform.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

// Accepts every mail, so the protocol shows a whole transmission; one mail may be held
// before its answer, so that a picture shows the transmission while it runs.
class TStandInSmtp : public QTcpServer
{
public:
    // Runs for at most one mail, because Annehmen empties it when it takes the hook; when it is
    // empty, a mail is accepted at once.
    std::function<void()> beimHalten;

    TStandInSmtp()
    {
        // Without a port argument, listen picks any free local port; TDemoKopie later writes it
        // into the mail settings.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            // Each connection gets its own flag, true between DATA and the lone "." line; the
            // shared pointer keeps it alive for the read handler.
            auto daten = std::make_shared<bool>(false);
            socket->write("220 mail.lyr.test ESMTP\r\n");
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, daten] {
                // Only complete lines are handled; a partial line waits for the next readyRead.
                while (socket->canReadLine()) {
                    const QByteArray zeile = socket->readLine().trimmed();
                    // While the mail body is read, every line except "." is dropped unanswered.
                    if (*daten) {
                        if (zeile == ".") {
                            *daten = false;
                            Annehmen(socket);
                        }
                    } else if (zeile.startsWith("DATA")) {
                        *daten = true;
                        socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
                    } else if (zeile.startsWith("QUIT")) {
                        socket->write("221 2.0.0 Bye\r\n");
                        socket->disconnectFromHost();
                    } else {
                        // A greeting gets a single 250 line that names no extensions; MAIL, RCPT
                        // and any other command get a plain Ok.
                        const bool gruss = zeile.startsWith("EHLO") || zeile.startsWith("HELO");
                        socket->write(gruss ? "250 mail.lyr.test\r\n" : "250 2.1.0 Ok\r\n");
                    }
                }
            });
        });
    }

private:
    // Outside the socket's handler: the held moment may run the event loop itself.
    void Annehmen(QTcpSocket *aSocket)
    {
        // The zero timer leaves the read handler first. Because aSocket is the timer's context,
        // the answer is dropped if the socket is gone by then.
        QTimer::singleShot(0, aSocket, [aSocket, halten = std::exchange(beimHalten, {})] {
            if (halten)
                halten();
            // Written only after the hook returns, so the sender waits for the whole hook.
            aSocket->write("250 2.0.0 Ok: queued\r\n");
        });
    }
};

// A writable copy of the demo with its process objects, alive while the gallery runs.
struct TDemoKopie
{
    TDemoKopie()
    {
        const QDir quelle(QStringLiteral(LYR_DEMO_DIR));
        // Walks every file in all subfolders, and each one keeps its relative path under the
        // temporary folder.
        QDirIterator it(quelle.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            const QString ziel = dir.filePath(quelle.relativeFilePath(datei));
            QDir().mkpath(QFileInfo(ziel).path());
            QFile::copy(datei, ziel);
            // Copies keep the source's permissions, so each one is made readable and writable for
            // its owner.
            QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // These folders are created even when the demo holds no files in them.
        for (const char *ordner : {"Data", "LOG", "order"})
            QDir(dir.path()).mkpath(QLatin1String(ordner));
        QFile::copy(QStringLiteral(LYR_DEMO_CATALOGUE), dir.filePath(QStringLiteral("Data/LYR-DE.ZIP")));
        // Both the base directory and the current directory must point at the copy before the
        // process objects are built at the next step.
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
        // Without the frame file, or when order 1001 cannot be loaded, the demo stays as copied
        // and no error is given.
        if (!rahmen.open(QIODevice::ReadOnly))
            return;
        TnxLensForm form;
        form.Tracerdata() = rahmen.readAll().trimmed();
        form.SetDataType(nxlfdtVardo128);
        TLYROrderKundenAuftrag auftrag(Gpl6DataVorhanden());
        if (!auftrag.LYRXmlLoadFromFile(1001))
            return;
        auftrag.SetFertigrandung(true);
        // Frame data, box width, box height and the value set by SetAZG all come from the form the
        // trace was read into.
        auftrag.SetTracerdata128(form.TracerdataHexString());
        auftrag.SetScheibenBreite(form.BoxbreiteMM());
        auftrag.SetScheibenHoehe(form.BoxHoeheMM());
        auftrag.SetAZG(form.AzgMM());
        auftrag.SetGlasPoliert(true);
        auftrag.SetFassungstyp(LYRoFtMetall);
        auftrag.SetMindestranddicke(2.0);
        auftrag.LYRXmlSaveToFile();
    }

    // Members are built in this order before the constructor body runs and destroyed in reverse,
    // so the process objects go before the server and the folder.
    QTemporaryDir dir;
    TStandInSmtp smtp;
    std::unique_ptr<TProcessObjects> objekte;
};

} // namespace

TGalleryNotices &GalleryNotices()
{
    // Built on the first call and shared by every caller after it.
    static TGalleryNotices notices;
    return notices;
}

namespace {
TDemoKopie &Demo()
{
    // Built on first use only; later calls return the same copy.
    static TDemoKopie demo;
    return demo;
}
} // namespace

void GalleryDemo()
{
    Demo();
}

void GalleryHoldNextMail(std::function<void()> aWhileHeld)
{
    // Demo() makes sure the server exists; a hook not yet used is replaced.
    Demo().smtp.beimHalten = std::move(aWhileHeld);
}

void GallerySettle()
{
    // Ten passes, each running the events pending at that moment.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}
