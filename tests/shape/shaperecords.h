#pragma once
// Builders of small tracer records in the Mo1 and Vardo128 layouts.

#include <QByteArray>
#include <QList>
#include <QtMath>
#include <cmath>

// A number right-aligned with leading zeros at a 1-based column.
inline void PutField(QByteArray &record, int position, int width, int value)
{
    record.replace(position - 1, width, QByteArray::number(value).rightJustified(width, '0'));
}

// 36 points; angles in tenths of a degree, radii in tenths of a millimetre,
// distance and box in hundredths.
inline QByteArray Mo1Record(const QList<int> &anglesTenths, const QList<int> &radiiTenths,
                            int distance, int width, int height)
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
inline QByteArray Mo1Circle(int radiusTenths, int distance, int width, int height,
                            QList<int> radii = {})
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

// A VCA job as a tracer writes it: a few records besides the shape, box, distance,
// then each side given (its letter "R" or "L") with its radii, ten to a record,
// each line ended by CR LF.
inline QByteArray VcaJob(const QByteArray &sides, const QList<int> &radii, const QByteArray &hbox = "50.00",
                         const QByteArray &vbox = "38.00", const QByteArray &dbl = "18.00")
{
    QByteArray job = "REQ=FIL\r\nJOB=4711\r\nDO=B\r\nHBOX=" + hbox + ";" + hbox + "\r\nVBOX=" + vbox + ";" + vbox
                     + "\r\nDBL=" + dbl + "\r\n";
    for (const char side : sides) {
        job += "TRCFMT=1;" + QByteArray::number(radii.size()) + ";E;" + side + ";F\r\n";
        for (qsizetype i = 0; i < radii.size(); i += 10) {
            QByteArrayList values;
            for (qsizetype j = i; j < qMin(i + 10, radii.size()); ++j)
                values.append(QByteArray::number(radii[j]));
            job += "R=" + values.join(';') + "\r\n";
        }
    }
    return job;
}
