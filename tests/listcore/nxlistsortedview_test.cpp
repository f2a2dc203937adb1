/*
 * These tests cover how list rows are sorted, at three levels. NxListSortKey turns a cell's text,
 * type and background colour into a sort text. TnxCollation writes byte keys that must order as
 * QCollator does when it ignores case. TnxListSortedView's Rebuild asks a callback for each row's
 * cell and builds a permutation that Count, DataRow and Position read back. The helpers build a
 * view from a vector of TCell, or compute the expected order on their own by collating whole sort
 * texts. Filter must pick a subset's order out of a larger view that is already sorted.
 */
#include "listcore/nxcollation.h"
#include "listcore/nxlistsortedview.h"
#include "listcore/nxlistsortkey.h"

#include <QCollator>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Writes the collation key of aText from offset 0 and returns it as a std::string, so that two
// keys can be compared bytewise with std::string::compare.
std::string Key(const TnxCollation &aCollation, QStringView aText)
{
    std::vector<unsigned char> bytes;
    // Only the bytes before the offset WriteKey returns make up the key, so the string is cut at
    // end rather than taking the whole vector.
    const size_t end = aCollation.WriteKey(aText, bytes, 0);
    return std::string(bytes.begin(), bytes.begin() + qsizetype(end));
}

// One sort cell per data row as the owner answers it.
struct TCell
{
    QString text;
    // With these defaults a case written as {"x"} is a white string cell, which keeps the case
    // tables short.
    TnxListDataType type = cdtString;
    quint32 colour = TnxListSortedView::kWhite;
};

// Sorts the cells in a view with the default locale and returns the data rows in view order. When
// aCalls is given, it counts how often the view asked for a cell.
std::vector<int> Order(const std::vector<TCell> &aCells, int aSortIndex = 1, int *aCalls = nullptr)
{
    TnxListSortedView view;
    view.Rebuild(int(aCells.size()), aSortIndex,
                 [&](int aRow, QString &aText, TnxListDataType &aType, quint32 &aColour) {
                     // These checks require the view to preset the out parameters to cdtString and
                     // kWhite before each call, so a callback that sets only the text still gets a
                     // white string cell.
                     EXPECT_EQ(aType, cdtString);
                     EXPECT_EQ(aColour, TnxListSortedView::kWhite);
                     aText = aCells[size_t(aRow)].text;
                     aType = aCells[size_t(aRow)].type;
                     aColour = aCells[size_t(aRow)].colour;
                     if (aCalls)
                         ++*aCalls;
                 });
    std::vector<int> rows;
    for (int i = 0; i < view.Count(); ++i) {
        rows.push_back(view.DataRow(i));
        // Position must invert DataRow: the data row shown at position i maps back to i.
        EXPECT_EQ(view.Position(view.DataRow(i)), i);
    }
    return rows;
}

// The order of the rows by their whole sort texts under the locale's case-insensitive
// comparison, a later row before an earlier one with an equal text.
std::vector<int> CollatedOrder(const std::vector<TCell> &aCells, const QLocale &aLocale)
{
    QCollator collator(aLocale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QString> keys;
    for (const TCell &cell : aCells) {
        keys.emplace_back();
        NxListSortKey(keys.back(), cell.text, cell.type, cell.colour);
    }
    // Starting from the rows listed last to first, stable_sort keeps that order among equal keys,
    // so later rows come first among equals. For texts x, y, x, x this gives 3, 2, 0, 1.
    std::vector<int> expected;
    for (int row = int(keys.size()) - 1; row >= 0; --row)
        expected.push_back(row);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return collator.compare(keys[size_t(a)], keys[size_t(b)]) < 0; });
    return expected;
}

// The order a view of the locale gives the rows, sorted by their cells.
std::vector<int> SortedOrder(const std::vector<TCell> &aCells, const QLocale &aLocale)
{
    // The view gets the same locale as the QCollator in CollatedOrder, so the two orders can be
    // compared row for row.
    TnxListSortedView view(aLocale);
    view.Rebuild(int(aCells.size()), 1, [&](int aRow, QString &aText, TnxListDataType &aType, quint32 &aColour) {
        aText = aCells[size_t(aRow)].text;
        aType = aCells[size_t(aRow)].type;
        aColour = aCells[size_t(aRow)].colour;
    });
    std::vector<int> order;
    for (int i = 0; i < view.Count(); ++i)
        order.push_back(view.DataRow(i));
    return order;
}

} // namespace

TEST(NxListSortKey, NumbersAsTwentyDigitsThenTextAndColour)
{
    struct Case
    {
        const char *cell;
        TnxListDataType type;
        quint32 colour;
        const char *key;
    };
    // A number's integer part is padded to twenty digits, and a minus sign takes the place of the
    // first digit. The fraction digits follow, then a space and the colour in decimal. So "-3,25"
    // gives "-0000000000000000003" + "25 255". A text that does not parse, such as "1e5", gives
    // zero, an integer part longer than twenty digits is kept whole, and other types keep their
    // text.
    const Case cases[] = {
        {"10,5", cdtFloat, 0xFFFFFF,
         "00000000000000000010"
         "5 16777215"},
        {"9.75", cdtFloat, 0xFFFFFF,
         "00000000000000000009"
         "75 16777215"},
        {"-3,25", cdtFloat, 255,
         "-0000000000000000003"
         "25 255"},
        {"-0,50", cdtFloat, 0,
         "-0000000000000000000"
         "50 0"},
        {"-0", cdtInteger, 0, "00000000000000000000 0"},
        {" 42 ", cdtInteger, 0, "00000000000000000042 0"},
        {"0042,", cdtInteger, 0, "00000000000000000042 0"},
        {",5", cdtFloat, 0,
         "00000000000000000000"
         "5 0"},
        {"1e5", cdtFloat, 0, "00000000000000000000 0"},
        {"zwölf", cdtInteger, 0, "00000000000000000000 0"},
        {"123456789012345678901234", cdtInteger, 0, "123456789012345678901234 0"},
        {"Müller", cdtString, 0xFFFFFF, "Müller 16777215"},
        {"20240315", cdtDate, 7, "20240315 7"},
        {"", cdtString, 1, " 1"},
    };
    QString key;
    for (const Case &c : cases) {
        // The same key is reused for every case, so NxListSortKey must replace its content rather
        // than append to it.
        NxListSortKey(key, QString::fromUtf8(c.cell), c.type, c.colour);
        EXPECT_EQ(key, QString::fromUtf8(c.key)) << c.cell;
    }
}

TEST(NxListSortedView, OrdersByTheSortKeyAscending)
{
    struct Case
    {
        const char *name;
        std::vector<TCell> cells;
        std::vector<int> order;
    };
    // Floats: 9,75 and 9,8 share the integer part "…09", and the fraction "75" sorts before "8",
    // so the order is 1, 2, 0. For the long keys, the shortest text (row 5) comes first, then
    // "Super" (row 1), then "…unf" (row 4), then the white "…ung" rows with the later one first
    // (2, 0). Row 3 comes last because its colour key " 7" sorts after " 16777215". Colours 200
    // and 300 compare as text, "2" before "3".
    const Case cases[] = {
        {"float", {{"10,5", cdtFloat}, {"9,75", cdtFloat}, {"9,8", cdtFloat}}, {1, 2, 0}},
        {"as text the float sorts by its digits", {{"10,5"}, {"9,75"}}, {0, 1}},
        {"integer", {{"100", cdtInteger}, {"-2", cdtInteger}, {"7", cdtInteger}}, {1, 2, 0}},
        {"letter case is ignored", {{"b"}, {"A"}, {"a"}, {"B"}}, {2, 1, 3, 0}},
        {"equal keys: the later row first", {{"x"}, {"y"}, {"x"}, {"x"}}, {3, 2, 0, 1}},
        {"long keys equal far in",
         {{"Gleitsicht Komfort 1.6 Superentspiegelung"},
          {"Gleitsicht Komfort 1.6 Super"},
          {"Gleitsicht Komfort 1.6 Superentspiegelung"},
          {"Gleitsicht Komfort 1.6 Superentspiegelung", cdtString, 7},
          {"Gleitsicht Komfort 1.6 Superentspiegelunf"},
          {"Gleitsicht Komfort 1.6"}},
         {5, 1, 4, 2, 0, 3}},
        // Two keys equal far in, in either order of the rows (the view starts from the last row).
        {"two keys equal far in", {{"Müller-Lüdenscheidt, Bernd"}, {"Müller-Lüdenscheidt, Anna"}}, {1, 0}},
        {"two keys equal far in, the other way",
         {{"Müller-Lüdenscheidt, Anna"}, {"Müller-Lüdenscheidt, Bernd"}},
         {0, 1}},
        {"background colour in the key", {{"x", cdtString, 300}, {"x", cdtString, 200}}, {1, 0}},
        {"dates as their stamp", {{"20240315", cdtDate}, {"20231231", cdtDate}}, {1, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Order(c.cells), c.order) << c.name;
}

TEST(NxListSortedView, AsksOnceForEachRowAndKeepsTheNaturalOrderUnsorted)
{
    std::vector<TCell> cells;
    for (int i = 0; i < 50; ++i)
        cells.push_back({QString::number(50 - i), cdtInteger});
    int calls = 0;
    const std::vector<int> sorted = Order(cells, 1, &calls);
    // The view asks exactly once for each row, with no repeats during sorting.
    EXPECT_EQ(calls, 50);
    EXPECT_EQ(sorted.front(), 49);
    EXPECT_EQ(sorted.back(), 0);
    calls = 0;
    // Sort index 0 keeps the natural order and never calls the callback.
    const std::vector<int> natural = Order(cells, 0, &calls);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(natural.front(), 0);
    EXPECT_EQ(natural.back(), 49);
    // An empty view answers -1 both for a position it does not have and for row -1.
    TnxListSortedView view;
    EXPECT_EQ(view.DataRow(0), -1);
    EXPECT_EQ(view.Position(-1), -1);
}

// The keys must order texts exactly as the locale's case-insensitive comparison does.
TEST(NxCollation, KeysOrderAsTheLocaleCompares)
{
    // The words come in pairs that differ only in letter case, accents, ß against ss, ligatures,
    // hyphens and dashes, spaces, digits or currency signs, along with an empty text.
    const QStringList words = {
        QStringLiteral("Müller"),  QStringLiteral("Mutter"),  QStringLiteral("muller"),   QStringLiteral("MÜLLER"),
        QStringLiteral("Straße"),  QStringLiteral("Strasse"), QStringLiteral("Strassen"), QStringLiteral("Strast"),
        QStringLiteral("Ärger"),   QStringLiteral("Arg"),     QStringLiteral("Zebra"),    QStringLiteral("zebra"),
        QStringLiteral("Œuvre"),   QStringLiteral("Oeuvre"),  QStringLiteral("ab-c"),     QStringLiteral("abc"),
        QStringLiteral("a b"),     QStringLiteral("ab"),      QStringLiteral("10"),       QStringLiteral("9"),
        QStringLiteral("€ 5"),     QStringLiteral("$ 5"),     QStringLiteral("Ølberg"),   QStringLiteral("olberg"),
        QStringLiteral("Éclair"),  QStringLiteral("eclair"),  QStringLiteral("Eclairs"),  QStringLiteral(""),
        QStringLiteral("–Strich"), QStringLiteral("-Strich"), QStringLiteral("Ĳssel"),    QStringLiteral("Ijssel"),
    };
    // The keys are checked in the German locale and in the C locale.
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const TnxCollation collation(locale);
        for (const QString &a : words) {
            for (const QString &b : words) {
                const std::string ka = Key(collation, a);
                const std::string kb = Key(collation, b);
                const int expected = collator.compare(a, b);
                const int got = ka.compare(kb);
                // Only the signs are compared, because std::string::compare and QCollator::compare
                // need not return values of the same size.
                EXPECT_EQ((got > 0) - (got < 0), (expected > 0) - (expected < 0))
                    << locale.name().toStdString() << ": " << a.toStdString() << " / " << b.toStdString();
            }
        }
        // Other scripts come after the letters of the table, by their code.
        EXPECT_LT(Key(collation, u"Zzz"), Key(collation, u"Ωmega"));
        EXPECT_LT(Key(collation, u"Ωmega"), Key(collation, u"яблоко"));
    }
}

// Whatever shortcuts the view takes, its order must be that of comparing the whole sort
// texts as the locale does, later rows first among equal ones: here on many repeated
// cells, long shared beginnings, umlauts, ß, case, digits, signs and colours, and on a
// column whose first rows all differ before texts and their letter case repeat.
TEST(NxListSortedView, OrdersAsTheWholeSortTextsCompare)
{
    const QLocale locale(QLocale::German, QLocale::Germany);
    const char *texts[] = {"Müller",
                           "Muller",
                           "MÜLLER",
                           "Straße",
                           "Strasse",
                           "STRASSE 2",
                           "Ärger",
                           "arg",
                           "10",
                           "9",
                           "a10",
                           "A9",
                           "",
                           "x",
                           "Gleitsicht Komfort 1.6 Superentspiegelung",
                           "Gleitsicht Komfort 1.6 Superentspiegelung plus",
                           "gleitsicht komfort 1.6 superentspiegelung",
                           "Gleitsicht Komfort 1.6 Superentspiegelüng"};
    const char *numbers[] = {"-1,25",
                             "-1,5",
                             "-0,25",
                             "0",
                             "0,00",
                             "12,5",
                             "12,50",
                             "-12,5",
                             "3",
                             "1e5",
                             "",
                             "-0",
                             "7,125",
                             "123456789012345678901234",
                             "99999999999999999999",
                             "+2,75"};
    // Two of the four colour slots are white, so equal texts meet both in the same colour and in
    // different ones.
    const quint32 colours[] = {TnxListSortedView::kWhite, TnxListSortedView::kWhite, 255, 0};
    struct Column
    {
        const char *name;
        std::vector<TCell> cells;
    };
    std::vector<Column> columns = {{"texts", {}},
                                   {"numbers", {}},
                                   {"dates", {}},
                                   {"numbers and texts", {}},
                                   {"dioptres in one colour", {}},
                                   {"different texts first", {}}};
    for (int i = 0; i < 2500; ++i) {
        // The colour changes every seven rows, while the text and number indices step by 7 and by
        // 5. Since 7 and 18, and 5 and 16, share no factor, the 2500 rows cycle through every text
        // and every number many times.
        const quint32 colour = colours[(i / 7) % std::size(colours)];
        const char *text = texts[(i * 7) % std::size(texts)];
        const char *number = numbers[(i * 5) % std::size(numbers)];
        columns[0].cells.push_back({QString::fromUtf8(text), cdtString, colour});
        // Every third row (i % 3 == 0) is an integer and the others are floats, so the same number
        // text gets keys of both types.
        columns[1].cells.push_back({QString::fromUtf8(number), i % 3 ? cdtFloat : cdtInteger, colour});
        columns[2].cells.push_back(
            {QStringLiteral("202%1%2").arg(i % 4).arg(i % 9 * 1111, 4, 10, QChar(u'0')), cdtDate, colour});
        columns[3].cells.push_back(i % 2 ? columns[0].cells.back() : columns[1].cells.back());
        // (i * 37 % 29 - 14) runs from -14 to 14, so the dioptres go from -3,50 to 3,50 in quarter
        // steps, always with two decimals and a comma.
        columns[4].cells.push_back({QString::number((i * 37 % 29 - 14) * 0.25, 'f', 2).replace(u'.', u','), cdtFloat,
                                    TnxListSortedView::kWhite});
        // Below row 2100 every customer number is new; after that, i * 13 % 2100 repeats earlier
        // numbers. Every third row is upper-cased, so repeats also differ in letter case.
        const QString kunde = QStringLiteral("Kunde %1").arg(i < 2100 ? i : i * 13 % 2100);
        columns[5].cells.push_back({i % 3 ? kunde : kunde.toUpper(), cdtString, TnxListSortedView::kWhite});
    }
    for (const Column &column : columns) {
        EXPECT_EQ(SortedOrder(column.cells, locale), CollatedOrder(column.cells, locale)) << column.name;
    }
}

// Texts that hardly repeat are no longer remembered after a few thousand rows; the rows
// after that, repeating earlier texts in other letter cases, still sort as their texts.
TEST(NxListSortedView, OrdersManyDifferentTextsAsTheirSortTextsCompare)
{
    const QLocale locale(QLocale::German, QLocale::Germany);
    std::vector<TCell> cells;
    for (int i = 0; i < 6000; ++i) {
        // The first 5000 texts are all different, and rows 5000 onward repeat earlier numbers
        // through i * 13 % 5000. Even rows are upper-cased, and every third row is typed as an
        // integer.
        const QString kunde = QStringLiteral("Kundin Müller %1").arg(i < 5000 ? i : i * 13 % 5000);
        cells.push_back({i % 2 ? kunde : kunde.toUpper(), i % 3 ? cdtString : cdtInteger, TnxListSortedView::kWhite});
    }
    EXPECT_EQ(SortedOrder(cells, locale), CollatedOrder(cells, locale));
}

// A list of some rows of a larger one (the hits of a search) is put in order by picking
// them from the larger list's order; that must be the order sorting them gives, ties and
// natural order included.
TEST(NxListSortedView, FilteringTheWholeOrdersAsSortingTheRows)
{
    const char *texts[] = {"Müller", "MÜLLER", "Straße", "Strasse", "", "x", "10", "9", "Gleitsicht Komfort 1.6"};
    std::vector<TCell> whole;
    // Every fifth row is typed as an integer and every eleventh row is coloured 255, so ties also
    // occur between rows whose keys differ only in type or colour.
    for (int i = 0; i < 300; ++i)
        whole.push_back({QString::fromUtf8(texts[(i * 7) % std::size(texts)]), i % 5 ? cdtString : cdtInteger,
                         i % 11 ? TnxListSortedView::kWhite : 255u});
    // The returned callback holds aCells by reference, so the vector must outlive the Rebuild that
    // uses it.
    const auto cellsOf = [](const std::vector<TCell> &aCells) {
        return [&aCells](int aRow, QString &aText, TnxListDataType &aType, quint32 &aColour) {
            aText = aCells[size_t(aRow)].text;
            aType = aCells[size_t(aRow)].type;
            aColour = aCells[size_t(aRow)].colour;
        };
    };
    const auto rows = [](const TnxListSortedView &aView) {
        std::vector<int> order;
        for (int i = 0; i < aView.Count(); ++i) {
            order.push_back(aView.DataRow(i));
            EXPECT_EQ(aView.Position(aView.DataRow(i)), i);
        }
        return order;
    };
    for (const int sortIndex : {0, 1}) {
        TnxListSortedView sortedWhole;
        sortedWhole.Rebuild(int(whole.size()), sortIndex, cellsOf(whole));
        // Every row, none, one, and subsets of every density.
        for (const int every : {1, 0, 299, 2, 3, 7, 50}) {
            std::vector<int> wholeRows;
            std::vector<TCell> cells;
            for (int row = 0; row < int(whole.size()); ++row) {
                // A row is kept when row % every is 0, so 1 keeps all 300 rows, 7 keeps rows 0, 7,
                // …, 294, 299 keeps only row 123, and 0 keeps none.
                if (every == 0 || (every == 299 ? row != 123 : row % every != 0))
                    continue;
                wholeRows.push_back(row);
                cells.push_back(whole[size_t(row)]);
            }
            TnxListSortedView sorted;
            sorted.Rebuild(int(cells.size()), sortIndex, cellsOf(cells));
            TnxListSortedView filtered;
            // Filter gets the whole's data rows of the subset in ascending order. Its positions
            // then index into cells and must match sorting those cells directly.
            ASSERT_TRUE(filtered.Filter(sortedWhole, wholeRows));
            EXPECT_EQ(rows(filtered), rows(sorted)) << "sort index " << sortIndex << ", every " << every;
        }
    }
    // Rows that are not the whole's, in ascending order, are refused.
    TnxListSortedView sortedWhole;
    sortedWhole.Rebuild(int(whole.size()), 1, cellsOf(whole));
    TnxListSortedView filtered;
    // Refused inputs are rows in descending order, a duplicated row, row 300 past the whole's last
    // row 299, and a negative row. Each must return false and leave the view empty.
    for (const std::vector<int> &wrong : {std::vector<int>{3, 2}, {4, 4}, {1, 300}, {-1}}) {
        EXPECT_FALSE(filtered.Filter(sortedWhole, wrong));
        EXPECT_EQ(filtered.Count(), 0);
    }
}
