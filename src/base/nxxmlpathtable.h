#pragma once
// A table from element paths of the XML scanner to what a reader does with them,
// looked up element by element without regard to case.

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

// True when two element names are the same without regard to case.
bool XmlNamesEqual(QStringView a, QStringView b);

// True when two element names are written alike, character for character. Names are short
// and nearly always alike where this is asked: one comparison of their bytes.
inline bool XmlNamesSame(QStringView a, QStringView b)
{
    return a.size() == b.size()
           && (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0);
}

template<class T>
class TnxXMLPathTable
{
public:
    // One element of the stored paths: what is stored for its path, and the elements below it.
    class TNode
    {
    public:
        // The element below this one with that name; null when no stored path goes through it.
        // aLast, a child found before, starts the search after it: documents hold their
        // elements in the order of the table, so the one sought is mostly the next.
        const TNode *Child(QStringView aName, const TNode *aLast = nullptr) const
        {
            // Files spell the names as the table does, which a plain comparison finds; no two
            // children differ in case only, so the one it finds is the one sought.
            const TNode *const first = fChildren.data();
            const TNode *const end = first + fChildren.size();
            const TNode *const start = aLast ? aLast + 1 : first;
            for (const TNode *child = start; child != end; ++child)
                if (XmlNamesSame(child->fName, aName))
                    return child;
            for (const TNode *child = first; child != start; ++child)
                if (XmlNamesSame(child->fName, aName))
                    return child;
            // Most names differ in length, which needs no call.
            for (const TNode &child : fChildren)
                if (child.fName.size() == aName.size() && XmlNamesEqual(child.fName, aName))
                    return &child;
            return nullptr;
        }
        // What is stored for this element's path; null when nothing is.
        const T *Value() const { return fValue ? &*fValue : nullptr; }

    private:
        friend class TnxXMLPathTable;
        QString fName;
        std::optional<T> fValue;
        std::vector<TNode> fChildren;
    };

    // aPath as the scanner reports it: "/" before every element's name.
    void Insert(QStringView aPath, T aValue)
    {
        TNode *node = &fRoot;
        for (const QStringView name : Names(aPath)) {
            TNode *child = const_cast<TNode *>(node->Child(name));
            if (!child) {
                node->fChildren.push_back({});
                child = &node->fChildren.back();
                child->fName = name.toString();
            }
            node = child;
        }
        node->fValue = std::move(aValue);
    }

    // Above the outermost element: its children are the root elements of the paths.
    const TNode &Root() const { return fRoot; }

    // What is stored for the path; null when nothing is.
    const T *Find(QStringView aPath) const
    {
        const TNode *node = &fRoot;
        for (const QStringView name : Names(aPath))
            if (!(node = node->Child(name)))
                return nullptr;
        return node->Value();
    }

private:
    static auto Names(QStringView aPath) { return aPath.mid(1).tokenize(u'/'); }

    TNode fRoot;
};
