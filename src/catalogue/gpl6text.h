#pragma once
// Order of the catalogue's display lists: the system's collation, letter case ignored.

#include <QString>
#include <QStringList>

int CompareTextCollated(const QString &a, const QString &b);
// Sorts in that order, equal texts keeping their order; each text is folded once.
void SortTextsCollated(QStringList &aTexte);
// The positions of aTexte in the order SortTextsCollated gives them.
QList<qsizetype> CollatedOrder(const QStringList &aTexte);
