#include "app/lyrorderinig.h"

TLYROrderIniG::TLYROrderIniG() : TLYROrderIni(QStringLiteral("LYROrderG.ini")) {}

qint64 TLYROrderIniG::Vorgabe_AutodeleteWochentag() const
{
    const qint64 v = ReadInteger("Vorgabe", "AutodeleteWochentag");
    return (v >= 0 && v <= 7) ? v : 0;
}
