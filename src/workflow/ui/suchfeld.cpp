/*
 * Turns a line edit into the window's search field. A Ctrl+F shortcut owned by the given window
 * focuses the field and selects its text, and keyPressEvent turns Escape, Return, Enter and Down
 * into Verlassen.
 */
#include "workflow/ui/suchfeld.h"

#include <QKeyEvent>
#include <QShortcut>

TSuchfeld::TSuchfeld(QWidget *aFenster) : QLineEdit(aFenster)
{
    setObjectName(QStringLiteral("EdSuche"));
    setPlaceholderText(QStringLiteral("Aufträge durchsuchen (Strg+F)"));
    setToolTip(QStringLiteral("Sucht in Auftragsnummer, Kommission, Glas, Beschichtung, Farbe, Optionen, "
                              "Kommentar, Notiz und Protokoll aller Aufträge"));
    setClearButtonEnabled(true);
    // Because the shortcut is created on aFenster, it fires wherever the focus is in that window,
    // not only in the field.
    auto *kuerzel = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), aFenster);
    connect(kuerzel, &QShortcut::activated, this, [this] {
        setFocus(Qt::ShortcutFocusReason);
        selectAll();
    });
}

void TSuchfeld::keyPressEvent(QKeyEvent *aEvent)
{
    // Keys pressed with Ctrl, Shift or another modifier go to the line edit unchanged; only plain
    // and keypad keys are handled below.
    if (aEvent->modifiers() != Qt::NoModifier && aEvent->modifiers() != Qt::KeypadModifier)
        return QLineEdit::keyPressEvent(aEvent);
    switch (aEvent->key()) {
    case Qt::Key_Escape:
        // Not passed on: the window would ask whether to end the program.
        clear();
        emit Verlassen();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        emit Verlassen();
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(aEvent);
}
