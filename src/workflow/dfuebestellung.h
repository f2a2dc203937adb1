#pragma once
// The electronic transmission of the open orders ("DFÜ-Bestellung") without a
// window: the customer-number check, the mail parameters, building and mailing
// the interchange and marking the sent orders. Windows and the command line
// only supply the confirmation, the messages and a handler for the protocol.

#include "mail/nxmailsender.h"
#include "orders/auftragsspeicher.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TDfueEinstellungen;
class TOptikerZugang;

// The customer number checked by the configuration's rule (TKonfiguration::KundennummerKorrekt).
bool KundennummerPruefen(const TOptikerZugang &aOptiker);
// The configuration's warning, shown when the check fails.
QString KundennummerWarnung();

// Implicit TLS when the maker's preset or the local settings ask for it.
bool DfueMitTls(const TDfueEinstellungen &aEinstellungen);

struct TDfueMailParameter
{
    QString SmtpHost;
    int Port = 25;
    QString Absender; // envelope sender and From
    QString Empfaenger;
    QString Benutzer; // display name; passed on, not used
    QString SmtpUser;
    QString Passwort;
    TSmtpAuthType AuthType = smtpAuthLogin;
    QString Betreff;
    QString Text;
    QString Anhang; // the interchange file
    bool Tls = false;
    // Upgrade a plain connection with STARTTLS: on the submission port or when the
    // local settings ask for it. Takes the place of implicit TLS.
    bool StartTls = false;
    // Send in plain text to a server that should upgrade but does not offer it.
    bool UnverschluesseltErlaubt = false;
    // Certificates trusted in addition to the system's for the TLS server; empty for none.
    QString CaFile;
};

// The mail of a transmission from the settings: the maker's server parameters
// when the local settings say so, otherwise the shop's own. Raises EConvertError
// when the port setting is not a number.
TDfueMailParameter DfueMailParameter(const TDfueEinstellungen &aEinstellungen);

enum TDfueStatus {
    dfueNichtsZuSenden, // no open order with status "wird bestellt" that can be sent; nothing written
    dfueVersendet,      // the server accepted the mail; the sent orders are marked
    dfueNichtVersendet, // the mail was refused; no order changed
    dfueLaeuftBereits,  // this program's transmission is still running; nothing done
    dfueLaeuftAnderswo, // another workstation's transmission holds the shop's lock; nothing done
    // Ends of the whole flow before a transmission starts (TDfueAblauf):
    dfueKundennummerFalsch, // the customer number fails its check
    dfueNichtBestaetigt,    // the user did not confirm the start
};

struct TDfueErgebnis
{
    TDfueStatus Status = dfueNichtsZuSenden;
    // The orders in the interchange, in their order.
    QList<qint32> Gesendet;
    // Sent orders whose new status could not be saved: they still show as open
    // and must not simply be sent again.
    QList<qint32> NichtUmgestellt;
    // File names of the damaged order files on the open tab, which were not sent.
    QStringList Beschaedigt;
    // The protocol lines about single orders left out because another program holds
    // them, or sent but left open because their file changed before it was marked.
    QStringList Hinweise;
    // Why the mail was not sent, when it was not.
    TMailFehler Ursache = mailFehlerKeiner;
};

// "Die DFÜ-Bestellung läuft bereits an einem anderen Arbeitsplatz."
QString DfueLaeuftAnderswoText();

// The file whose lock a running transmission holds for the whole shop.
QString DfueSperrDatei();

// Step texts, server lines and the transmission's own protocol lines.
using TDfueTextHandler = std::function<void(const QString &aText)>;

// Takes the shop-wide transmission lock in the base directory (raises EInOutError
// when its file cannot be made), collects the open orders with status "wird
// bestellt" of the store and reads each again from its file under its own lock
// (damaged ones and those another program holds are left out and named in the
// result, those whose file says another status now are passed by), writes
// their interchange to LogDir() + "/LYROrder.dat", mails it with aSender (over
// implicit TLS when aTls is set and no STARTTLS upgrade is due; the mail and the
// shop's number from aEinstellungen) and,
// when the server has accepted it, changes every sent order whose file still
// holds what was sent to "ist bestellt (DFÜ)", and reloads the store. The locks
// are held until then. A failure to write the interchange raises and nothing is
// sent. aText receives aSender's step texts and server lines; the
// sender's handlers are cleared afterwards. aSchritt, when set, receives what is
// happening now in a few words: connecting, logging in, sending n orders. While the mail is on its way events
// are processed; a second call in that time does nothing, and a reload of the
// store asked for in that time is done once the transmission has ended.
TDfueErgebnis DfueBestellungSenden(TLYROrderAuftragsspeicher &aSpeicher, TNxMailSender &aSender,
                                   const TDfueEinstellungen &aEinstellungen, bool aTls, const TDfueTextHandler &aText,
                                   const TDfueTextHandler &aSchritt = {});
// True while a transmission runs.
bool DfueBestellungLaeuft();
