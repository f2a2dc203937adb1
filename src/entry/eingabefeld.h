#pragma once
// The state of one control of the order entry form: what it shows, its list, whether
// it is shown, enabled and marked, and for number edits their range and format.

#include "entry/eintragsindex.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class TFeldArt {
    Edit,     // one-line text
    Zahl,     // number edit
    Dioptrie, // dioptre control: a number edit with the popup
    Auswahl,  // editable drop-down
    Haken,    // check box
    Knopf,    // button
    Memo,     // several lines
    Beschriftung,
    Tafel, // panel holding other controls
};

struct TEingabeFeld
{
    QString Name;
    TFeldArt Art = TFeldArt::Edit;
    QString Text;
    QStringList Items;
    bool Sorted = false;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
    // Shows the error colour.
    bool Markiert = false;
    // Why the control is marked, in the user's words; empty when it is not.
    QString Grund;
    // Typing stops at this length (0: no limit); text set from code is not cut.
    int MaxLength = 0;
    bool UpperCase = false;
    // The panel the control lies on; a hidden panel hides it.
    QString Tafel;

    // Number edits.
    double Minvalue = 0;
    double Maxvalue = 0;
    int Decimals = 0;
    bool PlusZeigen = false;
    bool Virtelschritte = false;
    // The edit turns to the error colour by itself while its value is not acceptable.
    bool EigeneFehlerfarbe = false;
    // The caption its reasons name a number edit by; without one they do not name it.
    QString Beschriftung;

    bool IstZahl() const { return Art == TFeldArt::Zahl || Art == TFeldArt::Dioptrie; }
    bool IstTextfeld() const { return Art == TFeldArt::Edit || IstZahl() || Art == TFeldArt::Memo; }
    // The number the text shows; unreadable text is 0.
    double Value() const;
    // Within the range and, with quarter steps, a multiple of 0.25.
    bool Annehmbar() const;
    // Why the value is not acceptable; empty when it is.
    QString Bereichsgrund() const;
    // Why the value is not acceptable where values go in steps of aSchritt.
    QString Schrittgrund(double aSchritt) const;
    // aValue as a reason writes it: with the edit's decimals and plus sign.
    QString Grundtext(double aValue) const;
    // aValue as the number edit writes it; a dioptre control for positive values only
    // shows a negative value as 0.
    QString Formatiert(double aValue) const;
    // The items position of aText in any letter case; -1 when none.
    qsizetype ItemIndex(const QString &aText) const;
    // The item a drop-down's text names, in the item's spelling: the text without
    // blanks and line breaks at its ends, in any letter case. Empty for a blank text;
    // none when the text names no item.
    std::optional<QString> Eintrag() const;
    // Adds aText in sorted place for a sorted box, else at the end; returns the position.
    qsizetype AddItem(const QString &aText);
    // As AddItem for each text in turn, sorting once.
    void AddItems(const QStringList &aTexte);

private:
    mutable TEintragsIndex fEintraege;
};

// A number as the reasons write it: aDecimals digits, "+" before a positive value with
// aPlus, a true minus sign before a negative one.
QString Grundzahl(double aValue, int aDecimals, bool aPlus = false);
