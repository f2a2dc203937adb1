/*
 * Both clean-up values come straight from IniG, unconverted, so a changed setting applies at once.
 */
#include "orders/iniautodeletevorgaben.h"

#include "app/processobjects.h"

qint64 TIniAutodeleteVorgaben::Wochentag() const
{
    return IniG().Vorgabe_AutodeleteWochentag();
}

qint64 TIniAutodeleteVorgaben::AbAlter() const
{
    return IniG().Vorgabe_AutodeleteAbAlter();
}
