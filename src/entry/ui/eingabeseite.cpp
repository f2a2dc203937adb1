/*
 * Each factory creates a widget as a child of the page, names it through Benannt and returns it,
 * so widgets can later be found by that name. PlatzHalten relies on those names and on label
 * buddies to find what it changes. Hervorheben is a free function that styles any widget and is
 * not tied to a page.
 */
#include "entry/ui/eingabeseite.h"

#include "controls/numedit.h"
#include "controls/sphcyledit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Returns the pointer typed as it was passed, so callers keep the specific widget type.
template<typename T>
T *Benannt(T *aWidget, const QString &aName)
{
    aWidget->setObjectName(aName);
    return aWidget;
}

} // namespace

TEingabeSeite::TEingabeSeite(QWidget *aParent) : QWidget(aParent) {}

QLineEdit *TEingabeSeite::Edit(const QString &aName)
{
    return Benannt(new QLineEdit(this), aName);
}

TNumEdit *TEingabeSeite::Zahl(const QString &aName)
{
    auto *zahl = Benannt(new TNumEdit(this), aName);
    zahl->SetWheelValue(0.25);
    zahl->SetWheelValueShift(1);
    // Room for any value of the page, but no wider: the page is narrow.
    zahl->setMinimumWidth(zahl->fontMetrics().horizontalAdvance(QStringLiteral("-000.00")) + 10);
    return zahl;
}

TSphCylEdit *TEingabeSeite::Dioptrie(const QString &aName)
{
    auto *dioptrie = Benannt(new TSphCylEdit(this), aName);
    // The prescription is typed in hundredths; quarter steps are the form's check.
    dioptrie->SetViertelSchritte(false);
    dioptrie->SetAchtelSchritte(false);
    return dioptrie;
}

QComboBox *TEingabeSeite::Auswahl(const QString &aName)
{
    auto *box = Benannt(new QComboBox(this), aName);
    box->setEditable(true);
    // Long lens names must not widen the page.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width follows three characters, not the longest item.
    box->setMinimumContentsLength(3);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QCheckBox *TEingabeSeite::Haken(const QString &aName, const QString &aText)
{
    return Benannt(new QCheckBox(aText, this), aName);
}

QLabel *TEingabeSeite::Beschriftung(const QString &aText, QWidget *aBuddy)
{
    auto *label = new QLabel(aText, this);
    // Without aBuddy the label has no buddy, so PlatzHalten never matches it.
    if (aBuddy)
        label->setBuddy(aBuddy);
    return label;
}

QLabel *TEingabeSeite::Anzeige(const QString &aName)
{
    auto *label = Benannt(new QLabel(this), aName);
    // Room for a four-digit price with cents and the euro sign.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000.00 €")));
    return label;
}

void TEingabeSeite::PlatzHalten(const QStringList &aNamen)
{
    const auto halten = [](QWidget *aWidget) {
        QSizePolicy platz = aWidget->sizePolicy();
        platz.setRetainSizeWhenHidden(true);
        aWidget->setSizePolicy(platz);
    };
    // findChild searches the whole subtree; a name with no widget is skipped.
    for (const QString &name : aNamen)
        if (auto *feld = findChild<QWidget *>(name))
            halten(feld);
    // Labels are matched by their buddy's object name, so only labels given a buddy keep their
    // room.
    for (QLabel *label : findChildren<QLabel *>())
        if (label->buddy() && aNamen.contains(label->buddy()->objectName()))
            halten(label);
}

// Changes only boldness and WindowText; the widget's other font and palette settings are kept.
void Hervorheben(QWidget *aWidget)
{
    QFont font = aWidget->font();
    font.setBold(true);
    aWidget->setFont(font);
    QPalette palette = aWidget->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    aWidget->setPalette(palette);
}
