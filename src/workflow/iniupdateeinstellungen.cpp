#include "workflow/iniupdateeinstellungen.h"

#include "app/processobjects.h"

QString TIniUpdateEinstellungen::NewsUrl() const
{
    return IniPreset().UpdateUrl_News();
}

QString TIniUpdateEinstellungen::UpdateUrl() const
{
    return IniPreset().UpdateUrl_Update();
}

QString TIniUpdateEinstellungen::DataUrl() const
{
    return IniPreset().UpdateUrl_Data();
}

QString TIniUpdateEinstellungen::ProgUrl() const
{
    return IniPreset().UpdateUrl_Prog();
}

QString TIniUpdateEinstellungen::ProgSchluessel() const
{
    return IniPreset().UpdateSchluessel_Prog();
}

QString TIniUpdateEinstellungen::Sf6Datei() const
{
    return IniPreset().VorgabeSF6File();
}

QString TIniUpdateEinstellungen::LastUpdate() const
{
    return IniL().LastUpdate();
}

void TIniUpdateEinstellungen::SetLastUpdate(const QString &aDatum)
{
    // Written to the workstation's file at once; nothing is held here.
    IniL().SetLastUpdate(aDatum);
}
