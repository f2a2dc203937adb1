// Remote edging in the order entry: its inputs, the traced shape with the minimum
// diameters, tracing and the tracer's events.

#include "entry/auftrageingabe.h"

#include "base/noticesandquestions.h"
#include "base/rounding.h"
#include "base/valuetext.h"
#include "entry/eingabeeinstellungen.h"
#include "entry/eingabefelder.h"
#include "orders/orderenums.h"
#include "tracer/nxactivet3.h"
#include "tracer/tracertype.h"

// Switches all remote-edging inputs together, the start button included. ChkFertigrandungClick
// passes in the remote-edging box's state.
void TAuftragEingabe::EnDisable(bool aOn)
{
    for (const QString &name : {Felder::edPDR3, Felder::edPDL3, Felder::edHoeheR3, Felder::edHoeheL3,
                                Felder::edBoxBreite, Felder::edBoxHoehe, Felder::EdAzg, Felder::CbFassungstyp,
                                Felder::ChkFacettePoliert, Felder::EdMindestranddicke, Felder::btnStartTracing})
        SetEnabled(name, aOn);
}

// Copies the first side's PD or height into its remote-edging twin only while the user is in
// aFeld. A value that code sets there is not mirrored.
void TAuftragEingabe::PdHoeheChange(const QString &aFeld, const QString &aFernranden)
{
    if (Focused(aFeld))
        SetValue(aFernranden, Value(aFeld));
}

// The copy back to the first side depends on focus. The redraw runs on every change, since
// FormAktualisieren reads the remote-edging PD and height fields.
void TAuftragEingabe::FernrandenPdHoeheChange(const QString &aFeld, const QString &aErsteSeite)
{
    if (Focused(aFeld))
        SetValue(aErsteSeite, Value(aFeld));
    FormAktualisieren();
}

// As with PD and height, only focused input is mirrored. FormAktualisieren then runs, which also
// repeats the remote-edging check.
void TAuftragEingabe::FernrandenBoxChange(const QString &aFeld, const QString &aErsteSeite)
{
    if (Focused(aFeld))
        SetValue(aErsteSeite, Value(aFeld));
    FormAktualisieren();
}

void TAuftragEingabe::ErsteSeiteBoxChange(const QString &aFeld, const QString &aFernranden)
{
    if (Focused(aFeld))
        SetValue(aFernranden, Value(aFeld));
}

void TAuftragEingabe::CbFassungstypChange()
{
    // The polished facet is enabled only when the typed text stands at the LYRoFtNylor or
    // LYRoFtRandlos position of the type list.
    const TEingabeFeld &fassungstyp = Feld(Felder::CbFassungstyp);
    const qsizetype index = fassungstyp.ItemIndex(fassungstyp.Text);
    SetEnabled(Felder::ChkFacettePoliert, index == LYRoFtNylor || index == LYRoFtRandlos);
    EingabenPruefen(PruefungFernranden);
}

void TAuftragEingabe::ChkFertigrandungClick()
{
    EnDisable(Checked(Felder::ChkFertigrandung));
    EingabenPruefen(PruefungFernranden);
}

void TAuftragEingabe::FormAktualisieren()
{
    fnxLensForm.SetPdRechts(Value(Felder::edPDR3));
    fnxLensForm.SetPdLinks(Value(Felder::edPDL3));
    fnxLensForm.SetHoeheRechts(Value(Felder::edHoeheR3));
    fnxLensForm.SetHoeheLinks(Value(Felder::edHoeheL3));
    // Only the first two characters of the diameter box's text are parsed, so a text such as "70
    // mm" gives 70.
    fnxLensForm.SetBestelldurchmesserRechts(double(ParseInteger(Text(Felder::CbDMR).left(2))));
    fnxLensForm.SetBestelldurchmesserLinks(double(ParseInteger(Text(Felder::CbDML).left(2))));
    fnxLensForm.SetAltAzg(Value(Felder::EdAzg));
    // A minimum diameter is rounded up to the next whole millimetre; without a shape
    // there is none to show.
    const bool form = !fnxLensForm.Tracerdata().isEmpty();
    // For example, a minimum diameter of 48.2 becomes 48.7 and is shown as "49".
    const auto minDm = [form](double aMinDm) { return form ? FormatFixed(RoundHalfEven(aMinDm + 0.5), 0) : QString(); };
    SetText(Felder::LabMinDmR, minDm(fnxLensForm.MinDmRechts()));
    SetText(Felder::LabMinDmL, minDm(fnxLensForm.MinDmLinks()));
    if (OnFormNeuZeichnen)
        OnFormNeuZeichnen();
    EingabenPruefen(PruefungFernranden);
}

TTracerAnschluss TAuftragEingabe::TracerAnschluss() const
{
    const TTracerEinstellungen t = fEinstellungen.Tracer();
    // The stored type code goes through TracerTypeFromCode and back, so the connection always
    // carries a code of a known type.
    return {TracerTypeCode(TracerTypeFromCode(t.Typ)), t.Simulation, t.Jobordner, t.Geraet};
}

// A tracer counts as configured when its type has what it needs: a job folder, or a port or device
// name for serial VCA, or a COM port for the other types. Without a type it never counts.
bool TAuftragEingabe::TracerKonfiguriert(const TTracerEinstellungen &t)
{
    switch (TracerTypeFromCode(t.Typ)) {
    case nxVatTtKeinTracer:
        return false;
    case nxVatTtVcaJobordner:
        return !t.Jobordner.isEmpty();
    case nxVatTtVcaSeriell:
        return t.ComPort != 0 || !t.Geraet.isEmpty();
    default:
        return t.ComPort != 0;
    }
}

void TAuftragEingabe::btnStartTracingClick()
{
    // Cleared first, so the shape counts as missing from the moment a trace starts or fails to
    // start until the finish event sets it again.
    bTracerdaten = false;
    const TTracerEinstellungen t = fEinstellungen.Tracer();
    if (TracerKonfiguriert(t)) {
        SetChecked(Felder::ChkFertigrandung, true);
        SetEnabled(Felder::btnStartTracing, false);
        SetVisible(Felder::btnStopTracing, true);
        SetVisible(Felder::MemoTracerDialog, true);
        fTraceLaeuft = true;
        fTraceHinweise.clear();
        // The serial settings are narrowed to the integer widths StartTrace takes.
        nxActiveT31->StartTrace({TracerTypeCode(TracerTypeFromCode(t.Typ)), qint16(t.ComPort), qint32(t.Rate),
                                 qint16(t.CharLength), qint16(t.Parity), qint16(t.StopLength), qint16(t.FlowCtrl)});
    } else {
        fMeldungen.Inform(QStringLiteral("Der Tracer wurde nicht oder falsch konfiguriert\r\n\r\n"
                                         "Bitte verwenden Sie den Menüpunkt \"Auftrag -> Einstellungen...\"\r\n\r\n"
                                         "um die Konfiguration anzupassen."));
        SetChecked(Felder::ChkFertigrandung, false);
    }
    EingabenPruefen(PruefungFernranden);
}

void TAuftragEingabe::nxActiveT31TraceEvent(qint16 aEventNo, const QString &aEventText)
{
    const QString memo = Felder::MemoTracerDialog;
    // Each event adds one log line: number, four spaces, text, CRLF.
    SetText(memo,
            Text(memo) + QString::number(aEventNo) + QStringLiteral("    ") + aEventText + QStringLiteral("\r\n"));
    if (aEventNo == kTraceEventHinweis)
        fTraceHinweise.append(aEventText);
    if (aEventNo == kTraceEventFertig) {
        SetVisible(Felder::btnStartTracing, true);
        fnxLensForm.Tracerdata() = nxActiveT31->Tracerdata128();
        fnxLensForm.SetDataType(nxlfdtVardo128);
        fnxLensForm.TracerdataDetail() = nxActiveT31->TracerdataNidek();
        // Before the box is set, whose change runs the check that asks for the shape.
        bTracerdaten = true;
        SetValue(Felder::edBoxBreite, fnxLensForm.BoxbreiteMM());
        SetValue(Felder::edBoxHoehe, fnxLensForm.BoxHoeheMM());
        // AltAzg is set first and AzgMM after it, so when both are non-zero the value from AzgMM
        // stays in EdAzg.
        if (!IsZeroValue(fnxLensForm.AltAzg()))
            SetValue(Felder::EdAzg, fnxLensForm.AltAzg());
        if (!IsZeroValue(fnxLensForm.AzgMM()))
            SetValue(Felder::EdAzg, fnxLensForm.AzgMM());
        FormAktualisieren();
        SetVisible(memo, false);
        SetEnabled(Felder::btnStartTracing, true);
        SetVisible(Felder::btnStopTracing, false);
        fTraceLaeuft = false;
        // The log closes now, so what the user must read is said once more.
        if (!fTraceHinweise.isEmpty())
            fMeldungen.Inform(fTraceHinweise.join(QStringLiteral("\n")));
    } else if (IsTraceError(aEventNo)) {
        // A cancel is what the user asked for; it needs no message.
        if (aEventNo != kTraceEventAbgebrochen)
            fMeldungen.Inform(QStringLiteral("Fehler beim Tracevorgang: ") + QString::number(aEventNo)
                              + QStringLiteral("   ") + aEventText);
        SetVisible(memo, false);
        SetEnabled(Felder::btnStartTracing, true);
        SetVisible(Felder::btnStopTracing, false);
        // The shape data already in fnxLensForm stays, but with the flag false the check asks for
        // a new trace.
        bTracerdaten = false;
        fTraceLaeuft = false;
    }
    // Called for every event, the finish and error events included, after the fields above are
    // updated.
    if (OnTracerEreignis)
        OnTracerEreignis();
}
