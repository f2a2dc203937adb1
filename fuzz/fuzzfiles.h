#pragma once
// Files for the fuzz targets: one scratch folder per run and the input written into it,
// for code that reads from a path.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The input as bytes.
inline QByteArray FuzzBytes(const std::uint8_t *aData, std::size_t aSize)
{
    return QByteArray(reinterpret_cast<const char *>(aData), qsizetype(aSize));
}

// Created on first use, removed when the run ends.
QString FuzzScratchDir();
// aBytes as the file aName in the scratch folder (replacing it); returns its path.
QString WriteFuzzFile(const QString &aName, const QByteArray &aBytes);
