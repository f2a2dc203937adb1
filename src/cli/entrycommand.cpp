// lyrorder-cli entry: the order entry as a person works it, for shops that create
// orders from scripts and for checking an order against the current catalogue.

#include "app/directories.h"
#include "base/datetime.h"
#include "base/noticesandquestions.h"
#include "catalogue/gpl6data.h"
#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/terminaltext.h"
#include "entry/auftrageingabe.h"
#include "entry/auftrageingabeanzeige.h"
#include "entry/inieingabeeinstellungen.h"
#include "entry/eingabefelder.h"
#include "orders/kundenauftrag.h"
#include "workflow/auftragsablauf.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

const QString kOk = Felder::BtnOK;
const QString kTracing = Felder::btnStartTracing;

// One --click or --set step. wert stays empty for a click.
struct TSchritt
{
    bool klicken = false;
    QString feld;
    QString wert;
};

struct TAufruf
{
    QString basisVerzeichnis;
    QString auftrag;
    // Steps keep their command-line order, which is the order they run on the form.
    QList<TSchritt> schritte;
    bool speichern = false;
};

// The first two arguments are the base directory and the order text. --save may come anywhere and
// may repeat.
TAufruf Lesen(const QStringList &args)
{
    ExpectMinArgs(args, 2);
    TAufruf aufruf{args[0], args[1], {}, false};
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--save")) {
            aufruf.speichern = true;
        } else if (arg == QLatin1String("--click")) {
            aufruf.schritte.append({true, OptionValue(args, i), QString()});
        } else if (arg == QLatin1String("--set")) {
            const QString zuweisung = OptionValue(args, i);
            // The split is at the first "=", so "A=b=c" sets A to "b=c" and "A=" sets A to empty.
            // A missing "=" (-1) or a leading one (0) is rejected.
            const qsizetype gleich = zuweisung.indexOf(QLatin1Char('='));
            if (gleich <= 0)
                throw CliUsageError(QStringLiteral("Erwartet FELD=WERT: %1").arg(zuweisung));
            aufruf.schritte.append({false, zuweisung.left(gleich), zuweisung.mid(gleich + 1)});
        } else {
            throw CliUsageError(QStringLiteral("Unbekanntes Argument: %1").arg(arg));
        }
    }
    return aufruf;
}

// Every step names a control that takes it; checked before the order is opened.
void SchritteMessen(const QList<TSchritt> &aSchritte, const TAuftragEingabe &aEingabe)
{
    for (const TSchritt &schritt : aSchritte) {
        // OK can never be a step, so only --save confirms the form. A click needs a Haken or
        // Knopf, and a set needs an Auswahl or a text field. RunEntry calls this before the order
        // is opened.
        if (!aEingabe.HatFeld(schritt.feld) || schritt.feld == kOk)
            throw CliUsageError(QStringLiteral("Unbekanntes Feld: %1").arg(schritt.feld));
        const TFeldArt art = aEingabe.Feld(schritt.feld).Art;
        const bool klickbar = art == TFeldArt::Haken || art == TFeldArt::Knopf;
        const bool beschreibbar = art == TFeldArt::Auswahl || aEingabe.Feld(schritt.feld).IstTextfeld();
        if (schritt.klicken ? !klickbar : !beschreibbar)
            throw CliUsageError(
                QStringLiteral("%1 kann nicht %2 werden")
                    .arg(schritt.feld, schritt.klicken ? QStringLiteral("angeklickt") : QStringLiteral("gesetzt")));
    }
}

// One field of the output: a line break shows as "|".
QString Zeilentext(QString aText)
{
    // "\r\n" is replaced first, so a CRLF pair becomes one "|" rather than two.
    return aText.replace(QLatin1String("\r\n"), QLatin1String("|"))
        .replace(QLatin1Char('\r'), QLatin1Char('|'))
        .replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// Prints one tab-separated line per field, in FeldNamen order: the name, its text (empty for Haken
// and Knopf), and comma-joined state flags. An Auswahl field also gets a name.items line with its
// choices joined by "|".
void Ausgeben(const TAuftragEingabe &aEingabe, QTextStream &out)
{
    for (const QString &name : aEingabe.FeldNamen()) {
        const TEingabeFeld &feld = aEingabe.Feld(name);
        const bool ohneText = feld.Art == TFeldArt::Haken || feld.Art == TFeldArt::Knopf;
        QStringList zustand;
        if (feld.Checked)
            zustand << QStringLiteral("checked");
        if (!aEingabe.Sichtbar(name))
            zustand << QStringLiteral("hidden");
        if (!feld.Enabled)
            zustand << QStringLiteral("disabled");
        if (feld.Markiert)
            zustand << QStringLiteral("marked");
        out << name << '\t' << (ohneText ? QString() : Zeilentext(feld.Text)) << '\t' << zustand.join(u',');
        // A marked control says why.
        if (feld.Markiert && !feld.Grund.isEmpty())
            out << '\t' << Zeilentext(feld.Grund);
        out << '\n';
        if (feld.Art == TFeldArt::Auswahl)
            out << name << ".items\t" << Zeilentext(feld.Items.join(u'|')) << '\n';
    }
}

// Sends every notice, warning and question to stderr through TerminalText.
class TStderrMeldungen : public TNoticesAndQuestions
{
public:
    explicit TStderrMeldungen(QTextStream &aErr) : fErr(aErr) {}
    void Inform(const QString &aText) override { fErr << TerminalText(aText) << '\n' << Qt::flush; }
    void Warn(const QString &aText) override { Inform(aText); }
    // Nobody is there to answer.
    bool ConfirmOkCancel(const QString &aText) override
    {
        Inform(aText);
        // Every question is answered with cancel or no, so nothing waits for input.
        return false;
    }
    bool ConfirmYesNo(const QString &aText) override { return ConfirmOkCancel(aText); }

private:
    QTextStream &fErr;
};

// Runs the steps on the open form, prints it and confirms it when asked to save.
class TSchrittAnzeige : public TAuftragEingabeAnzeige
{
public:
    TSchrittAnzeige(const TAufruf &aAufruf, QTextStream &aOut) : fAufruf(aAufruf), fOut(aOut) {}

    // Steps run in order, and the first that fails stops the rest with nothing printed. Otherwise
    // the form is printed. It confirms only with --save and OK enabled, and without --save it
    // returns false after printing.
    bool ModalZeigen(TAuftragEingabe &aEingabe) override
    {
        fGezeigt = true;
        for (const TSchritt &schritt : fAufruf.schritte) {
            if (!Ausfuehren(aEingabe, schritt)) {
                fFehler = QStringLiteral("Das Feld %1 ist ausgeblendet oder gesperrt.").arg(schritt.feld);
                return false;
            }
        }
        Ausgeben(aEingabe, fOut);
        if (fAufruf.speichern && !aEingabe.Enabled(kOk))
            fFehler = QStringLiteral("Der Auftrag kann nicht gespeichert werden.");
        return fAufruf.speichern && fFehler.isEmpty();
    }

    bool Gezeigt() const { return fGezeigt; }
    QString Fehler() const { return fFehler; }

private:
    static bool Ausfuehren(TAuftragEingabe &aEingabe, const TSchritt &aSchritt)
    {
        if (aSchritt.klicken) {
            // False when the control did not take the click.
            if (!aEingabe.Klicken(aSchritt.feld))
                return false;
            // A trace runs until the tracer reports its end; one that could not start
            // (no tracer set up) has ended with its message already.
            if (aSchritt.feld == kTracing && aEingabe.TraceLaeuft()) {
                // A local event loop lets tracer events arrive and quits once the trace stops
                // running. The callback is cleared afterwards, so it no longer refers to the loop
                // that has gone.
                QEventLoop warten;
                aEingabe.OnTracerEreignis = [&] {
                    if (!aEingabe.TraceLaeuft())
                        warten.quit();
                };
                warten.exec();
                aEingabe.OnTracerEreignis = nullptr;
            }
            return true;
        }
        const TEingabeFeld &feld = aEingabe.Feld(aSchritt.feld);
        // A value that is one of the choices is selected. Any other value is typed, even into an
        // Auswahl field.
        bool erreicht = feld.Art == TFeldArt::Auswahl && feld.ItemIndex(aSchritt.wert) >= 0
                            ? aEingabe.Auswaehlen(aSchritt.feld, aSchritt.wert)
                            : aEingabe.Tippen(aSchritt.feld, aSchritt.wert);
        // Called after every set step, whether or not the field took the value.
        aEingabe.Verlassen();
        return erreicht;
    }

    // A reference, so the TAufruf must outlive this object, as it does in RunEntry.
    const TAufruf &fAufruf;
    QTextStream &fOut;
    bool fGezeigt = false;
    QString fFehler;
};

void AuftragLesen(TLYROrderKundenAuftrag &aAuftrag, qint32 aNummer)
{
    // Throws runtime_error, not CliUsageError, so these are not reported as bad arguments.
    if (!aAuftrag.LYRXmlLoadFromFile(aNummer))
        throw std::runtime_error(QStringLiteral("Auftrag %1 nicht gefunden").arg(aNummer).toStdString());
    if (aAuftrag.Beschaedigt())
        throw std::runtime_error(QStringLiteral("Die Auftragsdatei ist beschädigt: %1")
                                     .arg(QDir::toNativeSeparators(aAuftrag.LYRXmlGetAuftragsFileName()))
                                     .toStdString());
}

// The order as the main window opens it: by number, new, or new from a template.
// An existing order is locked before it is read and stays locked until the caller
// releases it after the save; false when another workstation holds it.
bool AuftragOeffnen(TLYROrderKundenAuftrag &aAuftrag, const QString &aText)
{
    const QString vorlage = QStringLiteral("template:");
    // Anything other than "new" or "template:NUMBER" must be a positive order number. A failed
    // lock is fatal only when the file exists, so a number without a file goes on to fail as "not
    // found".
    if (aText != QLatin1String("new") && !aText.startsWith(vorlage)) {
        const qint32 nummer = OrderNumber(aText);
        aAuftrag.SetAuftragsNr(nummer);
        if (!aAuftrag.LYRXmlLockFile() && QFileInfo::exists(aAuftrag.LYRXmlGetAuftragsFileName()))
            return false;
        AuftragLesen(aAuftrag, nummer);
        return true;
    }
    // A new order starts with both sides present.
    aAuftrag.SetRVorhanden(true);
    aAuftrag.SetLVorhanden(true);
    if (aText.startsWith(vorlage)) {
        // For "template:42", order 42 is read into this object and VorlageUebernehmen then turns
        // it into the new order.
        AuftragLesen(aAuftrag, OrderNumber(aText.mid(vorlage.size())));
        TAuftragsablauf::VorlageUebernehmen(aAuftrag);
    }
    aAuftrag.SetErstelltAm(NowDays());
    aAuftrag.SetGeaendertAm(NowDays());
    return true;
}

int RunEntry(const QStringList &args, QTextStream &out)
{
    const TAufruf aufruf = Lesen(args);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    TBaseDirSession session(aufruf.basisVerzeichnis);
    // A catalogue that fails to load is only a warning, and the entry goes on.
    if (!session.LoadCatalogue())
        err << "Warnung: Der Katalog konnte nicht geladen werden.\n";

    TStderrMeldungen meldungen(err);
    const TIniEingabeEinstellungen einstellungen;
    TAuftragEingabe eingabe(Gpl6Data(), einstellungen, meldungen);
    // Bad steps fail here, before any order is locked or read.
    SchritteMessen(aufruf.schritte, eingabe);
    TLYROrderKundenAuftrag auftrag(session.Katalog());
    // Read, edited and saved under one lock, so that no other workstation saves in between.
    const auto freigeben = qScopeGuard([&auftrag] { auftrag.LYRXmlUnlockfile(); });
    if (!AuftragOeffnen(auftrag, aufruf.auftrag)) {
        // The lock's reason goes to stderr, and the exit code is 1.
        meldungen.Inform(auftrag.LYRXmlSperrGrund());
        return 1;
    }

    TSchrittAnzeige anzeige(aufruf, out);
    const bool bestaetigt = eingabe.AuftragBearbeiten(auftrag, anzeige);
    out.flush();
    if (!anzeige.Fehler().isEmpty())
        err << anzeige.Fehler() << '\n';
    // Without confirmation, the exit code is 0 only when the form was shown and nothing failed, as
    // after a plain print without --save. A failed step, a disabled OK under --save, or a form
    // never shown gives 1.
    if (!bestaetigt)
        return anzeige.Gezeigt() && anzeige.Fehler().isEmpty() ? 0 : 1;

    // A new order gets its number only now, at save time. An existing order gets its change time
    // instead.
    if (auftrag.AuftragsNr() == 0)
        auftrag.SetAuftragsNr(qint32(NextOrderNumber()));
    else
        auftrag.SetGeaendertAm(NowDays());
    if (!auftrag.LYRXmlSaveToFile())
        throw std::runtime_error(QStringLiteral("Der Auftrag konnte nicht gespeichert werden: %1")
                                     .arg(QDir::toNativeSeparators(auftrag.LYRXmlGetAuftragsFileName()))
                                     .toStdString());
    // Printed only after the file was written.
    out << "saved " << auftrag.AuftragsNr() << '\n';
    return 0;
}

const CliCommandRegistrar entry({
    QStringLiteral("entry"),
    QStringLiteral("entry BASEDIR ORDER [--set CONTROL=VALUE | --click CONTROL]... [--save]\n"
                   "    ORDER: NUMBER, new or template:NUMBER"),
    RunEntry,
});

} // namespace
