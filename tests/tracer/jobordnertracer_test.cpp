#include "tracer/jobordnertracer.h"

#include "shape/nxlensform.h"
#include "shape/shaperecords.h"
#include "support/testfiles.h"
#include "tracer/asymmetricframe.h"
#include "tracer/tracerun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class JobordnerTest : public ::testing::Test
{
protected:
    // A link on the temporary folder that looks often and waits long.
    TnxActiveT3 &Tracer(int aSchreibfrist = 60000, int aWartezeit = 15000)
    {
        auto link = std::make_unique<TJobordnerTracer>(fOrdner.path());
        link->SetAbfrageabstand(10);
        link->SetMeldeabstand(50);
        link->SetSchreibfrist(aSchreibfrist);
        link->SetWartezeit(aWartezeit);
        fTracer = std::make_unique<TnxActiveT3>(std::move(link));
        return *fTracer;
    }
    QString Pfad(const QString &aName) const { return fOrdner.filePath(aName); }
    QStringList Dateien(const QString &aUnterordner = QString()) const
    {
        return QDir(fOrdner.filePath(aUnterordner)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir fOrdner;
    std::unique_ptr<TnxActiveT3> fTracer;
};

} // namespace

// A job of both sides, or of one, arriving after the start: the shape as the other
// tracers give it, the job moved into "done" beside an older one of the same name,
// and the files that were there before left alone.
TEST_F(JobordnerTest, TakesTheNewJobIntoDone)
{
    const QList<int> rechts = EllipseRadii(400, 2500, 1800);
    const struct
    {
        const char *seiten;
        double radiusBei0;
    } faelle[] = {{"RL", 25.0}, {"R", 25.0}, {"L", 25.0}};
    for (const auto &f : faelle) {
        QDir(fOrdner.path()).removeRecursively();
        QDir().mkpath(fOrdner.filePath(QStringLiteral("done")));
        WriteFileBytes(Pfad(QStringLiteral("alt.vca")), VcaJob("R", {1000, 1000}));
        WriteFileBytes(Pfad(QStringLiteral("done/job.vca")), "vorher");
        const QByteArray job = VcaJob(f.seiten, rechts);
        TnxActiveT3 &tracer = Tracer();
        const TEvents events = RunTrace(tracer, {200, 0, 0, 0, 0, 0, 0}, [&](qint16 no, const QString &) {
            if (no == 1 && !QFile::exists(Pfad(QStringLiteral("job.vca"))))
                WriteFileBytes(Pfad(QStringLiteral("job.vca")), job);
        });
        ASSERT_EQ(events.last().first, kTraceEventFertig) << f.seiten << events.last().second.toStdString();
        EXPECT_EQ(events.first().first, 1);
        EXPECT_TRUE(events.contains(std::pair<qint16, QString>(2, "Neue Auftragsdatei \"job.vca\" gefunden")));

        TnxLensForm form;
        form.Tracerdata() = tracer.Tracerdata128();
        form.SetDataType(nxlfdtVardo128);
        EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0);
        EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 38.0);
        EXPECT_DOUBLE_EQ(form.AzgMM(), 18.0);
        EXPECT_DOUBLE_EQ(VardoRadius(tracer.Tracerdata128(), 0), f.radiusBei0);
        EXPECT_DOUBLE_EQ(VardoRadius(tracer.Tracerdata128(), 32), 18.0);
        // The detail data: the job's shape records, nothing else of it.
        EXPECT_TRUE(
            tracer.TracerdataNidek().startsWith("HBOX=50.00;50.00\r\nVBOX=38.00;38.00\r\nDBL=18.00\r\nTRCFMT="));
        EXPECT_FALSE(tracer.TracerdataNidek().contains("JOB="));

        EXPECT_EQ(Dateien(), QStringList{QStringLiteral("alt.vca")}) << f.seiten;
        EXPECT_EQ(Dateien(QStringLiteral("done")), (QStringList{"job-2.vca", "job.vca"}));
        EXPECT_EQ(ReadFileBytes(Pfad(QStringLiteral("done/job-2.vca"))), job);
        EXPECT_EQ(ReadFileBytes(Pfad(QStringLiteral("done/job.vca"))), "vorher");
    }
}

// The sides of a job are mirror images: the right one is the shape, the left one
// when it comes alone, and a left that is no mirror of the right is named.
TEST_F(JobordnerTest, TakesTheRightSideOfAFrameNarrowerOnTheNasalSide)
{
    for (const TAsymmetricJob &f : AsymmetricJobs()) {
        const QString datei = Pfad(QStringLiteral("job.vca"));
        TnxActiveT3 &tracer = Tracer();
        const TEvents events = RunTrace(tracer, {}, [&](qint16 no, const QString &) {
            if (no == 1 && !QFile::exists(datei))
                WriteFileBytes(datei, f.job);
        });
        ExpectAsymmetricTrace(f, events, tracer.Tracerdata128());
        EXPECT_FALSE(QFile::exists(datei)) << f.fall;
    }
}

// Tracers that always write the same name overwrite the file left from before: a
// file that changes after the start is new.
TEST_F(JobordnerTest, AFileRewrittenAfterTheStartIsNew)
{
    const QString datei = Pfad(QStringLiteral("trace.oma"));
    WriteFileBytes(datei, "REQ=FIL\r\n");
    const QByteArray job = VcaJob("R", EllipseRadii(128, 2500, 1800));
    const TEvents events = RunTrace(Tracer(), {}, [&](qint16 no, const QString &) {
        if (no == 1)
            WriteFileBytes(datei, job);
    });
    ASSERT_EQ(events.last().first, kTraceEventFertig) << events.last().second.toStdString();
    EXPECT_EQ(ReadFileBytes(Pfad(QStringLiteral("done/trace.oma"))), job);
}

// A writer that pauses leaves a file that is no job yet; it is taken once complete.
TEST_F(JobordnerTest, AFileStillBeingWrittenIsTakenOnceComplete)
{
    const QByteArray job = VcaJob("RL", EllipseRadii(400, 2500, 1800));
    const QString datei = Pfad(QStringLiteral("job.vca"));
    int wartemeldungen = 0;
    const TEvents events = RunTrace(Tracer(), {}, [&](qint16 no, const QString &) {
        if (no == 1 && ++wartemeldungen == 1)
            WriteFileBytes(datei, job.left(job.size() / 2));
        // Several looks at the unchanged half later, the writer goes on.
        if (no == 1 && wartemeldungen == 3)
            WriteFileBytes(datei, job);
    });
    ASSERT_EQ(events.last().first, kTraceEventFertig) << events.last().second.toStdString();
    EXPECT_EQ(ReadFileBytes(Pfad(QStringLiteral("done/job.vca"))), job);
}

// Jobs that stay no complete shape are refused with the reason and stay for a look.
TEST_F(JobordnerTest, UnreadableJobsStayWithTheReason)
{
    const QByteArray job = VcaJob("RL", EllipseRadii(400, 2500, 1800));
    const struct
    {
        QByteArray inhalt;
        QString grund;
    } faelle[] = {
        {job.left(job.indexOf("TRCFMT=1;400;E;L") - 100),
         QStringLiteral("Die rechte Form ist unvollständig: 381 von 400 Radien.")},
        {VcaJob("R", {2000, 2000}, "150.00"),
         QStringLiteral("Die Form passt nicht in das 128-Punkte-Format: Boxbreite 150,00 mm liegt nicht zwischen 0 "
                        "und 99,99 mm.")},
    };
    for (const auto &f : faelle) {
        const QString datei = Pfad(QStringLiteral("job.vca"));
        QFile::remove(datei);
        TnxActiveT3 &tracer = Tracer(0);
        const TEvents events = RunTrace(tracer, {}, [&](qint16 no, const QString &) {
            if (no == 1 && !QFile::exists(datei))
                WriteFileBytes(datei, f.inhalt);
        });
        EXPECT_EQ(events.last(),
                  (std::pair<qint16, QString>(
                      kTraceEventDatenFehler,
                      QStringLiteral("Die Auftragsdatei \"%1\" kann nicht gelesen werden: %2").arg(datei, f.grund))))
            << events.last().second.toStdString();
        EXPECT_TRUE(tracer.Tracerdata128().isEmpty());
        EXPECT_EQ(ReadFileBytes(datei), f.inhalt);
        EXPECT_FALSE(QDir(Pfad(QStringLiteral("done"))).exists());
    }
}

// What is no job of the tracer stays where it is and does not end the wait: a link
// (it could lead to any file of the machine, here to a job outside) and a picture.
TEST_F(JobordnerTest, LinksAndForeignFilesArePassedOver)
{
    QTemporaryDir draussen;
    const QString fremd = draussen.filePath(QStringLiteral("fremd.vca"));
    WriteFileBytes(fremd, VcaJob("R", EllipseRadii(400, 2000, 1800)));
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const QByteArray job = VcaJob("R", EllipseRadii(400, 2500, 1800));
    TnxActiveT3 &tracer = Tracer(0);
    const TEvents events = RunTrace(tracer, {}, [&](qint16 no, const QString &text) {
        if (no == 1 && !QFile::exists(Pfad(QStringLiteral("bild.png")))) {
            ASSERT_TRUE(QFile::link(fremd, Pfad(QStringLiteral("link.vca"))));
            WriteFileBytes(Pfad(QStringLiteral("bild.png")), png);
        }
        // The job comes once the picture was passed over.
        if (text == QStringLiteral("Die Datei \"bild.png\" ist kein Tracerauftrag und bleibt liegen."))
            WriteFileBytes(Pfad(QStringLiteral("job.vca")), job);
    });
    ASSERT_EQ(events.last().first, kTraceEventFertig) << events.last().second.toStdString();
    EXPECT_DOUBLE_EQ(VardoRadius(tracer.Tracerdata128(), 0), 25.0);
    EXPECT_EQ(Dateien(QStringLiteral("done")), QStringList{QStringLiteral("job.vca")});
    EXPECT_EQ(ReadFileBytes(Pfad(QStringLiteral("bild.png"))), png);
    EXPECT_EQ(QFileInfo(Pfad(QStringLiteral("link.vca"))).symLinkTarget(), fremd);
    EXPECT_TRUE(QFile::exists(fremd));
}

TEST_F(JobordnerTest, CancelEndsTheWaitAndTakesNothing)
{
    TnxActiveT3 &tracer = Tracer();
    const TEvents events = RunTrace(tracer, {}, [&](qint16 no, const QString &) {
        if (no == 1)
            tracer.CancelTrace();
    });
    EXPECT_EQ(events,
              TEvents({{1, events.first().second}, {kTraceEventAbgebrochen, "Der Tracevorgang wurde abgebrochen."}}));
    // A job arriving afterwards stays where it is.
    WriteFileBytes(Pfad(QStringLiteral("job.vca")), VcaJob("R", {2000, 2000}));
    QEventLoop warten;
    QTimer::singleShot(100, &warten, &QEventLoop::quit);
    warten.exec();
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("job.vca")});
}

TEST_F(JobordnerTest, WaitingEndsAfterTheTimeOut)
{
    const TEvents events = RunTrace(Tracer(60000, 200));
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events.first(),
              (std::pair<qint16, QString>(1, QStringLiteral("Warte auf einen neuen Auftrag im Jobordner \"%1\" "
                                                            "(noch 1 s)")
                                                 .arg(fOrdner.path()))));
    EXPECT_EQ(events.last(), (std::pair<qint16, QString>(
                                 kTraceEventZeitueberschreitung,
                                 QStringLiteral("Innerhalb von 1 s ist keine neue Auftragsdatei im Jobordner \"%1\" "
                                                "eingetroffen.")
                                     .arg(fOrdner.path()))));
}

TEST_F(JobordnerTest, AMissingFolderIsNamed)
{
    const struct
    {
        QString ordner;
        QString text;
    } faelle[] = {
        {QString(), QStringLiteral("Es ist kein Jobordner eingestellt.")},
        {QStringLiteral("/nicht/da"),
         QStringLiteral("Der Jobordner \"/nicht/da\" ist nicht vorhanden oder nicht erreichbar.")},
    };
    for (const auto &f : faelle) {
        TnxActiveT3 tracer(std::make_unique<TJobordnerTracer>(f.ordner));
        EXPECT_EQ(RunTrace(tracer), TEvents({{kTraceEventKeinTracer, f.text}}));
    }
}
