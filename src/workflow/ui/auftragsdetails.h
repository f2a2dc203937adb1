#pragma once
// The right side of the main window: the chosen order in detail on the tabs "Glas",
// "Eigene Bemerkung", "Protokoll" and "Fernrandung", or the start picture when no
// order is chosen.

#include "shape/nxlensform.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QGridLayout;
class QStackedLayout;
class QTabWidget;
class TLYROrderKundenAuftrag;
class TLensFormBox;

class TAuftragsDetails : public QWidget
{
    Q_OBJECT

public:
    explicit TAuftragsDetails(QWidget *aParent = nullptr);

    // Screen pixels per centimetre for the shape at true size.
    void SetPixelProZentimeter(double aX, double aY);
    // Shows the order, or the start picture for none.
    void Anzeigen(TLYROrderKundenAuftrag *aAuftrag);
    void GlasTabZeigen();

private:
    QWidget *GlasSeite();
    QWidget *FernrandungSeite();
    QWidget *TextSeite(const char *aLabel);
    // A value label of the detail table.
    QLabel *Wert(const char *aName);
    // A caption and its value label in a row of the grid.
    void Zeile(QGridLayout *aGrid, int aRow, int aCol, const QString &aCaption, const char *aName);
    // Shows or hides a tab of the detail pages.
    void SeiteZeigen(QWidget *aSeite, bool aZeigen);
    void FormLaden(const TLYROrderKundenAuftrag &aAuftrag);

    QStackedLayout *fStapel = nullptr;
    QWidget *fPanelImage = nullptr;
    QTabWidget *fPageControl = nullptr;
    QWidget *fTsEigeneBemerkung = nullptr;
    QWidget *fTsFernrandung = nullptr;
    TLensFormBox *fPaintBox = nullptr;
    QHash<QString, QLabel *> fLabels;
    TnxLensForm fnxLensForm;
};
