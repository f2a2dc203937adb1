/*
 * Keeps the transmission protocols in one log file. Reading returns its lines. Appending takes a
 * sidecar lock, reads the kept lines and cuts them into transmissions at each line of 56
 * asterisks. It then adds the new transmission, drops the oldest ones until both the count and the
 * byte bound hold, and rewrites the whole file atomically with CRLF line ends. Sizes are counted
 * as UTF-8 bytes plus two per line, which is exactly what gets written.
 */
#include "workflow/dfueprotokollablage.h"

#include "app/directories.h"
#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/regularfile.h"
#include "base/sidecarfilelock.h"

#include <QList>

namespace {

// The line that opens each transmission: 56 asterisks.
const QString kBeginn(56, u'*');

// The kept lines cut into transmissions; lines before the first beginning belong to none.
QList<QStringList> Uebertragungen(const QStringList &aZeilen)
{
    QList<QStringList> bloecke;
    for (const QString &zeile : aZeilen) {
        // An empty list gets a first block even without a beginning line, so leading lines stay
        // together in a block of their own.
        if (zeile == kBeginn || bloecke.isEmpty())
            bloecke.append(QStringList());
        bloecke.last().append(zeile);
    }
    return bloecke;
}

QStringList Zeilen(const QByteArray &aBytes)
{
    if (aBytes.isEmpty())
        return {};
    QStringList zeilen = QString::fromUtf8(aBytes).split(u'\n');
    // A final newline leaves an empty last entry: "a\nb\n" splits into "a", "b" and "", and the ""
    // is dropped.
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString &zeile : zeilen)
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
    // Both LF and CRLF files give the same lines.
    return zeilen;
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
    ReadRegularFile(DfueProtokollDatei(), bytes);
    return Zeilen(bytes);
}

void DfueProtokollAnhaengen(const QStringList &aZeilen, int aWartenMs)
{
    TSidecarFileLock sperre(DfueProtokollDatei());
    if (!sperre.Lock(aWartenMs))
        throw EInOutError(sperre.FailureText());
    // Kept protocols that cannot be read are not replaced by the new one alone.
    QByteArray gehalten;
    const TRegularFileRead gelesen = ReadRegularFile(DfueProtokollDatei(), gehalten);
    // A missing file only means there is no protocol yet; any other failure keeps the file as it
    // is.
    if (gelesen != rfRead && gelesen != rfMissing)
        throw EInOutError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(DfueProtokollDatei()));
    QList<QStringList> bloecke = Uebertragungen(Zeilen(gehalten));
    // One transmission alone beyond the bound keeps its beginning line and its last lines.
    QStringList neu = aZeilen;
    qsizetype neuBytes = Groesse(neu);
    // Removing at index 1 keeps the beginning line and drops the oldest lines after it; one line
    // is left even if it alone exceeds the bound.
    while (neu.size() > 1 && neuBytes > DfueProtokollMaxBytes) {
        neuBytes -= Groesse({neu[1]});
        neu.removeAt(1);
    }
    bloecke.append(neu);
    qsizetype bytes = 0;
    for (const QStringList &block : bloecke)
        bytes += Groesse(block);
    // Only the front is removed, so the new transmission, appended last, always stays. Example: 21
    // blocks within the byte bound lose just the first.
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
