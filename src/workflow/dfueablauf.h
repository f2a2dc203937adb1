#pragma once
// The transmission as the user starts it, from the window or the command line:
// the customer-number check, the question, the transmission, keeping its protocol,
// and the outcome in the words both show.

#include "workflow/dfueausgang.h"
#include "workflow/dfuebestellung.h"

#include <functional>

class TDfueAblauf
{
public:
    // aEinstellungen must outlive the run.
    TDfueAblauf(TLYROrderAuftragsspeicher &aSpeicher, TNxMailSender &aSender, const TDfueEinstellungen &aEinstellungen);

    // Asked once before anything is collected; true starts. Unset: starts without asking.
    std::function<bool(const QString &aFrage)> Frage;
    // Every protocol line as it comes, from the line of 56 "*" on.
    TDfueTextHandler OnZeile;
    // What is happening now (connecting, logging in, sending n orders); the first
    // one comes as the mail goes out.
    TDfueTextHandler OnSchritt;
    // How long the kept protocols' lock is waited for.
    int ProtokollWartenMs = 10000;

    // Runs the transmission and keeps its protocol with its outcome in the log
    // folder. Raises what DfueBestellungSenden raises; nothing has been sent then.
    TDfueAusgang Ausfuehren();

private:
    TLYROrderAuftragsspeicher &fSpeicher;
    TNxMailSender &fSender;
    const TDfueEinstellungen &fEinstellungen;
};

// "Möchten Sie die DFÜ-Bestellung starten?"
QString DfueStartFrage();
