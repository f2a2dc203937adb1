/*
 * A right-aligned number edit that keeps its value only as text. Value parses the text and
 * SetValue formats it with fDecimals and the plus flag. Every text change runs through
 * TextChanged, which reports out-of-range values, recolours the background and calls the change
 * handler. Typed, pasted and middle-button text all pass KeptChars, which applies
 * FilterNumberChars. Arrow keys and the wheel go through Step, which applies SteppedNumber within
 * the range. Setters of range, step mode and colours recolour at once.
 */
#include "controls/numedit.h"

#include "base/numbertext.h"
#include "base/rounding.h"
#include "base/valuetext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One usual wheel notch, in angleDelta units.
constexpr int WheelNotch = 120;

// Empty text and control characters such as Backspace's count as not printable, so those keys
// reach the base class unfiltered.
bool IsPrintable(const QString &aText)
{
    return !aText.isEmpty() && std::all_of(aText.cbegin(), aText.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace

// Both colours start as the palette's base colour, so an unacceptable value looks no different
// until SetFehlerfarbe is called.
TNumEdit::TNumEdit(QWidget *aParent)
    : TEdRight(aParent), FNormalfarbe(palette().color(QPalette::Base)), FFehlerfarbe(palette().color(QPalette::Base))
{
    // Dropped and composed text would pass the typing rules by.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Connected before SetValue(0), so the first text already sets the colour. With the range
    // still 0..0, that value is in range.
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::TextChanged);
    SetValue(0);
}

double TNumEdit::Value() const
{
    return ParseDecimal(text());
}

void TNumEdit::SetValue(double aValue)
{
    setText(FormatFixed(aValue, fDecimals, FplusZeigen));
}

int TNumEdit::intvalue() const
{
    return int(RoundHalfEven(Value()));
}

void TNumEdit::SetMaxvalue(double aValue)
{
    fmaxvalue = aValue;
    UpdateColor();
}

void TNumEdit::SetMinvalue(double aValue)
{
    fminvalue = aValue;
    UpdateColor();
}

void TNumEdit::SetMinMaxValue(double aMinvalue, double aMaxValue)
{
    fminvalue = aMinvalue;
    fmaxvalue = aMaxValue;
    UpdateColor();
}

// The colour is recomputed because quarter-step mode changes what NumberAcceptable allows.
void TNumEdit::SetVirtelschritte(bool aValue)
{
    FVirtelschritte = aValue;
    if (aValue)
        FAchtelschritte = false;
    UpdateColor();
}

void TNumEdit::SetAchtelschritte(bool aValue)
{
    FAchtelschritte = aValue;
    if (aValue)
        FVirtelschritte = false;
    UpdateColor();
}

void TNumEdit::SetNormalfarbe(const QColor &aColor)
{
    FNormalfarbe = aColor;
    UpdateColor();
}

void TNumEdit::SetFehlerfarbe(const QColor &aColor)
{
    FFehlerfarbe = aColor;
    UpdateColor();
}

QColor TNumEdit::Color() const
{
    return palette().color(QPalette::Base);
}

void TNumEdit::SetColor(const QColor &aColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, aColor);
    setPalette(p);
}

QMenu *TNumEdit::CreateContextMenu()
{
    // Our own menu: its paste obeys the typing rules, and its texts are German.
    auto *menu = new QMenu(this);
    // aSlot is generic, so QLineEdit member functions and the paste lambda both fit.
    auto add = [&](const char *aName, const QString &aText, const QKeySequence &aKeys, bool aEnabled, auto aSlot) {
        QAction *action = menu->addAction(aText, this, aSlot);
        action->setObjectName(QLatin1String(aName));
        action->setShortcut(aKeys);
        action->setEnabled(aEnabled);
    };
    const bool editable = !isReadOnly();
    add("edit-undo", QStringLiteral("&Rückgängig"), QKeySequence::Undo, editable && isUndoAvailable(),
        &QLineEdit::undo);
    add("edit-redo", QStringLiteral("&Wiederholen"), QKeySequence::Redo, editable && isRedoAvailable(),
        &QLineEdit::redo);
    menu->addSeparator();
    add("edit-cut", QStringLiteral("&Ausschneiden"), QKeySequence::Cut, editable && hasSelectedText(), &QLineEdit::cut);
    add("edit-copy", QStringLiteral("&Kopieren"), QKeySequence::Copy, hasSelectedText(), &QLineEdit::copy);
    add("edit-paste", QStringLiteral("&Einfügen"), QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { InsertTyped(QGuiApplication::clipboard()->text()); });
    add("edit-delete", QStringLiteral("&Löschen"), QKeySequence(), editable && hasSelectedText(), &QLineEdit::del);
    menu->addSeparator();
    add("select-all", QStringLiteral("Alles &markieren"), QKeySequence::SelectAll, !text().isEmpty(),
        &QLineEdit::selectAll);
    return menu;
}

// The paste shortcut is caught before the base class, which would insert the clipboard unfiltered.
// Printable text typed without Ctrl or Meta goes to the base class only when every character is
// kept. Otherwise only the kept characters are inserted; a refused letter inserts nothing, and the
// key is still consumed.
void TNumEdit::keyPressEvent(QKeyEvent *aEvent)
{
    if (aEvent->key() == Qt::Key_Up || aEvent->key() == Qt::Key_Down) {
        const double step = aEvent->modifiers() & Qt::ShiftModifier ? fWheelValueShift : fWheelValue;
        Step(aEvent->key() == Qt::Key_Up ? step : -step);
        aEvent->accept();
        return;
    }
    if (aEvent->matches(QKeySequence::Paste)) {
        InsertTyped(QGuiApplication::clipboard()->text());
        aEvent->accept();
        return;
    }
    const QString typed = aEvent->text();
    const bool shortcut = aEvent->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut && IsPrintable(typed)) {
        if (KeptChars(typed) == typed)
            TEdRight::keyPressEvent(aEvent);
        else {
            InsertTyped(typed);
            aEvent->accept();
        }
        return;
    }
    TEdRight::keyPressEvent(aEvent);
}

// The same notch arithmetic as in the popup, with a notch of 120. Holding Shift or the left button
// selects fWheelValueShift.
void TNumEdit::wheelEvent(QWheelEvent *aEvent)
{
    // The wheel steps the field that has the focus, as keys do; elsewhere it scrolls the form.
    if (!hasFocus()) {
        aEvent->ignore();
        return;
    }
    fWheelRest += aEvent->angleDelta().y();
    const int notches = fWheelRest / WheelNotch;
    fWheelRest -= notches * WheelNotch;
    const bool shift = (aEvent->modifiers() & Qt::ShiftModifier) || (aEvent->buttons() & Qt::LeftButton);
    if (notches != 0)
        Step(notches * (shift ? fWheelValueShift : fWheelValue));
    aEvent->accept();
}

void TNumEdit::focusInEvent(QFocusEvent *aEvent)
{
    TEdRight::focusInEvent(aEvent);
    selectAll();
}

// Re-formatting the text turns unreadable text into a formatted 0. Only a focus loss that does not
// come from a popup or a window change counts as an exit.
void TNumEdit::focusOutEvent(QFocusEvent *aEvent)
{
    TEdRight::focusOutEvent(aEvent);
    SetValue(Value());
    // Another window or a popup taking the focus is no exit from the field.
    const Qt::FocusReason reason = aEvent->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && fOnExit)
        fOnExit();
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *aEvent)
{
    // The middle button pastes the selection on X11; it obeys the typing rules too.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (aEvent->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // Clearing the selection first makes the pasted text go in at the cursor rather than
        // replace the selection.
        deselect();
        InsertTyped(clipboard->text(QClipboard::Selection));
        aEvent->accept();
        return;
    }
    TEdRight::mouseReleaseEvent(aEvent);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *aEvent)
{
    QMenu *menu = CreateContextMenu();
    // The menu is shown without blocking, so it deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(aEvent->globalPos());
}

// Runs for programmatic setText too, including SetValue and Step. The error handler receives the
// maximum before the minimum.
void TNumEdit::TextChanged()
{
    const double value = Value();
    if ((value < fminvalue || value > fmaxvalue) && FNumEditError)
        FNumEditError(this, fmaxvalue, fminvalue, value);
    UpdateColor();
    if (fOnChange)
        fOnChange();
}

void TNumEdit::UpdateColor()
{
    SetColor(NumberAcceptable(Value(), fminvalue, fmaxvalue, FVirtelschritte) ? FNormalfarbe : FFehlerfarbe);
}

void TNumEdit::Step(double aChange)
{
    SetValue(SteppedNumber(Value(), aChange, fDecimals, fminvalue, fmaxvalue));
}

QString TNumEdit::KeptChars(const QString &aChars) const
{
    // With a selection, the filter sees its start and length, since typed characters replace it;
    // otherwise it sees the cursor position and a length of 0.
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    return FilterNumberChars({text(), selStart, int(selectedText().size())}, aChars, fDecimals);
}

void TNumEdit::InsertTyped(const QString &aText)
{
    // Nothing is inserted when the filter keeps no character or the field is read-only.
    const QString kept = KeptChars(aText);
    if (!kept.isEmpty() && !isReadOnly())
        insert(kept);
}
