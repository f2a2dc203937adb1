#pragma once
// The order entry dialog: the three pages bound to the form that holds every field's
// state, with OK only while nothing is marked, and a line saying why a field is marked.

#include <QDialog>

class TAuftragEingabe;
class TBegruendungsZeile;
class TEingabeBindung;
class TFernrandenSeite;
class QTabWidget;

class TFormLYROrderEingabe1 : public QDialog
{
    Q_OBJECT
public:
    // aEingabe holds the loaded order and outlives the dialog.
    explicit TFormLYROrderEingabe1(TAuftragEingabe &aEingabe, QWidget *aParent = nullptr);
    ~TFormLYROrderEingabe1() override;

    QTabWidget *PageControl() const { return fPageControl; }

    // Closes with OK only while the form allows it.
    void accept() override;
    // Escape, "Abbrechen" and the window's close button: a changed order closes only
    // once the user agrees to discard the changes.
    void reject() override;

protected:
    void showEvent(QShowEvent *aEvent) override;

private:
    TAuftragEingabe &fEingabe;
    QTabWidget *fPageControl;
    TFernrandenSeite *fFernranden;
    TBegruendungsZeile *fBegruendung;
    TEingabeBindung *fBindung;
};
