#pragma once
// Jobs of a frame narrower on the nasal side, traced on one side or both, and the
// check of what a link makes of them: that shape, and a note only where the sides differ.

#include "shape/shaperecords.h"
#include "tracer/tracerun.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

struct TAsymmetricJob
{
    const char *fall;
    QByteArray job;
    // The progress note the trace gives; empty for none.
    QString hinweis;
};

inline QList<TAsymmetricJob> AsymmetricJobs()
{
    const QList<int> rechts = LopsidedRadii(400, 2200, 2600, 1800);
    const QList<int> links = LopsidedRadii(400, 2600, 2200, 1800);
    const auto beule = [&](int aHundertstel) {
        QList<int> radien = links;
        radien[123] += aHundertstel;
        return radien;
    };
    return {
        {"both sides", VcaJobOfSides(rechts, links), {}},
        {"the left within 0.5 mm", VcaJobOfSides(rechts, beule(50)), {}},
        {"the left 0.8 mm off", VcaJobOfSides(rechts, beule(-80)),
         QStringLiteral("Rechte und linke Form weichen um bis zu 0,80 mm voneinander ab; verwendet wird die rechte "
                        "Form.")},
        {"the left only", VcaJobOfSides({}, links), {}},
    };
}

// The trace ended with the frame's shape in its 128-point record, the note before.
inline void ExpectAsymmetricTrace(const TAsymmetricJob &aJob, const TEvents &aEvents, const QByteArray &aRecord)
{
    ASSERT_EQ(aEvents.last().first, kTraceEventFertig) << aJob.fall << ": " << aEvents.last().second.toStdString();
    ASSERT_EQ(aRecord.size(), 524) << aJob.fall;
    EXPECT_LE(VardoDeviation(aRecord, LopsidedRadii(128, 2200, 2600, 1800)), 0.05) << aJob.fall;
    QStringList hinweise;
    for (const auto &[no, text] : aEvents) {
        if (text.startsWith(QStringLiteral("Rechte und linke Form")))
            hinweise.append(QString::number(no) + QLatin1Char(' ') + text);
    }
    EXPECT_EQ(hinweise.join(QLatin1Char('\n')).toStdString(),
              aJob.hinweis.isEmpty() ? std::string() : ("8 " + aJob.hinweis).toStdString())
        << aJob.fall;
}
