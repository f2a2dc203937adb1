#pragma once
// What the list's header and rows share in painting: the fixed colours, the "..."
// shortening and the sunken frame.

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

constexpr QRgb kListNavy = qRgb(0, 0, 128);
constexpr QRgb kListGrey = qRgb(128, 128, 128);
constexpr QRgb kListSilver = qRgb(192, 192, 192);
constexpr QRgb kListGreen = qRgb(0, 128, 0);
constexpr QRgb kListLightGrey = qRgb(221, 221, 221);

// The text, or as many of its first characters as fit aWidth together with "..."; with
// aShownWidth, how wide the result is.
QString ShortenedListText(const QFontMetrics &aMetrics, const QString &aText, int aWidth, int *aShownWidth = nullptr);

// Grey and white outer lines, black and light grey inner ones, around aRect.
void DrawSunkenFrame(QPainter &aPainter, const QRect &aRect);

// The colour as the settings and sort keys number it: red + 256 green + 65536 blue.
quint32 ColourNumber(const QColor &aColour);
QColor ColourFromNumber(quint32 aNumber);
