#pragma once
// The controls of a form without the window: their state by name, the focus, and the
// user's actions (focus, typing, choosing, clicking) with the change events they
// raise. Changes from code raise the events a control raises for them: edits,
// number edits, memos and check boxes do, drop-downs do not.

#include "entry/eingabefeld.h"

#include <QHash>
#include <QList>
#include <functional>

class TEingabeFormular
{
public:
    using THandler = std::function<void()>;

    virtual ~TEingabeFormular() = default;

    // Raises EnxException for a name the form does not have.
    const TEingabeFeld &Feld(const QString &aName) const;
    bool HatFeld(const QString &aName) const { return fIndex.contains(aName); }
    // Every control in the order the form lists them.
    QStringList FeldNamen() const;

    QString Text(const QString &aName) const { return Feld(aName).Text; }
    double Value(const QString &aName) const { return Feld(aName).Value(); }
    bool Checked(const QString &aName) const { return Feld(aName).Checked; }
    bool Markiert(const QString &aName) const { return Feld(aName).Markiert; }
    bool Enabled(const QString &aName) const { return Feld(aName).Enabled; }
    // Visible on a panel that is shown.
    bool Sichtbar(const QString &aName) const;

    // The reason the form shows: the focused control's when it is marked, else that of
    // the first marked control the user can see, else what still keeps the form from
    // being confirmed.
    QString Begruendung() const;

    QString Fokus() const { return fFokus; }
    bool Focused(const QString &aName) const { return fFokus == aName; }

    // The user's actions. Each returns false, and does nothing, when the control is
    // hidden or disabled, as a person cannot reach it then.
    // Moves the focus; a number edit that loses it writes its value anew.
    bool Fokussieren(const QString &aName);
    // The focus leaves the form's controls.
    void Verlassen() { Fokussieren(QString()); }
    // The user changed the text to aText (the window's control has applied its
    // typing rules); raises the change, for a drop-down too.
    bool Eingeben(const QString &aName, const QString &aText);
    // Focuses the control, selects its whole text and types aText character by
    // character through the control's typing rules; an empty aText deletes the
    // selected text. A memo's text is replaced.
    bool Tippen(const QString &aName, const QString &aText);
    // Chooses the item of a drop-down; an item is found in any letter case.
    bool Auswaehlen(const QString &aName, const QString &aItem);
    // Toggles a check box or presses a button.
    bool Klicken(const QString &aName);

protected:
    TEingabeFeld &Neu(const QString &aName, TFeldArt aArt, const QString &aTafel = QString());
    TEingabeFeld &FeldRef(const QString &aName);
    // The change (edits, drop-downs) or click (check boxes, buttons) handler of a
    // control the form has.
    void OnChange(const QString &aName, THandler aHandler);

    // Changes from code.
    void SetText(const QString &aName, const QString &aText);
    void SetValue(const QString &aName, double aValue);
    void SetChecked(const QString &aName, bool aValue);
    // A drop-down's items and text are emptied.
    void ClearBox(const QString &aName);
    // The item equal to aText in any letter case becomes the text; without one,
    // aText is added first when aHinzufuegen, else the text is emptied.
    void Select(const QString &aName, const QString &aText, bool aHinzufuegen);
    void SetVisible(const QString &aName, bool aValue) { FeldRef(aName).Visible = aValue; }
    void SetEnabled(const QString &aName, bool aValue) { FeldRef(aName).Enabled = aValue; }
    // Marks the control with aGrund as its reason, or clears both.
    void SetMarkiert(const QString &aName, bool aValue, const QString &aGrund = QString());
    void SetMaxvalue(const QString &aName, double aValue);
    // What keeps the form from being confirmed though no control is marked.
    void SetOffenerGrund(const QString &aGrund) { fOffenerGrund = aGrund; }

private:
    // Sets the text; raises the change when it differs and aAusloesen.
    void TextSetzen(TEingabeFeld &aFeld, const QString &aText, bool aAusloesen);
    void Ausloesen(const QString &aName);
    // The text after typing aZeichen (one character, two units beyond the BMP) over the
    // selection, or none when the rules refuse it.
    static bool Getippt(const TEingabeFeld &aFeld, QString &aText, int &aSelStart, int &aSelLength,
                        QStringView aZeichen);
    bool Erreichbar(const QString &aName) const;
    // A number edit that colours itself marks its own value.
    void Selbstpruefen(TEingabeFeld &aFeld);

    QList<TEingabeFeld> fFelder;
    QHash<QString, qsizetype> fIndex;
    QHash<QString, THandler> fHandler;
    QString fFokus;
    QString fOffenerGrund;
};
