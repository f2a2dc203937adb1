/*
 * Keeps the radio buttons in a QButtonGroup whose ids are their positions in the item list, so the
 * checked id is the item index. The buttons sit in a grid owned by the group box, and the group's
 * idClicked is passed on as Clicked.
 */
#include "app/ui/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *aParent)
    : QGroupBox(aParent), fLayout(new QGridLayout(this)), fButtons(new QButtonGroup(this))
{
    fLayout->setVerticalSpacing(0);
    connect(fButtons, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
}

void TRadioGroup::SetItems(const QStringList &aItems, int aColumns)
{
    // Deleting a button also takes it out of the button group and the layout.
    for (QAbstractButton *button : fButtons->buttons())
        delete button;
    const int columns = qMax(aColumns, 1);
    // Rows per column, rounded up: 5 items in 2 columns give 3 rows, so items 0–2 fill column 0
    // and items 3–4 fill column 1.
    const int rows = (int(aItems.size()) + columns - 1) / columns;
    for (int i = 0; i < aItems.size(); ++i) {
        auto *button = new QRadioButton(aItems[i], this);
        button->setObjectName(objectName() + QString::number(i));
        fButtons->addButton(button, i);
        fLayout->addWidget(button, i % rows, i / rows);
    }
    // The buttons stand at the top, evenly spaced in every group.
    for (int row = 0; row < fLayout->rowCount(); ++row)
        fLayout->setRowStretch(row, 0);
    fLayout->setRowStretch(rows, 1);
}

int TRadioGroup::Count() const
{
    return int(fButtons->buttons().size());
}

int TRadioGroup::ItemIndex() const
{
    return fButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int aIndex)
{
    if (QAbstractButton *button = fButtons->button(aIndex)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    fButtons->setExclusive(false);
    if (QAbstractButton *checked = fButtons->checkedButton())
        checked->setChecked(false);
    fButtons->setExclusive(true);
}
