/*
 * Shows the order entry in a modal TFormLYROrderEingabe1 dialog. AuftragImDialogBearbeiten builds
 * the entry on the loaded catalogue with the settings files' values, and the entry calls
 * ModalZeigen to show itself.
 */
#include "entry/ui/auftragdialoganzeige.h"

#include "catalogue/gpl6data.h"
#include "entry/auftrageingabe.h"
#include "entry/inieingabeeinstellungen.h"
#include "entry/ui/formlyrordereingabe1.h"

bool TAuftragDialogAnzeige::ModalZeigen(TAuftragEingabe &aEingabe)
{
    TFormLYROrderEingabe1 dialog(aEingabe, fParent);
    return dialog.exec() == QDialog::Accepted;
}

bool AuftragImDialogBearbeiten(TLYROrderKundenAuftrag &aAuftrag, TNoticesAndQuestions &aMeldungen, QWidget *aParent)
{
    const TIniEingabeEinstellungen einstellungen;
    TAuftragEingabe eingabe(Gpl6Data(), einstellungen, aMeldungen);
    TAuftragDialogAnzeige anzeige(aParent);
    return eingabe.AuftragBearbeiten(aAuftrag, anzeige);
}
