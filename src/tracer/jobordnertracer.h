#pragma once
// The tracer link through a job folder: the tracer, or the lab system behind it,
// writes each trace as a VCA job file into a shared folder; a trace takes the next
// new one and moves it into the folder's subfolder "done".

#include "tracer/vcatracer.h"

#include <QDateTime>
#include <QHash>

class TJobordnerTracer : public TVcaTracer
{
    Q_OBJECT

public:
    explicit TJobordnerTracer(QString aOrdner, QObject *parent = nullptr);

    // How often the folder is looked at, and how long a new file that is still no
    // complete job may stay unchanged before it counts as unreadable (milliseconds).
    void SetAbfrageabstand(int aMilliseconds) { fAbfrage.setInterval(aMilliseconds); }
    void SetSchreibfrist(int aMilliseconds) { fSchreibfrist = aMilliseconds; }

    // The subfolder of the jobs taken.
    static QString ErledigtOrdner() { return QStringLiteral("done"); }

protected:
    QString Beginnen() override;
    void Beenden() override;
    QString Wartetext() const override;
    QString Zeitueberschreitungstext() const override;

private:
    struct TStand
    {
        qint64 groesse = -1;
        QDateTime geaendert;
        bool operator==(const TStand &) const = default;
    };
    struct TKandidat
    {
        TStand stand;
        // Since when the file has been as it is.
        QDateTime seit;
        bool gemeldet = false;
    };

    // The job files in the folder now, by name.
    QHash<QString, TStand> Dateien() const;
    void Abfragen();
    // Takes a file that has stopped changing; false when it is no complete job yet
    // or no job at all.
    bool Pruefen(const QString &aName, TKandidat &aKandidat);
    // Leaves a file that is no tracer job (another kind of file, too large, a link
    // or no regular file) where it is, without failing the trace.
    void Uebergehen(const QString &aName, const TStand &aStand);
    // Moves a taken job into "done" under a name no file there has; the name
    // given, or empty when it could not be moved.
    QString Verschieben(const QString &aName) const;

    QString fOrdner;
    QTimer fAbfrage;
    int fSchreibfrist;
    // The files present at the start, as they were; they are not taken unless changed.
    QHash<QString, TStand> fVorhanden;
    QHash<QString, TKandidat> fKandidaten;
};
