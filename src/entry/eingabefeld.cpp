#include "entry/eingabefeld.h"

#include "base/numbertext.h"
#include "base/valuetext.h"
#include "catalogue/gpl6text.h"

#include <algorithm>

double TEingabeFeld::Value() const
{
    return ParseDecimal(Text);
}

bool TEingabeFeld::Annehmbar() const
{
    return NumberAcceptable(Value(), Minvalue, Maxvalue, Virtelschritte);
}

QString TEingabeFeld::Bereichsgrund() const
{
    if (Annehmbar())
        return {};
    const double wert = Value();
    if (wert >= Minvalue && wert <= Maxvalue)
        return QStringLiteral("Bitte nur Werte in Schritten von 0.25");
    return QStringLiteral("Bitte einen Wert von %1 bis %2 eingeben")
        .arg(FormatFixed(Minvalue, Decimals, PlusZeigen), FormatFixed(Maxvalue, Decimals, PlusZeigen));
}

QString TEingabeFeld::Formatiert(double aValue) const
{
    if (Art == TFeldArt::Dioptrie && Minvalue >= 0 && aValue < 0)
        aValue = 0;
    return FormatFixed(aValue, Decimals, PlusZeigen);
}

qsizetype TEingabeFeld::ItemIndex(const QString &aText) const
{
    for (qsizetype i = 0; i < Items.size(); ++i)
        if (Items[i].compare(aText, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<QString> TEingabeFeld::Eintrag() const
{
    const QString text = Text.trimmed();
    if (text.isEmpty())
        return QString();
    const qsizetype index = ItemIndex(text);
    if (index < 0)
        return std::nullopt;
    return Items[index];
}

qsizetype TEingabeFeld::AddItem(const QString &aText)
{
    if (!Sorted) {
        Items.append(aText);
        return Items.size() - 1;
    }
    // A sorted box takes duplicates, each after its equals.
    const auto it = std::upper_bound(Items.begin(), Items.end(), aText, [](const QString &a, const QString &b) {
        return CompareTextCollated(a, b) < 0;
    });
    const qsizetype index = it - Items.begin();
    Items.insert(index, aText);
    return index;
}
