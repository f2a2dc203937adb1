#pragma once
// The clean-up rule as the shop's settings file holds it, read at every call.

#include "orders/autodeletevorgaben.h"

class TIniAutodeleteVorgaben : public TAutodeleteVorgaben
{
public:
    qint64 Wochentag() const override;
    qint64 AbAlter() const override;
};
