#include "controls/nxlistcelltexts.h"

#include "controls/nxlistpainting.h"

namespace {

// Enough for many pages of cells; what a long list scrolled through leaves behind is dropped.
constexpr qsizetype kMost = 4096;

template<typename TKey, typename TValue>
void MakeRoom(QHash<TKey, TValue> &aHash)
{
    if (aHash.size() >= kMost)
        aHash.clear();
}

} // namespace

TnxListCellTexts::TnxListCellTexts() : fMetrics(fNormal), fBoldMetrics(fBold)
{
    Take(fNormal);
}

void TnxListCellTexts::SetFont(const QFont &aFont)
{
    if (aFont != fNormal)
        Take(aFont);
}

void TnxListCellTexts::Take(const QFont &aFont)
{
    fNormal = aFont;
    fBold = aFont;
    fBold.setBold(true);
    fMetrics = QFontMetrics(fNormal);
    fBoldMetrics = QFontMetrics(fBold);
    fShortened.clear();
    fWidths[0].clear();
    fWidths[1].clear();
}

const TnxListCellTexts::TShown &TnxListCellTexts::Shortened(const QString &aText, int aWidth)
{
    const std::pair<QString, int> key(aText, aWidth);
    if (const auto found = fShortened.constFind(key); found != fShortened.cend())
        return *found;
    MakeRoom(fShortened);
    TShown shown;
    shown.Text = ShortenedListText(fMetrics, aText, aWidth, &shown.Width);
    return *fShortened.insert(key, shown);
}

int TnxListCellTexts::Width(const QString &aText, bool aBold)
{
    QHash<QString, int> &widths = fWidths[aBold ? 1 : 0];
    if (const auto found = widths.constFind(aText); found != widths.cend())
        return *found;
    MakeRoom(widths);
    return *widths.insert(aText, (aBold ? fBoldMetrics : fMetrics).horizontalAdvance(aText));
}
