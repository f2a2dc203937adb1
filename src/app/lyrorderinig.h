#pragma once
// The shop's settings file "LYROrderG.ini": customer number and password,
// order-number counter, clean-up rules, window placement.

#include "app/lyrorderini.h"

class TLYROrderIniG : public TLYROrderIni
{
public:
    TLYROrderIniG();

    qint64 Vorgabe_AutodeleteAbAlter() const
    {
        return ReadInteger("Vorgabe", "AutodeleteAbAlter", QStringLiteral("90"));
    }
    void SetVorgabe_AutodeleteAbAlter(qint64 v) const { WriteInteger("Vorgabe", "AutodeleteAbAlter", v); }
    // 0 every day, 1 (Sunday) to 7 (Saturday); any other value reads as 0.
    qint64 Vorgabe_AutodeleteWochentag() const;
    void SetVorgabe_AutodeleteWochentag(qint64 v) const { WriteInteger("Vorgabe", "AutodeleteWochentag", v); }
    qint64 Vorgabe_LetzteAuftragsNr() const;
    void SetVorgabe_LetzteAuftragsNr(qint64 v) const { WriteInteger("Vorgabe", "LetzteAuftragsNr", v); }
    // Advances the counter, under the file's lock, to the first number above it that
    // aTaken does not reject, stores and returns it. Order numbers run from 1 to the
    // largest 32-bit number; beyond it EnxArgumentOutOfRangeException is raised.
    qint64 AdvanceVorgabe_LetzteAuftragsNr(const std::function<bool(qint64)> &aTaken) const;
    // Raises the counter to aNr, under the file's lock, when it is below.
    void ReserveVorgabe_LetzteAuftragsNr(qint64 aNr) const;
    bool Vorgabe_AutoKommission() const { return ReadFlag("Vorgabe", "AutoKommission"); }
    void SetVorgabe_AutoKommission(bool v) const { WriteFlag("Vorgabe", "AutoKommission", v); }
    bool IsAdmin() const { return ReadFlag("Vorgabe", "IsAdmin"); }
    void SetIsAdmin(bool v) const { WriteFlag("Vorgabe", "IsAdmin", v); }
    qint64 FirstStart() const { return ReadInteger("Diverses", "firststart"); }
    void SetFirstStart(qint64 v) const { WriteInteger("Diverses", "firststart", v); }
    bool UsePreset() const { return ReadFlag("Diverses", "UsePreset", QStringLiteral("0")); }
    void SetUsePreset(bool v) const { WriteFlag("Diverses", "UsePreset", v); }
    QString Optiker_KdNr() const { return ReadText("Optiker", "KdNr"); }
    void SetOptiker_KdNr(const QString &v) const { WriteText("Optiker", "KdNr", v); }
    QString Optiker_Passwort() const { return ReadEncrypted("Optiker", "Passwort"); }
    void SetOptiker_Passwort(const QString &v) const { WriteEncrypted("Optiker", "Passwort", v); }
    QString Programm_VersionsNr() const { return ReadEncrypted("Programm", "Version"); }
    void SetProgramm_VersionsNr(const QString &v) const { WriteEncrypted("Programm", "Version", v); }

    // The main window's placement as "left/top/width/height".
    QString WindowPlacement() const { return ReadText("window", "hf", QStringLiteral("100/100/800/600")); }
    void SetWindowPlacement(const QString &v) const { WriteText("window", "hf", v); }
    bool WindowPlacementStored() const { return !ReadText("window", "hf").isEmpty(); }
    // The main window was maximised when it ended.
    bool WindowMaximized() const { return ReadFlag("window", "hfmax"); }
    void SetWindowMaximized(bool v) const { WriteFlag("window", "hfmax", v); }
};
