#pragma once
// Builders of small tracer records in the Mo1, Vardo128 and VCA layouts.

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QtMath>
#include <algorithm>
#include <cmath>

// A number right-aligned with leading zeros at a 1-based column.
inline void PutField(QByteArray &record, int position, int width, int value)
{
    record.replace(position - 1, width, QByteArray::number(value).rightJustified(width, '0'));
}

// 36 points; angles in tenths of a degree, radii in tenths of a millimetre,
// distance and box in hundredths.
inline QByteArray Mo1Record(const QList<int> &anglesTenths, const QList<int> &radiiTenths, int distance, int width,
                            int height)
{
    QByteArray record(293, ' ');
    for (int i = 0; i < 36; ++i) {
        PutField(record, 7 * i + 1, 4, anglesTenths[i]);
        PutField(record, 7 * i + 5, 3, radiiTenths[i]);
    }
    PutField(record, 282, 4, distance);
    PutField(record, 286, 4, width);
    PutField(record, 290, 4, height);
    return record;
}

// Points at 0, 10, ... 350 degrees, all with the same radius except those given.
inline QByteArray Mo1Circle(int radiusTenths, int distance, int width, int height, QList<int> radii = {})
{
    QList<int> angles;
    for (int i = 0; i < 36; ++i)
        angles.append(i * 100);
    radii.resize(36, radiusTenths);
    return Mo1Record(angles, radii, distance, width, height);
}

// 128 radii in hundredths of a millimetre at equal angles.
inline QByteArray VardoRecord(int width, int height, int distance, const QList<int> &radii)
{
    QByteArray record(524, ' ');
    PutField(record, 1, 4, width);
    PutField(record, 5, 4, height);
    PutField(record, 9, 4, distance);
    for (int i = 0; i < 128; ++i)
        PutField(record, 4 * i + 13, 4, radii[i]);
    return record;
}

// A square centred on the box centre; its corners fall on points 16, 48, 80, 112.
inline QList<int> VardoSquareRadii(int halfSide)
{
    QList<int> radii;
    for (int i = 0; i < 128; ++i) {
        const double a = qDegreesToRadians(i * 360.0 / 128);
        radii.append(int(std::lround(halfSide / qMax(std::fabs(std::cos(a)), std::fabs(std::sin(a))))));
    }
    return radii;
}

// The radii of an ellipse with half axes a and b (hundredths) at n equal angles.
inline QList<int> EllipseRadii(int n, double a, double b)
{
    QList<int> radii;
    for (int i = 0; i < n; ++i) {
        const double t = qDegreesToRadians(i * 360.0 / n);
        radii.append(int(std::lround(a * b / std::hypot(b * std::cos(t), a * std::sin(t)))));
    }
    return radii;
}

// A frame lens narrower on one side: half ellipses of half width aNasal (angles
// around 0) and aTemporal (around 180 degrees), half height b, hundredths at n equal
// angles. Seen from the front, the right lens has its nasal side at 0 degrees, the
// left lens at 180: a left side as a tracer lists it is LopsidedRadii(n, temporal, nasal, b).
inline QList<int> LopsidedRadii(int n, double aNasal, double aTemporal, double b)
{
    QList<int> radii;
    for (int i = 0; i < n; ++i) {
        const double t = qDegreesToRadians(i * 360.0 / n);
        const double a = std::cos(t) >= 0 ? aNasal : aTemporal;
        radii.append(int(std::lround(a * b / std::hypot(b * std::cos(t), a * std::sin(t)))));
    }
    return radii;
}

// The records of one side of a VCA job (its letter "R" or "L"): the format, then the
// radii, ten to a record, each line ended by CR LF.
inline QByteArray VcaSide(char side, const QList<int> &radii)
{
    QByteArray records = "TRCFMT=1;" + QByteArray::number(radii.size()) + ";E;" + side + ";F\r\n";
    for (qsizetype i = 0; i < radii.size(); i += 10) {
        QByteArrayList values;
        for (qsizetype j = i; j < qMin(i + 10, radii.size()); ++j)
            values.append(QByteArray::number(radii[j]));
        records += "R=" + values.join(';') + "\r\n";
    }
    return records;
}

// A few records besides the shape, then box ("right;left") and distance.
inline QByteArray VcaHead(const QByteArray &hbox, const QByteArray &vbox, const QByteArray &dbl)
{
    return "REQ=FIL\r\nJOB=4711\r\nDO=B\r\nHBOX=" + hbox + "\r\nVBOX=" + vbox + "\r\nDBL=" + dbl + "\r\n";
}

// A VCA job as a tracer writes it, each side given (its letter "R" or "L") with the
// same radii and box.
inline QByteArray VcaJob(const QByteArray &sides, const QList<int> &radii, const QByteArray &hbox = "50.00",
                         const QByteArray &vbox = "38.00", const QByteArray &dbl = "18.00")
{
    QByteArray job = VcaHead(hbox + ";" + hbox, vbox + ";" + vbox, dbl);
    for (const char side : sides)
        job += VcaSide(side, radii);
    return job;
}

// A VCA job of sides with their own radii; an empty list leaves that side out.
inline QByteArray VcaJobOfSides(const QList<int> &right, const QList<int> &left, const QByteArray &hbox = "50.00;50.00",
                                const QByteArray &vbox = "38.00;38.00")
{
    QByteArray job = VcaHead(hbox, vbox, "18.00");
    if (!right.isEmpty())
        job += VcaSide('R', right);
    if (!left.isEmpty())
        job += VcaSide('L', left);
    return job;
}

// Radius aPoint of a 128-point record, in mm.
inline double VardoRadius(const QByteArray &record, int aPoint)
{
    return record.mid(12 + 4 * aPoint, 4).toInt() / 100.0;
}

// The largest difference between the radii of a 128-point record and 128 radii in
// hundredths, in mm.
inline double VardoDeviation(const QByteArray &record, const QList<int> &radii)
{
    double deviation = 0;
    for (int i = 0; i < 128; ++i)
        deviation = std::max(deviation, std::fabs(VardoRadius(record, i) - radii[i] / 100.0));
    return deviation;
}
