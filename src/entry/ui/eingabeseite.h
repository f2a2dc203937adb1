#pragma once
// A page of the order entry window: makes its controls under their control names,
// in reading order, so that the tab key follows the page from top left to bottom right.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TNumEdit;
class TSphCylEdit;

class TEingabeSeite : public QWidget
{
    Q_OBJECT
public:
    explicit TEingabeSeite(QWidget *aParent = nullptr);

protected:
    QLineEdit *Edit(const QString &aName);
    TNumEdit *Zahl(const QString &aName);
    TSphCylEdit *Dioptrie(const QString &aName);
    QComboBox *Auswahl(const QString &aName);
    QCheckBox *Haken(const QString &aName, const QString &aText);
    // A label; with aBuddy its mnemonic moves the focus there.
    QLabel *Beschriftung(const QString &aText, QWidget *aBuddy = nullptr);
    // A label the form writes (prices, minimum diameters).
    QLabel *Anzeige(const QString &aName);
    // The fields of aNamen and their labels keep their room while the form hides them,
    // so that the fields around them stay where they are.
    void PlatzHalten(const QStringList &aNamen);
};

// Bold navy, for the labels that head a group of the page.
void Hervorheben(QWidget *aWidget);
