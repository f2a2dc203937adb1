#pragma once
// Binds the order entry window's widgets, found by their control names, to the form
// without a window: the user's typing, choosing, clicking and focus go to the form,
// and after each action every widget shows the form's state again.

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;
class TAuftragEingabe;
struct TEingabeFeld;

class TEingabeBindung : public QObject
{
    Q_OBJECT
public:
    // Every control of aEingabe that has a widget of its name below aFenster is bound.
    TEingabeBindung(TAuftragEingabe &aEingabe, QWidget &aFenster);

    // Every widget shows the form's state.
    void Aktualisieren();

signals:
    // The widgets show the form's state anew, after every action.
    void Aktualisiert();

private:
    void Binden(const TEingabeFeld &aFeld, QWidget *aWidget);
    void Einrichten(const TEingabeFeld &aFeld, QWidget *aWidget);
    void Zeigen(const TEingabeFeld &aFeld, QWidget *aWidget);
    // Runs a user action on the form and shows its outcome; nothing while widgets are
    // being set from the form, so that setting them raises no action.
    void Handeln(const std::function<void()> &aAktion);
    void FokusGeaendert(QWidget *aNeu);

    // What a drop-down shows, so that its items are compared and searched only after
    // they or its text changed: a lens list holds a thousand names and more.
    struct TAuswahlStand
    {
        QStringList items;
        QString text;
        // The first item of the text in any letter case, as the box would find it; -1 for none.
        int index = -1;
    };

    TAuftragEingabe &fEingabe;
    QWidget &fFenster;
    QHash<const QWidget *, TAuswahlStand> fAuswahlStand;
    // In the form's order, so that a panel is laid out after its label.
    QList<std::pair<QString, QWidget *>> fWidgets;
    QHash<const QWidget *, QString> fNamen;
    QMultiHash<const QWidget *, QWidget *> fBeschriftungen;
    bool fAktualisierung = false;
};
