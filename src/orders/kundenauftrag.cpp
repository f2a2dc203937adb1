#include "orders/kundenauftrag.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/nxxmlparser.h"
#include "base/nxzipwriter.h"
#include "base/regularfile.h"
#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "base/xmlwrite.h"
#include "base/ziptempfiles.h"
#include "catalogue/edvcode.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"
#include "orders/orderfilelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <functional>
#include <limits>
#include <optional>

namespace {

using TOrder = TLYROrderKundenAuftrag;

// Dates at or below half a second are "no date".
constexpr double kHalfSecond = 1.0 / 172800.0;

const QString kDateiBeschaedigt = QStringLiteral("Datei beschädigt");
const QString kDelArchiv = QStringLiteral("LYROrderDelfiles.zip");
const QString kBackupArchivPrefix = QStringLiteral("LYROrderBak_");

// The number an order file's name stands for: "1001.nio" is order 1001. Any other
// name, also "01001.nio" or "1001.NIO", names no order: a save would write
// another file than the one read.
qint32 NummerAusDateiname(const QString &aDateiName)
{
    if (!aDateiName.endsWith(QLatin1String(".nio")))
        return 0;
    const QString stem = aDateiName.chopped(4);
    bool ok = false;
    const qint64 n = stem.toLongLong(&ok, 10);
    if (!ok || n <= 0 || n > std::numeric_limits<qint32>::max() || QString::number(n) != stem)
        return 0;
    return qint32(n);
}

QString BoolText(bool value)
{
    return QString(BoolDigit(value));
}

bool BoolFromText(const QString &text)
{
    return ParseInteger(text) > 0;
}

QString DateTimeText(TDateTime value)
{
    if (!(value > kHalfSecond))
        return {};
    return DateTimeFromDays(value).toString(QStringLiteral("yyyyMMddHHmm"));
}

// Read by position: yyyymmddhhnnss, a missing part counts as 0.
TDateTime DateTimeFromText(const QString &text)
{
    const auto part = [&text](int from, int length) { return int(ParseInteger(text.mid(from, length))); };
    const int year = part(0, 4), month = part(4, 2), day = part(6, 2);
    const int hour = part(8, 2), minute = part(10, 2), second = part(12, 2);
    TDateTime value = 0;
    if (year != 0 || month != 0 || day != 0) {
        const QDate date(year, month, day);
        if (date.isValid())
            value = DaysFromDate(date);
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return 0;
    return value + (hour * 3600 + minute * 60 + second) / 86400.0;
}

QString TextElement(const QString &name, const QString &text)
{
    return XmlElement(name, {}, text, xcText);
}

QString ParentElement(const QString &name, const QString &children, const QString &attributes = {})
{
    return XmlElement(name, attributes, children, xcElements);
}

struct TSideValues
{
    double sph, cyl, add, prisma, pd;
    qint32 achse, basis;
};

// An axis without cylinder and a base without prism mean nothing and are left out.
QString RefractionElement(const QString &name, const TSideValues &s)
{
    const bool sphereEmpty = IsZeroValue(s.sph) && IsZeroValue(s.cyl) && IsZeroValue(s.add) && s.achse == 0;
    const QString cylinder = TextElement(QStringLiteral("power"), FormatFixed(s.cyl, 2, true, IsZeroValue(s.cyl) && s.achse == 0))
                             + TextElement(QStringLiteral("axis"), IsZeroValue(s.cyl) ? QString() : FormatFixed(s.achse, 0));
    return ParentElement(
        name, TextElement(QStringLiteral("sphere"), FormatFixed(s.sph, 2, true, sphereEmpty))
                  + ParentElement(QStringLiteral("cylinder"), cylinder)
                  + TextElement(QStringLiteral("addition"), FormatFixed(s.add, 2, false, true))
                  + TextElement(QStringLiteral("prism"), FormatFixed(s.prisma, 2, true, IsZeroValue(s.prisma) && s.basis == 0))
                  + TextElement(QStringLiteral("base"), IsZeroValue(s.prisma) ? QString() : FormatFixed(s.basis, 0))
                  + TextElement(QStringLiteral("PD"), FormatFixed(s.pd, 1, false, true)));
}

QString RefractionLine(bool vorhanden, const TSideValues &s)
{
    if (!vorhanden)
        return {};
    return QStringLiteral("Sph:") + FormatFixed(s.sph, 2, true, false)
           + PrefixIfNotEmpty(QStringLiteral(" Cyl:"), FormatFixed(s.cyl, 2, true, s.achse == 0))
           + PrefixIfNotEmpty(QStringLiteral(" A:"), FormatFixed(s.achse, 0, true, IsZeroValue(s.cyl)))
           + PrefixIfNotEmpty(QStringLiteral(" Add:"), FormatFixed(s.add, 2, false, true))
           + PrefixIfNotEmpty(QStringLiteral(" Pri:"), FormatFixed(s.prisma, 2, true, s.basis == 0))
           + PrefixIfNotEmpty(QStringLiteral(" Bas:"), FormatFixed(s.basis, 0, true, IsZeroValue(s.prisma))
                                                           + PrefixIfNotEmpty(QStringLiteral(" PD:"), FormatFixed(s.pd, 1, true, false)));
}

QString DiameterElement(const QString &name, const Tgpl6Durchmesser &dm)
{
    const auto value = [](qint32 v) { return v != 0 ? QString::number(v) : QString(); };
    return ParentElement(name, TextElement(QStringLiteral("value1"), value(dm.dm1))
                                   + TextElement(QStringLiteral("value2"), value(dm.dm2))
                                   + TextElement(QStringLiteral("elliptic"), BoolText(dm.elliptisch)));
}

QString NameCodeElement(const QString &name, const QString &itemName, const QString &code)
{
    return ParentElement(name, TextElement(QStringLiteral("name"), itemName) + TextElement(QStringLiteral("code"), code));
}

QString OptionElement(const QString &name, const QString &itemName, const QString &code, double value)
{
    return ParentElement(name, TextElement(QStringLiteral("name"), itemName) + TextElement(QStringLiteral("code"), code)
                                   + TextElement(QStringLiteral("value"), FormatFixed(value, 1, false, false)));
}

QString NameWithCode(const QString &name, const QString &code)
{
    return SuffixIfNotEmpty(name, QStringLiteral("(") + code + QStringLiteral(") "));
}

// What the reader does with the content of an element, by its path in lower case.
using TContentReader = std::function<void(TOrder &, const QString &)>;

template<class Setter>
TContentReader Text(Setter set)
{
    return [set](TOrder &o, const QString &v) { (o.*set)(v); };
}
template<class Setter>
TContentReader Decimal(Setter set)
{
    return [set](TOrder &o, const QString &v) { (o.*set)(ParseDecimal(v)); };
}
template<class Setter>
TContentReader Integer(Setter set)
{
    return [set](TOrder &o, const QString &v) { (o.*set)(qint32(ParseInteger(v))); };
}
template<class Setter>
TContentReader Boolean(Setter set)
{
    return [set](TOrder &o, const QString &v) { (o.*set)(BoolFromText(v)); };
}
template<class Setter>
TContentReader Date(Setter set)
{
    return [set](TOrder &o, const QString &v) { (o.*set)(DateTimeFromText(v)); };
}

// Reads one part of a diameter: getter and setter of the side's diameter.
TContentReader DiameterPart(Tgpl6Durchmesser (TOrder::*get)() const,
                            void (TOrder::*set)(const Tgpl6Durchmesser &), int part)
{
    return [get, set, part](TOrder &o, const QString &v) {
        Tgpl6Durchmesser dm = (o.*get)();
        if (part == 1)
            dm.dm1 = qint32(ParseInteger(v));
        else if (part == 2)
            dm.dm2 = qint32(ParseInteger(v));
        else
            dm.elliptisch = BoolFromText(v);
        (o.*set)(dm);
    };
}

// An element path compared without regard to case. The key looks at text held
// elsewhere, so that a lookup needs no lower-case copy of every path it is given.
struct TPathKey
{
    QStringView path;
    bool operator==(const TPathKey &other) const
    {
        // Most paths differ in length; ASCII needs no case folding.
        if (path.size() != other.path.size())
            return false;
        for (qsizetype i = 0; i < path.size(); ++i) {
            const char16_t a = path[i].unicode(), b = other.path[i].unicode();
            if (a == b)
                continue;
            if (a >= 0x80 || b >= 0x80)
                return path.compare(other.path, Qt::CaseInsensitive) == 0;
            if ((a | 0x20) != (b | 0x20) || (a | 0x20) < u'a' || (a | 0x20) > u'z')
                return false;
        }
        return true;
    }
};

// The end of a path tells the paths apart well enough; hashing all of it costs more than it saves.
size_t qHash(const TPathKey &key, size_t seed = 0)
{
    size_t h = (seed ^ 0x9E3779B97F4A7C15ull) + size_t(key.path.size());
    for (const QChar c : key.path.right(16)) {
        const char16_t u = c.unicode();
        h = (h ^ (u < 0x80 ? (u >= u'A' && u <= u'Z' ? u + 32 : u) : c.toCaseFolded().unicode())) * 0x100000001B3ull;
    }
    return h;
}

struct TContentReaders
{
    QList<QString> paths; // the text the keys look at
    QHash<TPathKey, TContentReader> byPath;
};

const TContentReaders &ContentReaders()
{
    static const TContentReaders readers = [] {
        TContentReaders r;
        const auto add = [&r](const char *path, TContentReader reader) {
            r.paths.append(QStringLiteral("/lyrorder/") + QString::fromLatin1(path).toLower());
            r.byPath.insert(TPathKey{r.paths.constLast()}, std::move(reader));
        };
        add("order-id", Integer(&TOrder::SetAuftragsNr));
        add("orderdetails/kommision", Text(&TOrder::SetKommission));
        add("orderdetails/Bestellstatus", [](TOrder &o, const QString &v) {
            o.SetBestellStatus(BestellstatusFromCode(ParseInteger(v)));
        });
        add("orderdetails/ErstelltAm", Date(&TOrder::SetErstelltAm));
        add("orderdetails/GeaendertAm", Date(&TOrder::SetGeaendertAm));
        add("orderdetails/BestelltAm", Date(&TOrder::SetBestelltAm));
        add("lens/code", Text(&TOrder::SetGlasEDV));
        add("lens/name", Text(&TOrder::SetGlasName));
        add("lens/diameter/right/value1", DiameterPart(&TOrder::RDM, &TOrder::SetRDM, 1));
        add("lens/diameter/right/value2", DiameterPart(&TOrder::RDM, &TOrder::SetRDM, 2));
        add("lens/diameter/right/elliptic", DiameterPart(&TOrder::RDM, &TOrder::SetRDM, 0));
        add("lens/diameter/left/value1", DiameterPart(&TOrder::LDM, &TOrder::SetLDM, 1));
        add("lens/diameter/left/value2", DiameterPart(&TOrder::LDM, &TOrder::SetLDM, 2));
        add("lens/diameter/left/elliptic", DiameterPart(&TOrder::LDM, &TOrder::SetLDM, 0));
        add("lens/coating/name", Text(&TOrder::SetVergName));
        add("lens/coating/code", Text(&TOrder::SetVergEDV));
        add("lens/LO2", Boolean(&TOrder::SetLo2));
        add("lens/color/name", Text(&TOrder::SetFarbName));
        add("lens/color/code", Text(&TOrder::SetFarbEDV));
        add("lens/options1/name", Text(&TOrder::SetOption1Name));
        add("lens/options1/code", Text(&TOrder::SetOption1Edv));
        add("lens/options1/value", Decimal(&TOrder::SetOption1Wert));
        add("lens/options2/name", Text(&TOrder::SetOption2Name));
        add("lens/options2/code", Text(&TOrder::SetOption2Edv));
        add("lens/options2/value", Decimal(&TOrder::SetOption2Wert));
        add("lens/options3/name", Text(&TOrder::SetOption3Name));
        add("lens/options3/code", Text(&TOrder::SetOption3Edv));
        add("lens/options3/value", Decimal(&TOrder::SetOption3Wert));
        add("refraction/right/sphere", Decimal(&TOrder::SetRSph));
        add("refraction/right/cylinder/power", Decimal(&TOrder::SetRCyl));
        add("refraction/right/cylinder/axis", Integer(&TOrder::SetRAchse));
        add("refraction/right/addition", Decimal(&TOrder::SetRAdd));
        add("refraction/right/prism", Decimal(&TOrder::SetRPrisma));
        add("refraction/right/base", Integer(&TOrder::SetRBasis));
        add("refraction/right/PD", Decimal(&TOrder::SetRPd));
        add("refraction/left/sphere", Decimal(&TOrder::SetLSph));
        add("refraction/left/cylinder/power", Decimal(&TOrder::SetLCyl));
        add("refraction/left/cylinder/axis", Integer(&TOrder::SetLAchse));
        add("refraction/left/addition", Decimal(&TOrder::SetLAdd));
        add("refraction/left/prism", Decimal(&TOrder::SetLPrisma));
        add("refraction/left/base", Integer(&TOrder::SetLBasis));
        add("refraction/left/PD", Decimal(&TOrder::SetLPd));
        add("Frame/RHoehe", Decimal(&TOrder::SetRHoehe));
        add("Frame/LHoehe", Decimal(&TOrder::SetLHoehe));
        add("Frame/FSW", Decimal(&TOrder::SetFassungsscheibenwinkel));
        add("Frame/FVN", Decimal(&TOrder::SetFassungsvorneigung));
        add("Frame/HSA", Decimal(&TOrder::SetHSA));
        add("EKPreise/EKGlasR", Decimal(&TOrder::SetEKPreisGlasR));
        add("EKPreise/EKGlasL", Decimal(&TOrder::SetEKPreisGlasL));
        add("EKPreise/EKVergR", Decimal(&TOrder::SetEKPreisVergR));
        add("EKPreise/EKVergL", Decimal(&TOrder::SetEKPreisVergL));
        add("EKPreise/EKFarbR", Decimal(&TOrder::SetEKPreisFarbR));
        add("EKPreise/EKFarbL", Decimal(&TOrder::SetEKPreisFarbL));
        add("EKPreise/EKOpt1R", Decimal(&TOrder::SetEKPreisOpt1R));
        add("EKPreise/EKOpt1L", Decimal(&TOrder::SetEKPreisOpt1L));
        add("EKPreise/EKOpt2R", Decimal(&TOrder::SetEKPreisOpt2R));
        add("EKPreise/EKOpt2L", Decimal(&TOrder::SetEKPreisOpt2L));
        add("EKPreise/EKOpt3R", Decimal(&TOrder::SetEKPreisOpt3R));
        add("EKPreise/EKOpt3L", Decimal(&TOrder::SetEKPreisOpt3L));
        add("Tracer/Fertigrandung", Boolean(&TOrder::SetFertigrandung));
        add("Tracer/ScheibenBreite", Decimal(&TOrder::SetScheibenBreite));
        add("Tracer/ScheibenHoehe", Decimal(&TOrder::SetScheibenHoehe));
        add("Tracer/AZG", Decimal(&TOrder::SetAZG));
        add("Tracer/Mindestranddicke", Decimal(&TOrder::SetMindestranddicke));
        add("Tracer/Poliert", Boolean(&TOrder::SetGlasPoliert));
        add("Tracer/Fassungstyp", [](TOrder &o, const QString &v) { o.SetFassungstyp(FassungstypFromCode(ParseInteger(v))); });
        add("Tracer/Tracerdata128", Text(&TOrder::SetTracerdata128));
        add("Tracer/TracerdataNidek", Text(&TOrder::SetTracerdataNidek));
        add("Individual/Progression", Integer(&TOrder::SetProgression));
        add("Individual/Inset", Decimal(&TOrder::SetInset));
        add("Individual/DesignTyp", Text(&TOrder::SetDesigntyp));
        add("Individual/ReadDistance", Decimal(&TOrder::SetReadDistance));
        add("Individual/Gravur", Text(&TOrder::SetGravur));
        add("comment", Text(&TOrder::SetKommentar));
        add("protokoll", Text(&TOrder::SetProtokoll));
        add("memo", Text(&TOrder::SetNotiz));
        return r;
    }();
    return readers;
}

// The lens list of the process's catalogue; null where no catalogue exists (tools
// and tests without one), so that the lookups stay free of exceptions.
const Tgpl6DataGlasliste *Glasliste()
{
    try {
        return &Gpl6Data().Glasliste();
    } catch (const EnxException &) {
        return nullptr;
    }
}

[[noreturn]] void RaiseInOut(const QString &context, const QString &text)
{
    throw EInOutError(QStringLiteral("TLYROrderKundenAuftrag.") + context + QStringLiteral(" -> ") + text);
}

// The log directory must exist: without it no backup can be kept, and an order
// is never saved without its backup.
QString CheckedLogDir(const QString &context)
{
    const QString dir = LogDir();
    if (!QFileInfo(dir).isDir())
        RaiseInOut(context, QStringLiteral("Das Protokollverzeichnis \"%1\" existiert nicht. "
                                           "Der Auftrag wurde nicht gespeichert.").arg(QDir::toNativeSeparators(dir)));
    return dir;
}

// A damaged order would overwrite its file with what little was read of it, and an
// order without a number would become a file no order can be found under.
void CheckSavable(const TOrder &order)
{
    const QString context = QStringLiteral("LYRXmlSaveToFile");
    if (order.Beschaedigt())
        RaiseInOut(context, QStringLiteral("Die Auftragsdatei \"%1\" ist beschädigt und wird nicht überschrieben.")
                                .arg(order.DateiName()));
    if (order.AuftragsNr() <= 0)
        RaiseInOut(context, QStringLiteral("Ein Auftrag ohne gültige Auftragsnummer (%1) wird nicht gespeichert.")
                                .arg(order.AuftragsNr()));
}

void WriteOrderFile(const QString &fileName, const QByteArray &bytes, const TLYROrderFileLock *ownLock)
{
    const QString context = QStringLiteral("LYRXmlSaveToFile");
    // Our own lock covers the write; otherwise the lock is taken for the write, so
    // a save never overwrites an order that another workstation is editing.
    std::unique_ptr<TLYROrderFileLock> writeLock;
    if (!(ownLock && QFileInfo(fileName) == QFileInfo(ownLock->OrderFileName()))) {
        writeLock = std::make_unique<TLYROrderFileLock>(fileName);
        if (!writeLock->TryLock())
            RaiseInOut(context, QStringLiteral("Der Auftrag wird an einem anderen Arbeitsplatz bearbeitet: ")
                                    + QDir::toNativeSeparators(fileName));
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseInOut(context, file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(fileName));
}

void AddBackupEntry(const QString &entryName, const QByteArray &bytes)
{
    // The entry is added straight from memory: no loose copy can be left behind in
    // the log directory when the program stops half-way.
    const QString logDir = CheckedLogDir(QStringLiteral("LYRXmlSaveToBackupfile"));
    TLYROrderKundenAuftrag::LYRXmlArchivResteEntfernen();
    TnxZipWriter zip(logDir + u'/' + kBackupArchivPrefix + QDate::currentDate().toString(QStringLiteral("yyyyMM"))
                     + QStringLiteral(".zip"));
    zip.AddBytes(entryName, bytes);
    zip.Commit();
}

} // namespace

TLYROrderKundenAuftrag::TLYROrderKundenAuftrag() = default;

TLYROrderKundenAuftrag::~TLYROrderKundenAuftrag() = default;

void TLYROrderKundenAuftrag::SetAuftragsNr(qint32 aValue)
{
    fAuftragsNr = aValue;
    if (aValue == 0)
        fKommission.clear();
}

QString TLYROrderKundenAuftrag::GetGlasName()
{
    if (fGlasName.isEmpty() && !fGlasEDV.isEmpty())
        if (const Tgpl6DataGlasliste *glasliste = Glasliste())
            fGlasName = glasliste->GlasnameByEdvCode(fGlasEDV);
    return fGlasName;
}

QString TLYROrderKundenAuftrag::GlasTypName() const
{
    return GlastypName(GlasEinMehrstaerken(), GlasMaterial(), gtnrMaterialEinMehr, 1);
}

Tgpl6Einmehrstaerken TLYROrderKundenAuftrag::GlasEinMehrstaerken() const
{
    const Tgpl6DataGlasliste *glasliste = Glasliste();
    return glasliste ? glasliste->EinMehrstaerkenFromGlasEdv(fGlasEDV) : emEinstaerken;
}

Tgpl6Material TLYROrderKundenAuftrag::GlasMaterial() const
{
    const Tgpl6DataGlasliste *glasliste = Glasliste();
    return glasliste ? glasliste->MaterialFromGlasEdv(fGlasEDV) : emSilikat;
}

QString TLYROrderKundenAuftrag::LYRXmlGetAuftragsFileName() const
{
    return OrderFileName(fAuftragsNr);
}

QString TLYROrderKundenAuftrag::AuftragsNrText() const
{
    return fBeschaedigt && !fDateiName.isEmpty() ? fDateiName : QString::number(fAuftragsNr);
}

QString TLYROrderKundenAuftrag::Bestellstatusstring() const
{
    return fBeschaedigt ? kDateiBeschaedigt : BestellstatusText(fBestellStatus, 0);
}

QString TLYROrderKundenAuftrag::AuftragsFehlerString() const
{
    return fBeschaedigt ? kDateiBeschaedigt : QString();
}

void TLYROrderKundenAuftrag::AlsBeschaedigtMarkieren(qint32 aDateiNr)
{
    fBeschaedigt = true;
    fAuftragsNr = aDateiNr;
    fBestellStatus = LYROrderKaBsNichtBestellen;
}

bool TLYROrderKundenAuftrag::LYRXmlLoadFromFile(const QString &aFileName)
{
    QByteArray bytes;
    const TRegularFileRead read = ReadRegularFile(aFileName, bytes);
    if (read == rfMissing)
        return false;
    fDateiName = QFileInfo(aFileName).fileName();
    const qint32 dateiNr = NummerAusDateiname(fDateiName);
    if (read == rfRead)
        LYRXmlLoadFromBytes(bytes);
    // The file name decides which order this is: a copy of 1003 saved as 2001.nio
    // must never stand for 1003.
    if (read != rfRead || fBeschaedigt || fAuftragsNr != dateiNr)
        AlsBeschaedigtMarkieren(dateiNr);
    return true;
}

bool TLYROrderKundenAuftrag::LYRXmlLoadFromFile(qint32 aAuftragsNr)
{
    SetAuftragsNr(aAuftragsNr);
    return LYRXmlLoadFromFile(LYRXmlGetAuftragsFileName());
}

void TLYROrderKundenAuftrag::LYRXmlLoadFromBytes(const QByteArray &aBytes)
{
    fBeschaedigt = false;
    TnxXMLParser parser;
    parser.LoadFromBuffer(aBytes);
    const QHash<TPathKey, TContentReader> &readers = ContentReaders().byPath;
    static const QString rootPath = QStringLiteral("/lyrorder");
    static const QString lensPath = QStringLiteral("/lyrorder/lens");
    static const QString orderIdPath = QStringLiteral("/lyrorder/order-id");
    bool orderRoot = false;
    // As written, before it is cut to the field's size.
    std::optional<qint64> orderId;
    parser.SetOnScanLine([this, &readers, &orderRoot, &orderId](
                             TnxXMLParser &, TPartType partType, const QString &aElementpath, const QString &,
                             const QString &aValue, const QString &AttribName, const QString &AttribValue) {
        switch (partType) {
        case ptStartTag:
        case ptEmptyTag:
            if (aElementpath.lastIndexOf(u'/') == 0)
                orderRoot = aElementpath.compare(rootPath, Qt::CaseInsensitive) == 0;
            if (AttribName.compare(u"side", Qt::CaseInsensitive) == 0
                && aElementpath.compare(lensPath, Qt::CaseInsensitive) == 0) {
                if (AttribValue.compare(u"both", Qt::CaseInsensitive) == 0) {
                    fRVorhanden = true;
                    fLVorhanden = true;
                } else if (AttribValue.compare(u"right", Qt::CaseInsensitive) == 0) {
                    fRVorhanden = true;
                } else if (AttribValue.compare(u"left", Qt::CaseInsensitive) == 0) {
                    fLVorhanden = true;
                }
            }
            break;
        case ptContent:
        case ptCData: {
            const auto reader = readers.constFind(TPathKey{aElementpath});
            if (reader == readers.constEnd())
                break;
            (*reader)(*this, aValue);
            if (aElementpath.compare(orderIdPath, Qt::CaseInsensitive) == 0)
                orderId = ParseInteger(aValue);
            break;
        }
        case ptEndTag:
            break;
        }
    });
    // Only a whole document is an order: a file cut short by a full disk reads
    // well up to the cut and would go out without the rest.
    const bool complete = parser.ScanAll();
    if (!complete || !orderRoot || !orderId || *orderId <= 0 || *orderId > std::numeric_limits<qint32>::max())
        AlsBeschaedigtMarkieren(0);
}

void TLYROrderKundenAuftrag::LYRXmlRefresh()
{
    LYRXmlLoadFromFile(fAuftragsNr);
}

QString TLYROrderKundenAuftrag::GetXmlString()
{
    QString side;
    if (fRVorhanden && fLVorhanden)
        side = QStringLiteral("both");
    else if (fRVorhanden)
        side = QStringLiteral("right");
    else if (fLVorhanden)
        side = QStringLiteral("left");

    const QString orderdetails = TextElement(QStringLiteral("kommision"), fKommission)
                                 + TextElement(QStringLiteral("Bestellstatus"), QString::number(BestellstatusCode(fBestellStatus)))
                                 + TextElement(QStringLiteral("ErstelltAm"), DateTimeText(fErstelltAm))
                                 + TextElement(QStringLiteral("GeaendertAm"), DateTimeText(fGeaendertAm))
                                 + TextElement(QStringLiteral("BestelltAm"), DateTimeText(fBestelltAm));
    const QString lens = TextElement(QStringLiteral("code"), fGlasEDV) + TextElement(QStringLiteral("name"), GetGlasName())
                         + ParentElement(QStringLiteral("diameter"), DiameterElement(QStringLiteral("right"), fRDM)
                                                                         + DiameterElement(QStringLiteral("left"), fLDM))
                         + NameCodeElement(QStringLiteral("coating"), fVergName, fVergEDV)
                         + TextElement(QStringLiteral("LO2"), BoolText(fLo2))
                         + NameCodeElement(QStringLiteral("color"), fFarbName, fFarbEDV)
                         + OptionElement(QStringLiteral("options1"), fOption1Name, fOption1Edv, fOption1Wert)
                         + OptionElement(QStringLiteral("options2"), fOption2Name, fOption2Edv, fOption2Wert)
                         + OptionElement(QStringLiteral("options3"), fOption3Name, fOption3Edv, fOption3Wert);
    const QString refraction
        = RefractionElement(QStringLiteral("right"), {fRSph, fRCyl, fRAdd, fRPrisma, fRPd, fRAchse, fRBasis})
          + RefractionElement(QStringLiteral("left"), {fLSph, fLCyl, fLAdd, fLPrisma, fLPd, fLAchse, fLBasis});
    const auto fixed1 = [](const char *name, double v) { return TextElement(QString::fromLatin1(name), FormatFixed(v, 1, false, false)); };
    const auto fixed2 = [](const char *name, double v) { return TextElement(QString::fromLatin1(name), FormatFixed(v, 2, false, false)); };
    const auto general = [](const char *name, double v) { return TextElement(QString::fromLatin1(name), FormatGeneral(v)); };
    const QString frame = fixed1("RHoehe", fRHoehe) + fixed1("LHoehe", fLHoehe) + fixed1("FSW", fFassungsscheibenwinkel)
                          + fixed1("FVN", fFassungsvorneigung) + fixed1("HSA", fHSA);
    const QString prices = fixed2("EKGlasR", fEKPreisGlasR) + fixed2("EKGlasL", fEKPreisGlasL)
                           + fixed2("EKVergR", fEKPreisVergR) + fixed2("EKVergL", fEKPreisVergL)
                           + fixed2("EKFarbR", fEKPreisFarbR) + fixed2("EKFarbL", fEKPreisFarbL)
                           + fixed2("EKOpt1R", fEKPreisOpt1R) + fixed2("EKOpt1L", fEKPreisOpt1L)
                           + fixed2("EKOpt2R", fEKPreisOpt2R) + fixed2("EKOpt2L", fEKPreisOpt2L)
                           + fixed2("EKOpt3R", fEKPreisOpt3R) + fixed2("EKOpt3L", fEKPreisOpt3L);
    const QString tracer = TextElement(QStringLiteral("Fertigrandung"), BoolText(fFertigrandung)) + general("PdR", fRPd)
                           + general("PdL", fLPd) + general("HoeheR", fRHoehe) + general("HoeheL", fLHoehe)
                           + general("ScheibenBreite", fScheibenBreite) + general("ScheibenHoehe", fScheibenHoehe)
                           + general("AZG", fAZG)
                           + TextElement(QStringLiteral("FassungsTyp"), QString::number(FassungstypCode(fFassungstyp)))
                           + TextElement(QStringLiteral("Poliert"), BoolText(fGlasPoliert))
                           + general("Mindestranddicke", fMindestranddicke)
                           + TextElement(QStringLiteral("Tracerdata128"), fTracerdata128)
                           + TextElement(QStringLiteral("TracerdataNidek"), fTracerdataNidek);
    const QString individual = TextElement(QStringLiteral("Progression"), QString::number(fProgression))
                               + fixed1("Inset", fInset) + TextElement(QStringLiteral("Designtyp"), fDesigntyp)
                               + fixed1("ReadDistance", fReadDistance) + TextElement(QStringLiteral("Gravur"), fGravur);

    const QString root = TextElement(QStringLiteral("order-id"), QString::number(fAuftragsNr))
                         + ParentElement(QStringLiteral("orderdetails"), orderdetails)
                         + ParentElement(QStringLiteral("lens"), lens, XmlAttribute(QStringLiteral("side"), side))
                         + ParentElement(QStringLiteral("refraction"), refraction)
                         + ParentElement(QStringLiteral("Frame"), frame) + ParentElement(QStringLiteral("EKPreise"), prices)
                         + ParentElement(QStringLiteral("Tracer"), tracer)
                         + ParentElement(QStringLiteral("Individual"), individual)
                         + TextElement(QStringLiteral("comment"), fKommentar)
                         + TextElement(QStringLiteral("protokoll"), fProtokoll) + TextElement(QStringLiteral("memo"), fNotiz);
    return XmlDocument(ParentElement(QStringLiteral("LYROrder"), root));
}

void TLYROrderKundenAuftrag::LYRXmlSaveToFile(const QString &aFileName)
{
    CheckSavable(*this);
    WriteOrderFile(aFileName, EncodeAnsiLines({GetXmlString()}), fLock.get());
}

bool TLYROrderKundenAuftrag::LYRXmlSaveToFile()
{
    CheckSavable(*this);
    // One document for the backup and the order file.
    const QByteArray bytes = EncodeAnsiLines({GetXmlString()});
    AddBackupEntry(LYRXmlGetBackupFileName(), bytes);
    try {
        WriteOrderFile(LYRXmlGetAuftragsFileName(), bytes, fLock.get());
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString TLYROrderKundenAuftrag::LYRXmlGetBackupFileName() const
{
    return QString::number(fAuftragsNr) + u'-'
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".niobak");
}

void TLYROrderKundenAuftrag::LYRXmlSaveToBackupfile()
{
    LYRXmlSaveToBackupfile(LYRXmlGetBackupFileName());
}

void TLYROrderKundenAuftrag::LYRXmlSaveToBackupfile(const QString &aFileName)
{
    AddBackupEntry(aFileName, EncodeAnsiLines({GetXmlString()}));
}

void TLYROrderKundenAuftrag::LYRXmlSaveToDelFile()
{
    const QString logDir = CheckedLogDir(QStringLiteral("LYRXmlSaveToDelFile"));
    LYRXmlArchivResteEntfernen();
    TnxZipWriter zip(logDir + u'/' + kDelArchiv);
    zip.AddFile(LYRXmlGetAuftragsFileName(), QString::number(fAuftragsNr) + QStringLiteral(".nio"));
    zip.Commit();
}

bool TLYROrderKundenAuftrag::LYRXmlDoDeleteFile()
{
    const QString fileName = LYRXmlGetAuftragsFileName();
    if (fBeschaedigt || !QFileInfo::exists(fileName))
        return false;
    // Deleting is writing: an order that another workstation is editing stays.
    std::unique_ptr<TLYROrderFileLock> deleteLock;
    if (!fLock) {
        deleteLock = std::make_unique<TLYROrderFileLock>(fileName);
        if (!deleteLock->TryLock())
            return false;
    }
    AddToProtokoll(QStringLiteral("Gelöscht"));
    // Archived first: when the archive cannot be written, the order file stays.
    LYRXmlSaveToDelFile();
    const bool removed = QFile::remove(fileName);
    LYRXmlUnlockfile();
    return removed;
}

void TLYROrderKundenAuftrag::LYRXmlArchivResteEntfernen()
{
    const QString logDir = LogDir();
    RemoveStaleZipTempFiles(logDir, kBackupArchivPrefix + QStringLiteral("*.zip"));
    RemoveStaleZipTempFiles(logDir, kDelArchiv);
}

bool TLYROrderKundenAuftrag::LYRXmlLockFile()
{
    if (fAuftragsNr == 0)
        return true;
    if (fLock)
        return true;
    const QString fileName = LYRXmlGetAuftragsFileName();
    if (!QFileInfo::exists(fileName))
        return false;
    auto lock = std::make_unique<TLYROrderFileLock>(fileName);
    if (!lock->TryLock())
        return false;
    fLock = std::move(lock);
    return true;
}

void TLYROrderKundenAuftrag::LYRXmlUnlockfile()
{
    fLock.reset();
}

bool TLYROrderKundenAuftrag::LYRXmlSelfLocked() const
{
    return fLock != nullptr;
}

QString TLYROrderKundenAuftrag::RefraRechtsString() const
{
    return RefractionLine(fRVorhanden, {fRSph, fRCyl, fRAdd, fRPrisma, fRPd, fRAchse, fRBasis});
}

QString TLYROrderKundenAuftrag::RefraLinksString() const
{
    return RefractionLine(fLVorhanden, {fLSph, fLCyl, fLAdd, fLPrisma, fLPd, fLAchse, fLBasis});
}

QString TLYROrderKundenAuftrag::GlasKomplettString()
{
    return GetGlasName() + QStringLiteral("(") + fGlasEDV + QStringLiteral(") ") + NameWithCode(fVergName, fVergEDV)
           + SuffixIfNotEmpty(Lo2Str(), QStringLiteral(" ")) + NameWithCode(fFarbName, fFarbEDV)
           + NameWithCode(fOption1Name, fOption1Edv) + NameWithCode(fOption2Name, fOption2Edv)
           + NameWithCode(fOption3Name, fOption3Edv);
}

QString TLYROrderKundenAuftrag::Lo2Str() const
{
    return fLo2 ? QStringLiteral("Lo2") : QString();
}

QString TLYROrderKundenAuftrag::Lo2Edv() const
{
    return fLo2 ? QStringLiteral("B04") : QString();
}

double TLYROrderKundenAuftrag::DurchbiegungWert() const
{
    const auto isA03 = [](const QString &code) { return TEdvCodeEqual()(code, QStringLiteral("A03")); };
    if (isA03(fOption1Edv))
        return fOption1Wert;
    if (isA03(fOption2Edv))
        return fOption2Wert;
    return 0;
}

QString TLYROrderKundenAuftrag::FassungsscheibenwinkelStr() const
{
    return FormatFixed(fFassungsscheibenwinkel, 1, false, false);
}

QString TLYROrderKundenAuftrag::FassungsvorneigungStr() const
{
    return FormatFixed(fFassungsvorneigung, 1, false, false);
}

QString TLYROrderKundenAuftrag::HSAStr() const
{
    return FormatFixed(fHSA, 1, false, false);
}

void TLYROrderKundenAuftrag::AddToProtokoll(const QString &aLine, TDateTime aTimestamp)
{
    const QDateTime time = aTimestamp < 1 ? QDateTime::currentDateTime() : DateTimeFromDays(aTimestamp);
    QStringList lines = SplitLines(fProtokoll);
    lines.append(time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral("   ") + aLine);
    fProtokoll = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TLYROrderKundenAuftrag::CheckPlusMinusCylinder()
{
    const auto convert = [](double &sph, double &cyl, qint32 &achse) {
        if (!(cyl < 0))
            return false;
        sph += cyl;
        cyl = -cyl;
        // Computed wide: 90 more on an axis near the top of the range would
        // overflow; with 180 taken off every result fits again.
        qint64 neu = qint64(achse) + 90;
        if (neu >= 180)
            neu -= 180;
        achse = qint32(neu);
        return true;
    };
    const bool right = convert(fRSph, fRCyl, fRAchse);
    const bool left = convert(fLSph, fLCyl, fLAchse);
    return right || left;
}
