#pragma once
// An option group: a framed group of radio buttons in columns, filled column by
// column, with the index of the chosen one.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *aParent = nullptr);

    // Replaces the buttons; none is chosen afterwards.
    void SetItems(const QStringList &aItems, int aColumns = 1);
    int Count() const;
    // -1 when none is chosen.
    int ItemIndex() const;
    // Chooses a button without raising Clicked; -1 chooses none.
    void SetItemIndex(int aIndex);

signals:
    // The user chose the button aIndex.
    void Clicked(int aIndex);

private:
    QGridLayout *fLayout;
    QButtonGroup *fButtons;
};
