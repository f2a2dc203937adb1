/*
 * Reads, checks, formats and lists the values of one form control. Value parses the text and
 * Annehmbar tests that number against the range and the quarter-step flag. Bereichsgrund turns a
 * failed test into the reason shown to the user, handing in-range failures to Schrittgrund. Both
 * write their numbers through Grundtext and Grundzahl. Item lookups go through the fEintraege
 * index over Items, and AddItem and AddItems keep a sorted box in collated order.
 */
#include "entry/eingabefeld.h"

#include "base/numbertext.h"
#include "base/valuetext.h"
#include "catalogue/gpl6text.h"

#include <algorithm>
#include <cmath>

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
    // A value that is inside the range and still not acceptable can only have failed the step
    // rule, so it is reported as a fault of 0.25 steps.
    if (wert >= Minvalue && wert <= Maxvalue)
        return Schrittgrund(0.25);
    if (Beschriftung.isEmpty())
        return QStringLiteral("Bitte einen Wert von %1 bis %2 eingeben").arg(Grundtext(Minvalue), Grundtext(Maxvalue));
    return QStringLiteral("%1 %2 liegt außerhalb von %3 bis %4")
        .arg(Beschriftung, Grundtext(wert), Grundtext(Minvalue), Grundtext(Maxvalue));
}

QString TEingabeFeld::Schrittgrund(double aSchritt) const
{
    // Eighths need their third digit.
    const QString schritt = FormatFixed(aSchritt, IsZeroValue(std::fmod(aSchritt * 100, 1)) ? 2 : 3);
    if (Beschriftung.isEmpty())
        return QStringLiteral("Bitte nur Werte in Schritten von %1").arg(schritt);
    return QStringLiteral("%1 %2: bitte nur Werte in Schritten von %3").arg(Beschriftung, Grundtext(Value()), schritt);
}

QString TEingabeFeld::Grundtext(double aValue) const
{
    return Grundzahl(aValue, Decimals, PlusZeigen);
}

QString TEingabeFeld::Formatiert(double aValue) const
{
    // A dioptre control whose range starts at 0 or above never writes a negative value; -0.25 is
    // written as 0 with the edit's decimals.
    if (Art == TFeldArt::Dioptrie && Minvalue >= 0 && aValue < 0)
        aValue = 0;
    return FormatFixed(aValue, Decimals, PlusZeigen);
}

qsizetype TEingabeFeld::ItemIndex(const QString &aText) const
{
    return fEintraege.IndexOf(Items, aText);
}

std::optional<QString> TEingabeFeld::Eintrag() const
{
    const QString text = Text.trimmed();
    // A blank text yields an empty string rather than nullopt, so "nothing chosen" stays distinct
    // from "text names no item".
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
    const auto it = std::upper_bound(Items.begin(), Items.end(), aText,
                                     [](const QString &a, const QString &b) { return CompareTextCollated(a, b) < 0; });
    const qsizetype index = it - Items.begin();
    Items.insert(index, aText);
    return index;
}

void TEingabeFeld::AddItems(const QStringList &aTexte)
{
    // Each one after its equals, as adding them one by one would place them.
    Items.append(aTexte);
    if (Sorted)
        SortTextsCollated(Items);
}

QString Grundzahl(double aValue, int aDecimals, bool aPlus)
{
    QString text = FormatFixed(aValue, aDecimals, aPlus);
    // Only a leading hyphen is replaced, by U+2212, so "-1.50" becomes "−1.50".
    if (text.startsWith(u'-'))
        text[0] = QChar(0x2212);
    return text;
}
