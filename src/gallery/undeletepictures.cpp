// The window of deleted orders on the demo copy: two deleted orders and an entry that
// is no order, as the archive of a shop may hold it.

#include "app/directories.h"
#include "base/nxzipwriter.h"
#include "base/textcodec.h"
#include "catalogue/gpl6data.h"
#include "gallery/gallerydemo.h"
#include "gallery/gallerypictures.h"
#include "orders/auftragsspeicher.h"
#include "orders/kundenauftrag.h"
#include "orders/kundenauftragdatei.h"
#include "workflow/auftragsablauf.h"
#include "workflow/ui/geloeschteauftraegedialog.h"

#include <QFile>

namespace {

// Demo orders archived under numbers the demo does not use, at fixed times, so the
// demo's orders stay for the other pictures and the picture is the same each run.
void DemoArchiv()
{
    const QString archiv = TLYROrderKundenauftragDatei::LoeschArchivDatei();
    QFile::remove(archiv);
    TnxZipWriter zip(archiv);
    const struct
    {
        qint32 demoNr;
        qint32 geloeschtNr;
        const char *geloeschtAm;
    } eintraege[] = {{1003, 987, "2024-03-04T17:42:00"}, {1005, 994, "2024-03-11T09:15:00"}};
    for (const auto &e : eintraege) {
        TLYROrderKundenAuftrag auftrag(Gpl6DataVorhanden());
        auftrag.LYRXmlLoadFromFile(e.demoNr);
        auftrag.SetAuftragsNr(e.geloeschtNr);
        zip.AddBytes(QString::number(e.geloeschtNr) + QStringLiteral(".nio"), EncodeAnsiLines({auftrag.GetXmlString()}),
                     QDateTime::fromString(QString::fromLatin1(e.geloeschtAm), Qt::ISODate));
    }
    zip.AddBytes(QStringLiteral("Notiz.txt"), "Lieferung Donnerstag",
                 QDateTime::fromString(QStringLiteral("2024-03-12T11:05:00"), Qt::ISODate));
    zip.Commit();
}

} // namespace

void AddUndeletePictures(QList<TGalleryPicture> &aPictures)
{
    aPictures.append({QStringLiteral("undelete-window.png"), [] {
                          GalleryDemo();
                          DemoArchiv();
                          // The dialog works on these while the gallery runs.
                          static TLYROrderAuftragsspeicher speicher(Gpl6DataVorhanden());
                          static TAuftragsablauf ablauf(speicher, GalleryNotices(), {});
                          speicher.LoadAlleAuftraege();
                          auto *dialog = new TGeloeschteAuftraegeDialog(ablauf);
                          GallerySettle();
                          return dialog;
                      }});
}
