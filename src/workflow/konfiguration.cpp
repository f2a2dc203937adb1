#include "workflow/konfiguration.h"

#include "app/directories.h"
#include "app/lyrorderinig.h"
#include "app/lyrorderinil.h"
#include "app/lyrorderinipreset.h"
#include "base/noticesandquestions.h"
#include "base/valuetext.h"
#include "mail/smtpauthtype.h"
#include "tracer/tracertype.h"

#include <QDir>
#include <cmath>
#include <iterator>

namespace {

// The option values the groups stand for, item by item.
constexpr int kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 115200};
// The index of 9600 in kRates, taken for a stored rate that is not listed.
constexpr int kRate9600 = 3;

// The index of aValue among aValues, aOther when it is none of them.
template<class Values>
int IndexOrOther(qint64 aValue, const Values &aValues, int aOther)
{
    // Example: 38400 gives 5; 57600 matches nothing and gives aOther.
    for (int i = 0; i < int(std::size(aValues)); ++i)
        if (aValues[i] == aValue)
            return i;
    return aOther;
}

// Index 0, 1 or 2 for a stored 0, 1 or 2 (or 3 for flow control); anything else is 0.
int SmallIndex(qint64 aValue, int aCount)
{
    // Example with three items: 2 gives 2, while 5 or -1 gives 0.
    return aValue > 0 && aValue < aCount ? int(aValue) : 0;
}

// A number as its field with aDecimals decimals shows it, and so saves it.
double AsShown(double aValue, int aDecimals)
{
    // Formatted and parsed back so the value held equals the field's text: 37.84 with one decimal
    // becomes 37.8.
    return ParseDecimal(FormatFixed(aValue, aDecimals));
}

int IndexIgnoringCase(const QStringList &aItems, const QString &aText)
{
    for (int i = 0; i < aItems.size(); ++i)
        if (aItems[i].compare(aText, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

TKonfiguration::TKonfiguration(const TLYROrderIniL &aIniL, const TLYROrderIniG &aIniG,
                               const TLYROrderIniPreset &aIniPreset)
    : fIniL(aIniL), fIniG(aIniG), fIniPreset(aIniPreset)
{
    // Filled once here; AuthTypeIndex and LoadData match against them.
    SmtpAuthTypesToStrings(fAuthTypeItems);
    // One caption per entry of TracerTypesInConfigList, in its order, so fTracerIndex indexes both
    // alike as SaveData and JobordnerAktiv expect.
    for (TnxVardoActiveTTracertype typ : TracerTypesInConfigList())
        fTracerItems.append(TracerTypeName(typ));
}

const QStringList &TKonfiguration::PortItems()
{
    static const QStringList items{QStringLiteral("kein Anschluss"), QStringLiteral("COM 1"), QStringLiteral("COM 2"),
                                   QStringLiteral("COM 3"),          QStringLiteral("COM 4"), QStringLiteral("COM 5"),
                                   QStringLiteral("COM 6"),          QStringLiteral("COM 7"), QStringLiteral("COM 8")};
    return items;
}

const QStringList &TKonfiguration::RateItems()
{
    // Built once, at the first call, from kRates, so each caption's index is its rate's index.
    static const QStringList items = [] {
        QStringList rates;
        for (int rate : kRates)
            rates.append(QString::number(rate));
        return rates;
    }();
    return items;
}

const QStringList &TKonfiguration::FlowControlItems()
{
    static const QStringList items{QStringLiteral("keine"), QStringLiteral("DTR/DSR"), QStringLiteral("RTS/CTS"),
                                   QStringLiteral("XON/XOFF")};
    return items;
}

const QStringList &TKonfiguration::StoplengthItems()
{
    static const QStringList items{QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")};
    return items;
}

const QStringList &TKonfiguration::CharLengthItems()
{
    static const QStringList items{QStringLiteral("7 Bit"), QStringLiteral("8 Bit")};
    return items;
}

const QStringList &TKonfiguration::ParityItems()
{
    static const QStringList items{QStringLiteral("keine"), QStringLiteral("ungerade"), QStringLiteral("gerade")};
    return items;
}

const QString &TKonfiguration::KundennummerWarnung()
{
    static const QString text = QStringLiteral(
        "Die Kundennummer ist nicht oder nicht korrekt eingegeben worden!\r\n\r\n"
        "Bitte ändern Sie diese unter \"Einstellungen -> Auftrag\", \r\n\r\n"
        "da ansonsten keine Bestellungen übertragen werden! Format: D*****");
    return text;
}

bool TKonfiguration::KundennummerKorrekt(const QString &aKdNr)
{
    // "D12345" and "d12345" pass; "D1234" (five characters) and "X12345" fail.
    return aKdNr.size() == 6 && (aKdNr.startsWith(u'D') || aKdNr.startsWith(u'd'));
}

void TKonfiguration::LoadData()
{
    const TLYROrderIniL &iniL = fIniL;
    const TLYROrderIniG &iniG = fIniG;

    DirDaten = iniL.Verzeichnis_Daten();
    DirAuftraege = iniL.Verzeichnis_Order();
    DirLog = iniL.Verzeichnis_Log();

    // With the preset flagged, its account replaces the mail fields; SaveData then stores them in
    // IniL and clears the flag, so the next load reads IniL.
    if (iniG.UsePreset()) {
        const TLYROrderIniPreset &preset = fIniPreset;
        SmtpName = preset.Mail_Benutzer();
        SmtpEMail = preset.Mail_MailAdresse();
        SmtpHost = preset.Mail_SmtpHost();
        SmtpUser = preset.Mail_SmtpUser();
        SmtpPasswort = preset.Mail_SmtpPasswort();
        SmtpEmpfaenger = preset.Mail_Empfaenger();
        AuthType = preset.Mail_SmtpAuth();
    } else {
        SmtpName = iniL.Mail_Benutzer();
        SmtpEMail = iniL.Mail_MailAdresse();
        SmtpHost = iniL.Mail_SmtpHost();
        SmtpUser = iniL.Mail_SmtpUser();
        SmtpPasswort = iniL.Mail_SmtpPasswort();
        SmtpEmpfaenger = iniL.Mail_Empfaenger();
        AuthType = iniL.Mail_SmtpAuth();
    }
    // A listed name is selected, and then shows as the list spells it.
    if (const int index = AuthTypeIndex(); index >= 0)
        AuthType = fAuthTypeItems[index];

    // Held as a double for the number field; SaveData truncates it back.
    SmtpPort = double(iniL.Mail_SMTPPort());
    SSL = iniL.Mail_SSL();
    SetSmtpLYRMailparameterVerwenden(iniL.Mail_SmtpLYRVorgabe());

    OptikerKundennummer = iniG.Optiker_KdNr();
    OptikerPasswort = iniG.Optiker_Passwort();

    const QString netzwerk = iniL.Mail_DFUENetzwerk();
    // A stored network that is not listed is appended and selected, so saving writes it back
    // unchanged. Example: an empty list and a stored "LAN" give items ["LAN"] and index 0.
    DfueNetzwerkIndex = IndexIgnoringCase(DfueNetzwerkItems, netzwerk);
    if (DfueNetzwerkIndex < 0) {
        DfueNetzwerkItems.append(netzwerk);
        DfueNetzwerkIndex = int(DfueNetzwerkItems.size()) - 1;
    }

    // Reset to the first entry first, so a stored type with no listed caption leaves the serial
    // controls disabled.
    RgTracerClick(0);
    const int gespeichert = IndexIgnoringCase(fTracerItems, TracerTypeName(TracerTypeFromCode(iniL.TracerTyp())));
    if (gespeichert >= 0)
        RgTracerClick(gespeichert);

    PortIndex = int(iniL.Tracer_ComPort());
    RateIndex = IndexOrOther(iniL.Tracer_rate(), kRates, kRate9600);
    // Any stored length other than 7 selects "8 Bit".
    CharLengthIndex = iniL.Tracer_CharLength() == 7 ? 0 : 1;
    ParityIndex = SmallIndex(iniL.Tracer_Parity(), int(ParityItems().size()));
    StoplengthIndex = SmallIndex(iniL.Tracer_StopLength(), int(StoplengthItems().size()));
    FlowControlIndex = SmallIndex(iniL.Tracer_FlowCtrl(), int(FlowControlItems().size()));
    Jobordner = iniL.Tracer_Jobordner();

    PixelProCmX = AsShown(iniL.BildschirmResppcX(), 1);
    PixelProCmY = AsShown(iniL.BildschirmResppcY(), 1);
}

void TKonfiguration::SaveData(TNoticesAndQuestions &aNotices) const
{
    const TLYROrderIniL &iniL = fIniL;
    const TLYROrderIniG &iniG = fIniG;

    iniL.SetVerzeichnis_Daten(DirDaten);
    iniL.SetVerzeichnis_Order(DirAuftraege);
    iniL.SetVerzeichnis_Log(DirLog);

    iniL.SetMail_Benutzer(SmtpName);
    iniL.SetMail_MailAdresse(SmtpEMail);
    iniL.SetMail_SmtpHost(SmtpHost);
    iniL.SetMail_SmtpUser(SmtpUser);
    iniL.SetMail_SmtpPasswort(SmtpPasswort);
    iniL.SetMail_Empfaenger(SmtpEmpfaenger);
    iniL.SetMail_SmtpAuth(AuthType);
    iniL.SetMail_SSL(SSL);
    iniL.SetMail_SmtpLYRVorgabe(fSmtpLYRMailparameterVerwenden);
    // Truncated toward zero: 25.9 is stored as 25.
    iniL.SetMail_SMTPPort(qint64(std::trunc(SmtpPort)));

    iniG.SetOptiker_KdNr(OptikerKundennummer);
    iniG.SetOptiker_Passwort(OptikerPasswort);
    // The values just written are the workstation's own, so they are read from now on.
    iniG.SetUsePreset(false);

    // An index out of range stores an empty name.
    iniL.SetMail_DFUENetzwerk(DfueNetzwerkIndex >= 0 && DfueNetzwerkIndex < DfueNetzwerkItems.size()
                                  ? DfueNetzwerkItems[DfueNetzwerkIndex]
                                  : QString());

    const QList<TnxVardoActiveTTracertype> typen = TracerTypesInConfigList();
    // An index out of range stores the code 0.
    iniL.SetTracerTyp(fTracerIndex >= 0 && fTracerIndex < typen.size() ? TracerTypeCode(typen[fTracerIndex]) : 0);

    iniL.SetBildschirmResppcX(PixelProCmX);
    iniL.SetBildschirmResppcY(PixelProCmY);

    iniL.SetTracer_ComPort(PortIndex);
    // An index out of range stores 9600.
    iniL.SetTracer_rate(RateIndex >= 0 && RateIndex < int(std::size(kRates)) ? kRates[RateIndex] : 9600);
    iniL.SetTracer_CharLength(CharLengthIndex == 0 ? 7 : 8);
    // -1, i.e. no selection, is stored as the first item.
    iniL.SetTracer_Parity(qMax(ParityIndex, 0));
    iniL.SetTracer_StopLength(qMax(StoplengthIndex, 0));
    iniL.SetTracer_FlowCtrl(qMax(FlowControlIndex, 0));
    // A workstation without a job folder gets no key for it.
    if (!Jobordner.isEmpty() || !iniL.Tracer_Jobordner().isEmpty())
        iniL.SetTracer_Jobordner(Jobordner);

    // Checks the number as just stored above, not the field.
    if (!KundennummerKorrekt(iniG.Optiker_KdNr()))
        aNotices.Warn(KundennummerWarnung());
}

void TKonfiguration::RgTracerClick(int aIndex)
{
    fTracerIndex = aIndex;
    // Only index 0 disables; every other entry enables the serial and screen controls.
    DisEn(aIndex > 0);
}

bool TKonfiguration::JobordnerAktiv() const
{
    const QList<TnxVardoActiveTTracertype> typen = TracerTypesInConfigList();
    return fTracerIndex >= 0 && fTracerIndex < typen.size() && typen[fTracerIndex] == nxVatTtVcaJobordner;
}

void TKonfiguration::Vermessen(const TBildschirmVermessen &aBildschirmVermessen)
{
    double x = PixelProCmX;
    double y = PixelProCmY;
    // The callback works on copies, so a cancelled measurement leaves both scales as they were.
    if (!aBildschirmVermessen(x, y))
        return;
    PixelProCmX = AsShown(x, 1);
    PixelProCmY = AsShown(y, 1);
}

QString TKonfiguration::GewaehltesVerzeichnis(const QString &aOrdner)
{
    const QString ordner = QDir::cleanPath(QDir(aOrdner).absolutePath());
    const QString relativ = QDir(BaseDir()).relativeFilePath(ordner);
    // Only a relative name that the program reads back as this very folder.
    if (!relativ.startsWith(QLatin1String("..")) && QDir::cleanPath(ResolveDir(relativ)) == ordner)
        return relativ;
    // A folder outside the base directory, or whose relative name resolves elsewhere, is kept
    // absolute.
    return ordner;
}

int TKonfiguration::AuthTypeIndex() const
{
    // Matched with case ignored, so "login" finds "LOGIN".
    return IndexIgnoringCase(fAuthTypeItems, AuthType);
}
