#include "tracer/jobordnertracer.h"

#include "base/regularfile.h"
#include "base/textcodec.h"
#include "shape/vcaform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int kAbfrageabstandMs = 500;
// A writer that pauses longer than this has left a cut-off job.
constexpr int kSchreibfristMs = 10000;
// Far above any job of two traced sides; a larger file is no tracer job.
constexpr qint64 kMaxJobBytes = 1024 * 1024;

// Names that writers use while a file is not yet complete.
bool IstZwischendatei(const QString &aName)
{
    return aName.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive)
           || aName.endsWith(QLatin1String(".part"), Qt::CaseInsensitive) || aName.endsWith(QLatin1Char('~'));
}

} // namespace

TJobordnerTracer::TJobordnerTracer(QString aOrdner, QObject *parent)
    : TVcaTracer(parent), fOrdner(std::move(aOrdner)), fSchreibfrist(kSchreibfristMs)
{
    fAbfrage.setInterval(kAbfrageabstandMs);
    connect(&fAbfrage, &QTimer::timeout, this, &TJobordnerTracer::Abfragen);
}

QString TJobordnerTracer::Beginnen()
{
    if (fOrdner.isEmpty())
        return QStringLiteral("Es ist kein Jobordner eingestellt.");
    if (!QFileInfo(fOrdner).isDir())
        return QStringLiteral("Der Jobordner \"%1\" ist nicht vorhanden oder nicht erreichbar.").arg(fOrdner);
    fVorhanden = Dateien();
    fKandidaten.clear();
    fAbfrage.start();
    return {};
}

void TJobordnerTracer::Beenden()
{
    fAbfrage.stop();
    fKandidaten.clear();
}

QString TJobordnerTracer::Wartetext() const
{
    return QStringLiteral("Warte auf einen neuen Auftrag im Jobordner \"%1\" (noch %2 s)")
        .arg(fOrdner)
        .arg(Restsekunden());
}

QString TJobordnerTracer::Zeitueberschreitungstext() const
{
    return QStringLiteral("Innerhalb von %1 s ist keine neue Auftragsdatei im Jobordner \"%2\" eingetroffen.")
        .arg(Wartesekunden())
        .arg(fOrdner);
}

QHash<QString, TJobordnerTracer::TStand> TJobordnerTracer::Dateien() const
{
    QHash<QString, TStand> dateien;
    // A link could lead to any file of the machine: only the folder's own files are jobs.
    for (const QFileInfo &info : QDir(fOrdner).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        if (!IstZwischendatei(info.fileName()))
            dateien.insert(info.fileName(), {info.size(), info.lastModified()});
    }
    return dateien;
}

void TJobordnerTracer::Abfragen()
{
    if (!QFileInfo(fOrdner).isDir()) {
        Fehlschlag(kTraceEventKeinTracer,
                   QStringLiteral("Der Jobordner \"%1\" ist nicht mehr erreichbar.").arg(fOrdner));
        return;
    }
    const QHash<QString, TStand> jetzt = Dateien();
    // The oldest new job first.
    QStringList neu;
    for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it) {
        const auto vorher = fVorhanden.constFind(it.key());
        if (vorher == fVorhanden.cend() || !(*vorher == it.value()))
            neu.append(it.key());
    }
    std::sort(neu.begin(), neu.end(), [&](const QString &a, const QString &b) {
        return std::pair(jetzt[a].geaendert, a) < std::pair(jetzt[b].geaendert, b);
    });
    for (auto it = fKandidaten.begin(); it != fKandidaten.end();)
        it = neu.contains(it.key()) ? std::next(it) : fKandidaten.erase(it);

    for (const QString &name : neu) {
        TKandidat &kandidat = fKandidaten[name];
        if (!(kandidat.stand == jetzt[name])) {
            // Still being written: taken once it has stopped changing.
            kandidat.stand = jetzt[name];
            kandidat.seit = QDateTime::currentDateTimeUtc();
            if (!kandidat.gemeldet) {
                kandidat.gemeldet = true;
                Fortschritt(2, QStringLiteral("Neue Auftragsdatei \"%1\" gefunden").arg(name));
            }
            continue;
        }
        if (Pruefen(name, kandidat) || !Laeuft())
            return;
    }
}

bool TJobordnerTracer::Pruefen(const QString &aName, TKandidat &aKandidat)
{
    const QString pfad = QDir(fOrdner).filePath(aName);
    if (aKandidat.stand.groesse > kMaxJobBytes) {
        Uebergehen(aName, aKandidat.stand);
        return false;
    }
    QByteArray bytes;
    QString fehler;
    switch (ReadRegularFile(pfad, bytes, slRefuse)) {
    case rfRead: {
        const QStringList zeilen = DecodeLines(bytes);
        // A picture or other file put into the folder is no failed job.
        if (!TVcaForm::IstVcaText(zeilen)) {
            Uebergehen(aName, aKandidat.stand);
            return false;
        }
        fehler = Uebernehmen(zeilen);
        break;
    }
    case rfMissing:
        return false;
    case rfNotRegular:
        Uebergehen(aName, aKandidat.stand);
        return false;
    default:
        fehler = QStringLiteral("Die Datei kann nicht geöffnet werden.");
        break;
    }
    if (fehler.isEmpty()) {
        const QString ziel = Verschieben(aName);
        Abschliessen(ziel.isEmpty()
                         ? QStringLiteral("Auftragsdatei \"%1\" übernommen; sie konnte nicht nach \"%2\" verschoben "
                                          "werden.")
                               .arg(aName, ErledigtOrdner())
                         : QStringLiteral("Auftragsdatei \"%1\" übernommen und nach \"%2\" verschoben")
                               .arg(aName, QDir(fOrdner).relativeFilePath(ziel)));
        return true;
    }
    // A writer may pause; only a file that stays incomplete is refused, and stays
    // where it is for a look at it.
    if (aKandidat.seit.msecsTo(QDateTime::currentDateTimeUtc()) < fSchreibfrist)
        return false;
    Fehlschlag(kTraceEventDatenFehler,
               QStringLiteral("Die Auftragsdatei \"%1\" kann nicht gelesen werden: %2").arg(pfad, fehler));
    return true;
}

void TJobordnerTracer::Uebergehen(const QString &aName, const TStand &aStand)
{
    // Counted among the files that were there before: looked at again only once it changes.
    fVorhanden.insert(aName, aStand);
    Fortschritt(2, QStringLiteral("Die Datei \"%1\" ist kein Tracerauftrag und bleibt liegen.").arg(aName));
}

QString TJobordnerTracer::Verschieben(const QString &aName) const
{
    const QDir ordner(fOrdner);
    if (!ordner.mkpath(ErledigtOrdner()))
        return {};
    const QDir erledigt(ordner.filePath(ErledigtOrdner()));
    const QFileInfo info(aName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // A job of the same name taken before keeps its file: the new one gets a number.
    for (int nummer = 1; nummer < 10000; ++nummer) {
        const QString ziel = erledigt.filePath(
            nummer == 1 ? aName : QStringLiteral("%1-%2%3").arg(info.completeBaseName()).arg(nummer).arg(suffix));
        if (QFileInfo::exists(ziel))
            continue;
        return QFile::rename(ordner.filePath(aName), ziel) ? ziel : QString();
    }
    return {};
}
