#pragma once
// The window of deleted orders: the archive's orders with a search, and one of them
// put back as an open order.

#include "orders/geloeschteauftraege.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TAuftragsablauf;

class TGeloeschteAuftraegeDialog : public QDialog
{
    Q_OBJECT

public:
    // Reads the archive at once; a damaged one is said in the window.
    explicit TGeloeschteAuftraegeDialog(TAuftragsablauf &aAblauf, QWidget *aParent = nullptr);

    // Restores the chosen entry; closes the window when it was restored, the order is
    // chosen in the main window then.
    void Wiederherstellen();

private:
    void Einlesen();
    void Filtern();
    void AuswahlGeaendert();

    TAuftragsablauf &fAblauf;
    QList<TGeloeschterAuftrag> fAuftraege;
    QLineEdit *fSuche;
    QTreeWidget *fListe;
    QLabel *fHinweis;
    QPushButton *fWiederherstellen;
};
