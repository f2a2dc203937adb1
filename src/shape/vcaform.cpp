#include "shape/vcaform.h"

#include "base/textcodec.h"
#include "shape/nxlensform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// No real frame comes near this: a VCA length (box, distance, radius) beyond it is
// damaged data.
constexpr double kMaxVcaMM = 500.0;
// Four digits of hundredths.
constexpr int kMaxVardoWert = 9999;
// How far the mirrored sides of one frame may differ, in hundredths of a millimetre,
// before they count as shaped differently.
constexpr long kSeitenToleranz = 50;

// A VCA number; false for text that is no number or a length no frame has.
bool ReadVcaLength(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::fabs(value) <= kMaxVcaMM;
}

bool IstBuchstabe(QChar c)
{
    return (c.unicode() | 0x20) >= u'a' && (c.unicode() | 0x20) <= u'z';
}

QString Millimeter(double aWert)
{
    return QString::number(aWert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The radius at aLage, counted in steps of the equal angles of aRadien from index 0
// around the full circle, linear between the two nearest radii.
double RadiusBei(const QList<double> &aRadien, double aLage)
{
    const qsizetype n = aRadien.size();
    double lage = std::fmod(aLage, double(n));
    if (lage < 0)
        lage += double(n);
    const qsizetype i = qsizetype(std::floor(lage));
    const double anteil = lage - double(i);
    return aRadien[i % n] * (1 - anteil) + aRadien[(i + 1) % n] * anteil;
}

// Where the mirror about the vertical axis of the point at aIndex of a shape of
// aVon radii falls in a shape of aNach radii: angle theta goes to pi - theta.
double SpiegelLage(qsizetype aIndex, qsizetype aVon, qsizetype aNach)
{
    return double(aNach) / 2 - double(aIndex) * double(aNach) / double(aVon);
}

} // namespace

bool TVcaForm::IstVcaText(const QStringList &aLines)
{
    for (const QString &zeile : aLines) {
        qsizetype i = 0;
        // Framing (FS, STX) and blanks before the first record.
        while (i < zeile.size() && zeile[i].unicode() <= u' ')
            ++i;
        if (i == zeile.size())
            continue;
        if (!IstBuchstabe(zeile[i]))
            return false;
        const auto inLabel = [](QChar c) { return IstBuchstabe(c) || (c >= u'0' && c <= u'9') || c == u'_'; };
        while (i < zeile.size() && inLabel(zeile[i]))
            ++i;
        while (i < zeile.size() && zeile[i] == u' ')
            ++i;
        return i < zeile.size() && zeile[i] == u'=';
    }
    return false;
}

TVcaForm TVcaForm::Lesen(const QStringList &aLines)
{
    TVcaForm form;
    auto readPaar = [](const QString &value) {
        TPaar paar;
        const QStringList teile = value.split(QLatin1Char(';'));
        if (teile.size() < 2)
            return paar;
        const bool okR = ReadVcaLength(teile[0], paar.rechts);
        const bool okL = ReadVcaLength(teile[1], paar.links);
        paar.vorhanden = okR && okL;
        return paar;
    };

    TSeite *seite = nullptr;
    for (const QString &rawLine : aLines) {
        const QString line = rawLine.trimmed();
        const qsizetype gleich = line.indexOf(QLatin1Char('='));
        if (gleich < 0)
            continue;
        const QString label = line.left(gleich).trimmed().toUpper();
        const QString value = line.mid(gleich + 1).trimmed();
        if (label == QLatin1String("HBOX")) {
            form.fHbox = readPaar(value);
        } else if (label == QLatin1String("VBOX")) {
            form.fVbox = readPaar(value);
        } else if (label == QLatin1String("DBL")) {
            if (!ReadVcaLength(value, form.fDbl))
                form.fDbl = 0;
        } else if (label == QLatin1String("TRCFMT")) {
            const QStringList felder = value.split(QLatin1Char(';'));
            seite = nullptr;
            if (felder.size() > 3) {
                const QString s = felder[3].trimmed().toUpper();
                if (s == QLatin1String("R"))
                    seite = &form.fRechts;
                else if (s == QLatin1String("L"))
                    seite = &form.fLinks;
            }
            if (seite) {
                bool ok = false;
                const qsizetype anzahl = felder[1].trimmed().toInt(&ok);
                if (!ok || anzahl <= 0 || seite->angekuendigt < 0)
                    seite->angekuendigt = -1;
                else
                    seite->angekuendigt += anzahl;
                seite->textGleichwinklig = seite->textGleichwinklig && felder[0].trimmed() == QLatin1String("1")
                                           && felder[2].trimmed().toUpper() == QLatin1String("E");
            }
        } else if (label == QLatin1String("R")) {
            // Radii before any side was announced belong to no lens.
            if (!seite)
                continue;
            for (const QString &feld : value.split(QLatin1Char(';'))) {
                const QString f = feld.trimmed();
                if (f.isEmpty())
                    continue;
                // Hundredths of a millimetre; an unreadable radius is 0.
                const double radius = f.toInt() / 100.0;
                seite->radien.append(std::fabs(radius) <= kMaxVcaMM ? radius : 0);
            }
        } else {
            continue;
        }
        form.fSaetze.append(line);
    }
    return form;
}

QString TVcaForm::Mangel(bool aStreng) const
{
    if (!fHbox.vorhanden)
        return QStringLiteral("Die Formdaten enthalten keine lesbare Boxbreite (HBOX).");
    if (!fVbox.vorhanden)
        return QStringLiteral("Die Formdaten enthalten keine lesbare Boxhöhe (VBOX).");
    if (fRechts.radien.isEmpty() && fLinks.radien.isEmpty())
        return QStringLiteral("Die Formdaten enthalten keine Radien (R).");
    if (!aStreng)
        return {};
    for (const auto &[seite, name] : {std::pair{&fRechts, "rechte"}, std::pair{&fLinks, "linke"}}) {
        if (seite->radien.isEmpty())
            continue;
        if (!seite->textGleichwinklig || seite->angekuendigt < 0)
            return QStringLiteral("Die %1 Form ist nicht als Text mit gleichen Winkelschritten angegeben "
                                  "(TRCFMT=1;Anzahl;E;...).")
                .arg(QLatin1String(name));
        if (seite->radien.size() != seite->angekuendigt)
            return QStringLiteral("Die %1 Form ist unvollständig: %2 von %3 Radien.")
                .arg(QLatin1String(name))
                .arg(seite->radien.size())
                .arg(seite->angekuendigt);
    }
    return {};
}

QList<double> TVcaForm::Radien() const
{
    if (RechtsGenommen())
        return fRechts.radien;
    QList<double> radien;
    const qsizetype n = fLinks.radien.size();
    for (qsizetype i = 0; i < n; ++i)
        radien.append(RadiusBei(fLinks.radien, SpiegelLage(i, n, n)));
    return radien;
}

double TVcaForm::Seitenabweichung() const
{
    const QList<double> &rechts = fRechts.radien;
    const QList<double> &links = fLinks.radien;
    if (rechts.isEmpty() || links.isEmpty())
        return 0;
    // Between its points each side is a straight line, so the largest difference
    // lies at a point of one side; the mirror maps each side onto the other alike.
    double abweichung = 0;
    for (const auto &[von, nach] : {std::pair{&rechts, &links}, std::pair{&links, &rechts}}) {
        for (qsizetype i = 0; i < von->size(); ++i) {
            const double gespiegelt = RadiusBei(*nach, SpiegelLage(i, von->size(), nach->size()));
            abweichung = std::max(abweichung, std::fabs((*von)[i] - gespiegelt));
        }
    }
    return abweichung;
}

QString TVcaForm::Seitenhinweis() const
{
    const long hundertstel = std::lround(Seitenabweichung() * 100);
    if (hundertstel <= kSeitenToleranz)
        return {};
    return QStringLiteral("Rechte und linke Form weichen um bis zu %1 mm voneinander ab; verwendet wird die "
                          "rechte Form.")
        .arg(Millimeter(hundertstel / 100.0));
}

QByteArray TVcaForm::Vardo128Record(QString &aFehler) const
{
    const QList<double> radien = Radien();
    if (radien.isEmpty()) {
        aFehler = Mangel(false);
        return {};
    }
    QList<std::pair<QString, double>> werte{{QStringLiteral("Boxbreite"), Boxbreite()},
                                            {QStringLiteral("Boxhöhe"), BoxHoehe()},
                                            {QStringLiteral("Stegweite"), Azg()}};
    const qsizetype n = radien.size();
    for (int j = 0; j < kVardoPunkte; ++j)
        werte.append({QStringLiteral("Radius"), RadiusBei(radien, double(j) * double(n) / kVardoPunkte)});
    QByteArray record;
    record.reserve(12 + 4 * kVardoPunkte);
    for (const auto &[name, wert] : werte) {
        const long hundertstel = std::lround(wert * 100);
        if (hundertstel < 0 || hundertstel > kMaxVardoWert) {
            aFehler = QStringLiteral("Die Form passt nicht in das 128-Punkte-Format: %1 %2 mm liegt nicht "
                                     "zwischen 0 und 99,99 mm.")
                          .arg(name, Millimeter(wert));
            return {};
        }
        record.append(QByteArray::number(qint64(hundertstel)).rightJustified(4, '0'));
    }
    aFehler.clear();
    return record;
}

QByteArray TVcaForm::Formdatensaetze() const
{
    return EncodeAnsiLines(fSaetze);
}
