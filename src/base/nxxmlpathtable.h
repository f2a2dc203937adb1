#pragma once
// A table from element paths of the XML scanner to what a reader does with them,
// looked up element by element without regard to case.

#include "base/nxxmltext.h"
#include "base/shortbytes.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

// True when two element names are the same without regard to case.
bool XmlNamesEqual(QStringView a, QStringView b);
bool XmlNamesEqual(QLatin1StringView a, QStringView b);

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
            return Find(aName, aLast, [aName](const TNode &c) { return XmlNamesSame(c.fName, aName); });
        }
        // The same for a name of ASCII characters given as bytes.
        const TNode *Child(QLatin1StringView aName, const TNode *aLast = nullptr) const
        {
            const auto same = [aName](const TNode &c) {
                return c.fAsciiSize == aName.size() && SameShortBytes(c.fAscii.data(), aName.data(), aName.size());
            };
            // Mostly the one after aLast, asked without a search.
            const TNode *const next = aLast ? aLast + 1 : fChildren.data();
            if (next != fChildren.data() + fChildren.size() && same(*next))
                return next;
            return Find(aName, aLast, same);
        }
        // The child after aLast in the table's order (the first one without aLast); null after the last.
        const TNode *NextChild(const TNode *aLast) const
        {
            const TNode *const next = aLast ? aLast + 1 : fChildren.data();
            return next != fChildren.data() + fChildren.size() ? next : nullptr;
        }
        // The bytes "name>" of this element's start tag as the table spells it; empty unless
        // the name is of ASCII letters, digits, "_", "-" and "." and starts with a letter or "_".
        QLatin1StringView StartTag() const
        {
            return fStartTag ? QLatin1StringView(fAscii.data(), fAsciiSize + 1) : QLatin1StringView();
        }
        // What is stored for this element's path; null when nothing is.
        const T *Value() const { return fValue ? &*fValue : nullptr; }

    private:
        friend class TnxXMLPathTable;
        // The child named aName, aSame telling a name written alike.
        template<class Name, class Same>
        const TNode *Find(Name aName, const TNode *aLast, Same aSame) const
        {
            // Files spell the names as the table does, which a plain comparison finds; no two
            // children differ in case only, so the one it finds is the one sought.
            if (const TNode *child = Next(aLast, aSame))
                return child;
            // Most names differ in length, which needs no call.
            for (const TNode &child : fChildren)
                if (child.fName.size() == aName.size() && XmlNamesEqual(aName, child.fName))
                    return &child;
            return nullptr;
        }
        // The first child from the one after aLast on, round to it, for which aSame holds.
        template<class Same>
        const TNode *Next(const TNode *aLast, Same aSame) const
        {
            const TNode *const first = fChildren.data();
            const TNode *const end = first + fChildren.size();
            const TNode *const start = aLast ? aLast + 1 : first;
            for (const TNode *child = start; child != end; ++child)
                if (aSame(*child))
                    return child;
            for (const TNode *child = first; child != start; ++child)
                if (aSame(*child))
                    return child;
            return nullptr;
        }

        // The name's bytes when it is short and all ASCII (else the size is -1), kept in the
        // node for the comparison, and followed by ">" for StartTag.
        std::array<char, 33> fAscii{};
        qsizetype fAsciiSize = -1;
        bool fStartTag = false;
        QString fName;
        std::optional<T> fValue;
        std::vector<TNode> fChildren;
    };

    // aPath as the scanner reports it: "/" before every element's name.
    void Insert(QStringView aPath, T aValue) { Add(aPath)->fValue = std::move(aValue); }
    // A path whose element is of no interest, stored without a value: documents that hold it
    // find it as quickly as the others, rather than searching for it in vain.
    void InsertWithoutValue(QStringView aPath) { Add(aPath); }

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

    // The node of aPath, added with those above it where they are missing.
    TNode *Add(QStringView aPath)
    {
        TNode *node = &fRoot;
        for (const QStringView name : Names(aPath)) {
            TNode *child = const_cast<TNode *>(node->Child(name));
            if (!child) {
                node->fChildren.push_back({});
                child = &node->fChildren.back();
                child->fName = name.toString();
                if (name.size() < qsizetype(child->fAscii.size())
                    && std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                    std::transform(name.begin(), name.end(), child->fAscii.begin(),
                                   [](QChar c) { return char(c.unicode()); });
                    child->fAscii[size_t(name.size())] = '>';
                    child->fAsciiSize = name.size();
                    const char *const ascii = child->fAscii.data();
                    child->fStartTag = !name.isEmpty() && NxXmlPlain::Is(ascii[0], NxXmlPlain::kNameStart)
                                       && std::all_of(ascii, ascii + name.size(),
                                                      [](char c) { return NxXmlPlain::Is(c, NxXmlPlain::kNameChar); });
                }
            }
            node = child;
        }
        return node;
    }

    TNode fRoot;
};
