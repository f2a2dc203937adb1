#pragma once
// A base directory whose catalogue root holds a small catalogue built in code, and
// order entry forms on it whose messages are recorded.
//
// The catalogue: single-vision lenses EK15 (plastics, 50.00 per lens, 60 to 70 mm and
// 65/70), EG15 (glass) and EX15 (blocked by the preset); the progressive GL16 that
// needs one of the coatings SETA "Superentspiegelung Zirkon" and SETB
// "Superentspiegelung Aqua" and a progression length of 14 to 18 mm; the coating ET1
// (12.50 per lens), the options A01, A03, EXP and the tint TF with the colours
// GR "Grau" and BR "Braun" (5.00 per lens).

#include "entry/auftrageingabe.h"
#include "entry/auftrageingabeanzeige.h"
#include "orders/kundenauftrag.h"
#include "support/eingabeeinstellungenimspeicher.h"
#include "support/scriptednoticesandquestions.h"
#include "support/sf6packagebuilder.h"
#include "support/tempbasedir.h"

#include <functional>
#include <memory>

class EingabeTest : public TempBaseDirTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The small catalogue; a test may add lines before the first form is made.
    TSf6PackageBuilder &Paket() { return fPaket; }
    // A new form; the catalogue and the settings are read now. Without aTracer the
    // settings choose one.
    TAuftragEingabe &Formular(std::unique_ptr<TActiveT3> aTracer = {});
    // A new form with the order loaded, as the dialog opens.
    TAuftragEingabe &Geladen(TLYROrderKundenAuftrag &aAuftrag);
    // AuftragBearbeiten on a new form; aSchritte act as the user and answer OK or not.
    bool Bearbeiten(TLYROrderKundenAuftrag &aAuftrag, const std::function<bool(TAuftragEingabe &)> &aSchritte);

    TScriptedNoticesAndQuestions fMeldungen;
    // What the forms read as settings: the lens EX15 blocked, prisms up to 10.
    TEingabeEinstellungenImSpeicher fEinstellungen;

private:
    void KatalogLaden();

    TSf6PackageBuilder fPaket;
    bool fKatalogGeladen = false;
    std::unique_ptr<TAuftragEingabe> fFormular;
};

// An empty order with both sides ordered, as a new order starts.
std::unique_ptr<TLYROrderKundenAuftrag> NeuerAuftrag();
// A new order for the fixture's plastics single-vision lens EK15, 70 mm, sphere -2 on both
// sides: nothing marked.
std::unique_ptr<TLYROrderKundenAuftrag> Einstaerkenauftrag();
// Fills in what remote edging needs, leaving it off: a stored 50 x 38 mm shape with its
// box and a distance between lenses of 18, frame type "Metall", PD 32 and 31, heights 20.
void FassungAngeben(TLYROrderKundenAuftrag &aAuftrag);
// The form's state for test messages: every control that is marked, hidden or disabled.
std::string Zustand(const TAuftragEingabe &aEingabe);
