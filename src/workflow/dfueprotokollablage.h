#pragma once
// The protocols of the last transmissions, kept in the log folder so that they can
// still be looked at after a restart and on every workstation.

#include <QString>
#include <QStringList>

// At most that many transmissions and that many bytes are kept; older ones drop out.
constexpr int DfueProtokollMaxUebertragungen = 20;
constexpr qsizetype DfueProtokollMaxBytes = 1024 * 1024;

QString DfueProtokollDatei();

// Adds the lines of one transmission, which begin with the line of 56 "*", behind
// the kept ones, under the file's own lock (a transmission on another workstation
// may add its lines at the same time). Raises EInOutError when the lock cannot be
// had within aWartenMs or the kept file cannot be read or written; it stays then.
void DfueProtokollAnhaengen(const QStringList &aZeilen, int aWartenMs = 10000);

// The kept lines, oldest transmission first; none when there is no file or it
// cannot be read.
QStringList DfueProtokollLesen();
