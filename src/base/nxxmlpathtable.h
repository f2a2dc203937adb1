#pragma once
// A table from element paths of the XML scanner to what a reader does with them,
// looked up without regard to case and without a lower-case copy of every path.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

// An element path compared without regard to case. The key looks at text held
// elsewhere: the table's own copy when stored, the scanner's path when looked up.
struct TnxXMLPathKey
{
    QStringView path;
    bool operator==(const TnxXMLPathKey &other) const;
};

size_t qHash(const TnxXMLPathKey &key, size_t seed = 0);

template<class T>
class TnxXMLPathTable
{
public:
    void Insert(const QString &aPath, T aValue)
    {
        fPaths.append(aPath);
        fByPath.insert(TnxXMLPathKey{fPaths.constLast()}, std::move(aValue));
    }

    // What is stored for the path; null when nothing is.
    const T *Find(QStringView aPath) const
    {
        const auto it = fByPath.constFind(TnxXMLPathKey{aPath});
        return it != fByPath.constEnd() ? &*it : nullptr;
    }

private:
    // The keys look into these strings' shared data, which a move of the list keeps in place.
    QList<QString> fPaths;
    QHash<TnxXMLPathKey, T> fByPath;
};
