#pragma once
// A one-line edit whose text stands at the right, as numbers do.

#include <QLineEdit>

class TEdRight : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdRight(QWidget *aParent = nullptr);
};
