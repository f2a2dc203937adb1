/*
 * Keeps the form's controls and carries out the user's actions on them. fFelder holds the controls
 * in creation order and fIndex maps each name to its position. fHandler holds at most one change
 * handler per name. Every user action first passes Fokussieren, which refuses hidden or disabled
 * controls and rewrites a number edit that loses the focus. Text changes run through TextSetzen,
 * which applies upper case, lets a self-colouring number edit re-mark itself and raises the
 * handler through Ausloesen.
 */
#include "entry/eingabeformular.h"

#include "base/exceptions.h"
#include "base/numbertext.h"
#include "base/stringhelpers.h"

const TEingabeFeld &TEingabeFormular::Feld(const QString &aName) const
{
    const auto it = fIndex.constFind(aName);
    // An unknown name raises an error instead of yielding a field.
    if (it == fIndex.constEnd())
        RaiseError(QStringLiteral("TEingabeFormular.Feld"), QStringLiteral("Unbekanntes Feld: ") + aName);
    return fFelder[*it];
}

TEingabeFeld &TEingabeFormular::FeldRef(const QString &aName)
{
    // Reuses Feld's lookup and error. The field in fFelder is not const, so writing through the
    // cast reference is allowed.
    return const_cast<TEingabeFeld &>(Feld(aName));
}

QStringList TEingabeFormular::FeldNamen() const
{
    QStringList namen;
    namen.reserve(fFelder.size());
    for (const TEingabeFeld &feld : fFelder)
        namen.append(feld.Name);
    return namen;
}

bool TEingabeFormular::Sichtbar(const QString &aName) const
{
    const TEingabeFeld &feld = Feld(aName);
    // Climbs the panel chain: a control is visible only if it and every panel above it are; an
    // unknown panel name raises through Feld.
    return feld.Visible && (feld.Tafel.isEmpty() || Sichtbar(feld.Tafel));
}

TEingabeFeld &TEingabeFormular::Neu(const QString &aName, TFeldArt aArt, const QString &aTafel)
{
    // The index is the position before the append. Reusing a name points the index at the new
    // field: the old one stays in FeldNamen but can no longer be found by name. The returned
    // reference may not outlive a later Neu that grows the list.
    fIndex.insert(aName, fFelder.size());
    TEingabeFeld &feld = fFelder.emplace_back();
    feld.Name = aName;
    feld.Art = aArt;
    feld.Tafel = aTafel;
    return feld;
}

void TEingabeFormular::OnChange(const QString &aName, THandler aHandler)
{
    // Called only so that an unknown name raises before the handler is stored; a second handler
    // for a name replaces the first.
    Feld(aName);
    fHandler.insert(aName, std::move(aHandler));
}

bool TEingabeFormular::Erreichbar(const QString &aName) const
{
    // The empty name counts as reachable so that Verlassen can always clear the focus.
    return aName.isEmpty() || (Sichtbar(aName) && Enabled(aName));
}

bool TEingabeFormular::Fokussieren(const QString &aName)
{
    if (!Erreichbar(aName))
        return false;
    if (aName == fFokus)
        return true;
    const QString alt = fFokus;
    // The focus moves before the old edit is rewritten, so a handler raised by that rewrite
    // already sees the new focus.
    fFokus = aName;
    if (!alt.isEmpty()) {
        TEingabeFeld &verlassen = FeldRef(alt);
        if (verlassen.IstZahl())
            TextSetzen(verlassen, verlassen.Formatiert(verlassen.Value()), true);
    }
    return true;
}

bool TEingabeFormular::Eingeben(const QString &aName, const QString &aText)
{
    if (!Fokussieren(aName))
        return false;
    TEingabeFeld &feld = FeldRef(aName);
    // A drop-down's text is set directly, without upper case and without the equality test, so its
    // handler fires even when the text is unchanged.
    if (feld.Art == TFeldArt::Auswahl) {
        feld.Text = aText;
        Ausloesen(aName);
    } else {
        TextSetzen(feld, aText, true);
    }
    return true;
}

bool TEingabeFormular::Getippt(const TEingabeFeld &aFeld, QString &aText, int &aSelStart, int &aSelLength,
                               QStringView aZeichen)
{
    // Counts the length after the selection is replaced: with MaxLength 5 and all of "12345"
    // selected, typing one character gives 5 - 5 + 1 = 1 and is accepted.
    if (aFeld.MaxLength > 0 && aText.size() - aSelLength + aZeichen.size() > aFeld.MaxLength)
        return false;
    // A number edit takes only single UTF-16 units, each judged by NumberCharAccepted against the
    // text, selection and decimals.
    if (aFeld.IstZahl()
        && (aZeichen.size() != 1 || !NumberCharAccepted({aText, aSelStart, aSelLength}, aZeichen[0], aFeld.Decimals)))
        return false;
    const QString zeichen = !aFeld.UpperCase       ? aZeichen.toString()
                            : aZeichen.size() == 1 ? QString(aZeichen[0].toUpper())
                                                   : aZeichen.toString().toUpper();
    aText.replace(aSelStart, aSelLength, zeichen);
    aSelStart += int(zeichen.size());
    aSelLength = 0;
    return true;
}

bool TEingabeFormular::Tippen(const QString &aName, const QString &aText)
{
    if (!Fokussieren(aName))
        return false;
    // Nothing to type deletes the selection, as the delete key does.
    if (Feld(aName).Art == TFeldArt::Memo || aText.isEmpty())
        return Eingeben(aName, aText);
    // Typing starts with the whole text selected, so the first accepted character replaces it.
    int selStart = 0;
    int selLength = int(Text(aName).size());
    for (qsizetype i = 0; i < aText.size();) {
        // A character beyond the BMP is one key, not two halves.
        const qsizetype laenge = CodePointAt(aText, i).second;
        // The text is read anew for each character because the handler raised by Eingeben may have
        // changed it, so the selection is clamped to the new length.
        QString text = Text(aName);
        selStart = std::min(selStart, int(text.size()));
        selLength = std::min(selLength, int(text.size()) - selStart);
        // A refused character is skipped and the following ones are still typed; the method
        // reports true even if every character was refused.
        if (Getippt(Feld(aName), text, selStart, selLength, QStringView(aText).sliced(i, laenge)))
            Eingeben(aName, text);
        i += laenge;
    }
    return true;
}

bool TEingabeFormular::Auswaehlen(const QString &aName, const QString &aItem)
{
    if (!Fokussieren(aName))
        return false;
    TEingabeFeld &feld = FeldRef(aName);
    const qsizetype index = feld.ItemIndex(aItem);
    // Read without writing access: the list stays shared with its copies, not copied anew.
    feld.Text = index >= 0 ? feld.Items.at(index) : aItem;
    Ausloesen(aName);
    return true;
}

bool TEingabeFormular::Klicken(const QString &aName)
{
    if (!Fokussieren(aName))
        return false;
    // A check box raises its handler through SetChecked, and only when the state changes; any
    // other control raises it directly.
    if (Feld(aName).Art == TFeldArt::Haken)
        SetChecked(aName, !Checked(aName));
    else
        Ausloesen(aName);
    return true;
}

void TEingabeFormular::SetText(const QString &aName, const QString &aText)
{
    TEingabeFeld &feld = FeldRef(aName);
    // Only drop-downs change silently from code; every other kind raises its handler when the text
    // changes.
    TextSetzen(feld, aText, feld.Art != TFeldArt::Auswahl);
}

void TEingabeFormular::SetValue(const QString &aName, double aValue)
{
    TEingabeFeld &feld = FeldRef(aName);
    TextSetzen(feld, feld.Formatiert(aValue), true);
}

void TEingabeFormular::SetChecked(const QString &aName, bool aValue)
{
    TEingabeFeld &feld = FeldRef(aName);
    if (feld.Checked == aValue)
        return;
    feld.Checked = aValue;
    Ausloesen(aName);
}

void TEingabeFormular::ClearBox(const QString &aName)
{
    TEingabeFeld &feld = FeldRef(aName);
    // Raises no handler.
    feld.Items.clear();
    feld.Text.clear();
}

void TEingabeFormular::Select(const QString &aName, const QString &aText, bool aHinzufuegen)
{
    TEingabeFeld &feld = FeldRef(aName);
    qsizetype index = feld.ItemIndex(aText);
    if (index < 0 && aHinzufuegen)
        index = feld.AddItem(aText);
    // An unknown text without aHinzufuegen empties the text; no handler is raised either way.
    feld.Text = index >= 0 ? feld.Items.at(index) : QString();
}

void TEingabeFormular::SetMaxvalue(const QString &aName, double aValue)
{
    TEingabeFeld &feld = FeldRef(aName);
    feld.Maxvalue = aValue;
    // A self-colouring edit re-marks itself at once against the new upper bound.
    Selbstpruefen(feld);
}

void TEingabeFormular::SetMarkiert(const QString &aName, bool aValue, const QString &aGrund)
{
    TEingabeFeld &feld = FeldRef(aName);
    feld.Markiert = aValue;
    feld.Grund = aValue ? aGrund : QString();
}

void TEingabeFormular::Selbstpruefen(TEingabeFeld &aFeld)
{
    if (!aFeld.EigeneFehlerfarbe)
        return;
    // Overwrites any mark and reason set through SetMarkiert.
    aFeld.Grund = aFeld.Bereichsgrund();
    aFeld.Markiert = !aFeld.Grund.isEmpty();
}

QString TEingabeFormular::Begruendung() const
{
    // The focused control's reason wins; otherwise the first marked, visible control in creation
    // order gives it.
    if (!fFokus.isEmpty() && Markiert(fFokus) && Sichtbar(fFokus))
        return Feld(fFokus).Grund;
    for (const TEingabeFeld &feld : fFelder)
        if (feld.Markiert && Sichtbar(feld.Name))
            return feld.Grund;
    return fOffenerGrund;
}

void TEingabeFormular::TextSetzen(TEingabeFeld &aFeld, const QString &aText, bool aAusloesen)
{
    const QString text = aFeld.UpperCase ? aText.toUpper() : aText;
    // The comparison uses the upper-cased text, so setting "abc" on an upper-case field showing
    // "ABC" raises nothing.
    if (aFeld.Text == text)
        return;
    aFeld.Text = text;
    if (aFeld.IstZahl())
        Selbstpruefen(aFeld);
    if (aAusloesen)
        Ausloesen(aFeld.Name);
}

void TEingabeFormular::Ausloesen(const QString &aName)
{
    // A control without a handler raises nothing.
    const auto it = fHandler.constFind(aName);
    if (it != fHandler.constEnd())
        (*it)();
}
