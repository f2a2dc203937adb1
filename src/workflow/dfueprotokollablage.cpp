#include "workflow/dfueprotokollablage.h"

#include "app/directories.h"
#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/regularfile.h"
#include "base/sidecarfilelock.h"

#include <QList>

namespace {

const QString kBeginn(56, u'*');

// The kept lines cut into transmissions; lines before the first beginning belong to none.
QList<QStringList> Uebertragungen(const QStringList &aZeilen)
{
    QList<QStringList> bloecke;
    for (const QString &zeile : aZeilen) {
        if (zeile == kBeginn || bloecke.isEmpty())
            bloecke.append(QStringList());
        bloecke.last().append(zeile);
    }
    return bloecke;
}

qsizetype Groesse(const QStringList &aBlock)
{
    qsizetype bytes = 0;
    for (const QString &zeile : aBlock)
        bytes += zeile.toUtf8().size() + 2;
    return bytes;
}

} // namespace

QString DfueProtokollDatei()
{
    return LogDir() + QStringLiteral("/LYROrderDFUE.log");
}

QStringList DfueProtokollLesen()
{
    QByteArray bytes;
    if (ReadRegularFile(DfueProtokollDatei(), bytes) != rfRead)
        return {};
    QStringList zeilen = QString::fromUtf8(bytes).split(u'\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString &zeile : zeilen)
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
    return zeilen;
}

void DfueProtokollAnhaengen(const QStringList &aZeilen, int aWartenMs)
{
    TSidecarFileLock sperre(DfueProtokollDatei());
    if (!sperre.Lock(aWartenMs))
        throw EInOutError(sperre.FailureText());
    QList<QStringList> bloecke = Uebertragungen(DfueProtokollLesen());
    // One transmission alone beyond the bound keeps its beginning line and its last lines.
    QStringList neu = aZeilen;
    qsizetype neuBytes = Groesse(neu);
    while (neu.size() > 1 && neuBytes > DfueProtokollMaxBytes) {
        neuBytes -= Groesse({neu[1]});
        neu.removeAt(1);
    }
    bloecke.append(neu);
    qsizetype bytes = 0;
    for (const QStringList &block : bloecke)
        bytes += Groesse(block);
    while (bloecke.size() > DfueProtokollMaxUebertragungen || (bloecke.size() > 1 && bytes > DfueProtokollMaxBytes)) {
        bytes -= Groesse(bloecke.first());
        bloecke.removeFirst();
    }
    QByteArray inhalt;
    for (const QStringList &block : bloecke)
        for (const QString &zeile : block)
            inhalt += zeile.toUtf8() + "\r\n";
    WriteFileAtomically(DfueProtokollDatei(), inhalt, QStringLiteral("DFÜ-Protokoll"));
}
