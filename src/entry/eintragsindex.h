#pragma once
// The texts of a list by their text in any letter case, for a list that is searched again
// and again while it stays the same: the lens list, the codes not deliverable, the names
// of required coatings.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TEintragsIndex
{
public:
    // The first position in aItems whose item equals aText in any letter case (texts of
    // other lengths never do); -1 when none.
    qsizetype IndexOf(const QStringList &aItems, const QString &aText);

private:
    // The list searched last, sharing its items: any change to the caller's list leaves
    // it with items of its own, so an unchanged list is told by its items' address.
    QStringList fItems;
    qsizetype fSuchen = 0;
    // Each item's key with its position, sorted: the positions of one key ascend.
    std::vector<std::pair<size_t, qsizetype>> fSchluessel;
};
