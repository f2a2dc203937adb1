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
    auto *kuerzel = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), aFenster);
    connect(kuerzel, &QShortcut::activated, this, [this] {
        setFocus(Qt::ShortcutFocusReason);
        selectAll();
    });
}

void TSuchfeld::keyPressEvent(QKeyEvent *aEvent)
{
    // Escape must not reach the window, which would ask whether to end the program.
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        clear();
        emit Verlassen();
        return;
    }
    QLineEdit::keyPressEvent(aEvent);
}
