#pragma once
// The order entry's page for the shop's own notes, which are never sent.

#include "entry/ui/eingabeseite.h"

class TBemerkungSeite : public TEingabeSeite
{
    Q_OBJECT
public:
    explicit TBemerkungSeite(QWidget *aParent = nullptr);
};
