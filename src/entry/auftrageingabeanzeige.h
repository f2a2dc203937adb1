#pragma once
// How the order entry is shown: the window shows its dialog modally, scripts and
// tests act on the form without one.

class TAuftragEingabe;

class TAuftragEingabeAnzeige
{
public:
    virtual ~TAuftragEingabeAnzeige() = default;

    // Shows the loaded form until the user closes it; true for OK.
    virtual bool ModalZeigen(TAuftragEingabe &aEingabe) = 0;
};
