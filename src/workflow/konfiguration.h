#pragma once
// The configuration dialog without its window: the value of every control, loading
// them from the settings files and saving them back, and the rules between controls.

#include <QString>
#include <QStringList>
#include <functional>

class TLYROrderIniG;
class TLYROrderIniL;
class TLYROrderIniPreset;
class TNoticesAndQuestions;

class TKonfiguration
{
public:
    // Shows the screen measurement for the two scales; true, with new scales, on OK.
    using TBildschirmVermessen = std::function<bool(double &aScaleX, double &aScaleY)>;

    // The fixed lists are filled, nothing is read yet. The settings files are read
    // and written through the given objects, which must outlive the configuration.
    TKonfiguration(const TLYROrderIniL &aIniL, const TLYROrderIniG &aIniG, const TLYROrderIniPreset &aIniPreset);

    // The captions of the option groups, in the order of their settings' values.
    static const QStringList &PortItems();
    static const QStringList &RateItems();
    static const QStringList &FlowControlItems();
    static const QStringList &StoplengthItems();
    static const QStringList &CharLengthItems();
    static const QStringList &ParityItems();

    // The one rule for the customer number, which the transmission checks too, and its warning.
    static const QString &KundennummerWarnung();
    // Six characters beginning with "D" or "d".
    static bool KundennummerKorrekt(const QString &aKdNr);

    // Reads every control's value from the settings files, which stay untouched.
    // Raises EConvertError when the stored SMTP port is no integer.
    void LoadData();
    // Writes every value, then warns about a customer number of the wrong form (the
    // values are stored all the same). Raises EInOutError when a value cannot be
    // written; the values before it are stored then.
    void SaveData(TNoticesAndQuestions &aNotices) const;

    // Ticking hides the mail panel, clearing shows it.
    bool SmtpLYRMailparameterVerwenden() const { return fSmtpLYRMailparameterVerwenden; }
    void SetSmtpLYRMailparameterVerwenden(bool aChecked) { fSmtpLYRMailparameterVerwenden = aChecked; }
    bool MailParameterSichtbar() const { return !fSmtpLYRMailparameterVerwenden; }

    // The tracer entries offered, in table order; the first is "Kein Tracer".
    const QStringList &TracerItems() const { return fTracerItems; }
    int TracerIndex() const { return fTracerIndex; }
    // Selecting an entry: the serial and screen controls are usable for a real tracer.
    void RgTracerClick(int aIndex);
    // Enables or disables the serial groups, the screen group, "Vermessen" and the scales together.
    void DisEn(bool aEnabled) { fSeriellAktiv = aEnabled; }
    bool SeriellAktiv() const { return fSeriellAktiv; }
    // The job folder is asked for only when the tracer comes through one.
    bool JobordnerAktiv() const;

    // "Vermessen": the measurement starts from the scale fields and fills them on OK.
    void Vermessen(const TBildschirmVermessen &aBildschirmVermessen);

    // A folder chosen with the browse button, as the directory field takes it: below
    // the base directory relative to it, elsewhere absolute.
    static QString GewaehltesVerzeichnis(const QString &aOrdner);

    const QStringList &AuthTypeItems() const { return fAuthTypeItems; }
    // The item the authentication text names, -1 when it names none.
    int AuthTypeIndex() const;

    QStringList DfueNetzwerkItems;
    int DfueNetzwerkIndex = -1;

    QString DirDaten;
    QString DirAuftraege;
    QString DirLog;

    QString OptikerKundennummer;
    QString OptikerPasswort;

    QString SmtpName;
    QString SmtpEMail;
    QString SmtpHost;
    QString SmtpUser;
    QString SmtpPasswort;
    double SmtpPort = 25;
    QString AuthType;
    bool SSL = false;
    QString SmtpEmpfaenger;

    // Indexes into the option groups' items.
    int PortIndex = 0;
    int RateIndex = 0;
    int FlowControlIndex = 0;
    int StoplengthIndex = 0;
    int CharLengthIndex = 0;
    int ParityIndex = 0;

    // [Tracer] Jobordner as stored.
    QString Jobordner;

    double PixelProCmX = 0;
    double PixelProCmY = 0;

private:
    const TLYROrderIniL &fIniL;
    const TLYROrderIniG &fIniG;
    const TLYROrderIniPreset &fIniPreset;
    bool fSmtpLYRMailparameterVerwenden = true;
    QStringList fTracerItems;
    int fTracerIndex = 0;
    bool fSeriellAktiv = false;
    QStringList fAuthTypeItems;
};
