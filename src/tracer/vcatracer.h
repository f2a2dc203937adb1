#pragma once
// Common ground of the links that take a trace as VCA records: the wait for the
// tracer with its progress events, cancel and time-out, and the data of the trace.

#include "tracer/activet3.h"

#include <QByteArray>
#include <QStringList>
#include <QTimer>

class TVcaTracer : public TActiveT3
{
    Q_OBJECT

public:
    explicit TVcaTracer(QObject *parent = nullptr);

    // How long a trace may take in all, sending included, and how often it reports
    // that it still waits, in milliseconds.
    void SetWartezeit(int aMilliseconds) { fWartezeit.setInterval(aMilliseconds); }
    void SetMeldeabstand(int aMilliseconds) { fMelder.setInterval(aMilliseconds); }

    // Drops the last trace and begins to wait; a link that cannot wait ends the trace
    // with an error event. A new start ends the trace before without an event.
    void Start() final;
    void Cancel() final;
    // Format 0: the 128-point record; every other format: the job's shape records as
    // received. Empty until a trace is complete.
    QString GetData(qint16 aFormat) final;

protected:
    // Begins to watch for the tracer's job; the reason (German) when it cannot.
    virtual QString Beginnen() = 0;
    // Stops watching: no more of the tracer's data is taken.
    virtual void Beenden() = 0;
    // The progress text while waiting, and the text of the time-out.
    virtual QString Wartetext() const = 0;
    virtual QString Zeitueberschreitungstext() const = 0;

    bool Laeuft() const { return fLaeuft; }
    // The tracer began to send: no more reports that we wait for it. The overall
    // limit stays, so a tracer that sends slowly cannot hold the trace open.
    void WartemeldungenAnhalten() { fMelder.stop(); }
    int Wartesekunden() const { return (fWartezeit.interval() + 999) / 1000; }
    // What is left of the wait, in whole seconds.
    int Restsekunden() const;

    // Events of a running trace; an error or event 9 ends it.
    void Fortschritt(qint16 aEventNo, const QString &aText);
    void Fehlschlag(qint16 aEventNo, const QString &aText);
    // Takes the shape of the job's records as the trace's data, with a progress
    // event when its sides differ; an empty answer then, otherwise why they make
    // no shape (German), and nothing is taken.
    QString Uebernehmen(const QStringList &aZeilen);
    // The trace is complete: event 9 with aText.
    void Abschliessen(const QString &aText);

private:
    // Ends a running trace with its last event, at once.
    void Enden(qint16 aEventNo, const QString &aText);
    void Anhalten();
    // Emits through the event loop, unless the trace has ended or restarted since.
    void Melden(qint16 aEventNo, const QString &aText);

    QTimer fWartezeit;
    QTimer fMelder;
    bool fLaeuft = false;
    // Counts the starts and stops, so an event queued for an earlier trace is dropped.
    quint64 fLauf = 0;
    QByteArray fRecord;
    QByteArray fDetail;
};
