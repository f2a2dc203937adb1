#pragma once
// Reads a PDF file back with poppler's tools, as a reader of the file would see it.

#include <QImage>
#include <QString>
#include <QStringList>

// The text of every page in reading layout, each line with its runs of blanks made one.
QStringList PdfLines(const QString &aPdfFile);
// The first page rasterised at aDpi; a null image when it cannot be read.
QImage PdfFirstPage(const QString &aPdfFile, int aDpi);
