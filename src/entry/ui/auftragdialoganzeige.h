#pragma once
// Shows the order entry in its dialog, for the main window.

#include "entry/auftrageingabeanzeige.h"

class QWidget;
class TLYROrderKundenAuftrag;
class TNoticesAndQuestions;

class TAuftragDialogAnzeige : public TAuftragEingabeAnzeige
{
public:
    explicit TAuftragDialogAnzeige(QWidget *aParent = nullptr) : fParent(aParent) {}

    bool ModalZeigen(TAuftragEingabe &aEingabe) override;

private:
    QWidget *fParent;
};

// Edits aAuftrag in the dialog on the loaded catalogue, as the main window's "Neu" and
// "ändern" do; true when the user confirmed with OK.
bool AuftragImDialogBearbeiten(TLYROrderKundenAuftrag &aAuftrag, TNoticesAndQuestions &aMeldungen,
                               QWidget *aParent = nullptr);
