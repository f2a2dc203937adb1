/*
 * Lays out and paints the order form, with one A4 page for each page index and the order at that
 * index, on any paged device or into a PDF file. TBestellformular holds the orders, the catalogue,
 * the customer number and the date. SeiteEinrichten sets the sheet; Drucken then opens one
 * painter, moves it to the sheet's corner and has SeiteZeichnen draw each page. Each page is drawn
 * top down through TMaler in millimetres: header, order, refraction, lens, frame, comment and the
 * shape at true size, and each section helper returns the y at which the next one starts.
 */
#include "print/bestellformular.h"

#include "base/atomicfile.h"
#include "base/datetime.h"
#include "base/exceptions.h"
#include "base/valuetext.h"
#include "orders/glasangaben.h"
#include "print/auftragsanzeige.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace {

// The sheet in millimetres: a wider left margin for filing, room at the bottom
// for the page line, well inside what any printer can reach.
constexpr double kLinks = 20;
// The content width is therefore 170 mm; the column widths of the sections add up to it.
constexpr double kRechts = 190;
constexpr double kOben = 15;
// The page line is drawn 2 mm below this, still on the 297 mm A4 sheet.
constexpr double kUnten = 283;
// Height of one text line in millimetres, and the step between rows.
constexpr double kZeile = 4.8;
// Length of the printed bar that lets a reader check the print is at true scale.
constexpr double kKontrollmass = 50;
const QColor kGrau(96, 96, 96);
// Background of the refraction rows.
const QColor kHell(232, 232, 232);

// Day counts below 1 are treated as no date and print nothing.
QString Datum(TDateTime aTage)
{
    return aTage >= 1 ? DateTimeFromDays(aTage).date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString MitEinheit(const QString &aWert, const char *aEinheit)
{
    return aWert + QLatin1Char(' ') + QString::fromUtf8(aEinheit);
}

// One line of a field: line breaks of free texts become blanks.
QString EineZeile(QString aText)
{
    // Works on the copy passed by value, so the caller's text stays unchanged.
    for (QChar &c : aText)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return aText;
}

// Paints in millimetres on a device that counts in pixels.
class TMaler
{
public:
    // aPxProMM is the device's pixels per millimetre; p is public because the section helpers also
    // fill, save and translate on it directly.
    TMaler(QPainter &aPainter, double aPxProMM) : p(aPainter), fPx(aPxProMM) {}

    double Px(double aMM) const { return aMM * fPx; }
    QRectF Rechteck(double x, double y, double b, double h) const { return {Px(x), Px(y), Px(b), Px(h)}; }

    // Sets the font and the pen colour together, so each caption and value that follows must set
    // its own style first.
    void Schrift(double aPunkt, bool aFett = false, const QColor &aFarbe = Qt::black)
    {
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(aPunkt);
        font.setBold(aFett);
        p.setFont(font);
        p.setPen(aFarbe);
    }

    // One line, shortened with "..." where it would run past its width.
    void Text(double x, double y, double b, const QString &aText, Qt::Alignment aAusrichtung = Qt::AlignLeft,
              double h = kZeile)
    {
        // The elision width is the box width in pixels, rounded down to whole pixels.
        const QString text = p.fontMetrics().elidedText(EineZeile(aText), Qt::ElideRight, int(Px(b)));
        p.drawText(Rechteck(x, y, b, h), int(aAusrichtung | Qt::AlignVCenter), text);
    }

    // A caption and its value beside it.
    void Feld(double x, double y, double aBeschriftung, double b, const QString &aTitel, const QString &aWert)
    {
        // The caption is grey and regular, the value bold and black.
        Schrift(9, false, kGrau);
        Text(x, y, aBeschriftung, aTitel);
        Schrift(9, true);
        Text(x + aBeschriftung, y, b - aBeschriftung, aWert);
    }

    void Linie(double x1, double y1, double x2, double y2, double aStaerke, const QColor &aFarbe = Qt::black)
    {
        p.setPen(QPen(aFarbe, Px(aStaerke)));
        p.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    }

    // The heading of a section with its rule; returns where the section's content starts.
    double Abschnitt(double y, const QString &aTitel)
    {
        Schrift(10.5, true);
        // The heading takes 5.5 mm and its rule lies at 5.8 mm; a section called at y 40 has its
        // rule at 45.8 and content from 47.
        Text(kLinks, y, kRechts - kLinks, aTitel, Qt::AlignLeft, 5.5);
        Linie(kLinks, y + 5.8, kRechts, y + 5.8, 0.25);
        return y + 7;
    }

    // Text wrapped at word boundaries, at most aZeilen lines; what does not fit is cut
    // off. Returns the height it took.
    double Absatz(double x, double y, double b, int aZeilen, const QString &aText)
    {
        // The measuring box allows at most aZeilen lines, so the measured height cannot exceed
        // that.
        const QRectF hoechstens = Rechteck(x, y, b, aZeilen * kZeile);
        const int art = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        // Dividing by the pixels of one millimetre turns the measured height back into
        // millimetres.
        const double noetig = p.boundingRect(hoechstens, art, aText).height() / Px(1);
        // Rounded up to whole lines and kept between one and aZeilen lines: 10 mm needs 3 lines,
        // 14.4 mm; an empty comment still takes one line, 4.8 mm.
        const double h = std::clamp(std::ceil(noetig / kZeile), 1.0, double(aZeilen)) * kZeile;
        p.save();
        // The clip hides the part of a line that would hang below the height returned; save and
        // restore keep it from affecting later drawing.
        p.setClipRect(Rechteck(x, y, b, h));
        p.drawText(hoechstens, art, aText);
        p.restore();
        return h;
    }

    // A framed note where a picture would be.
    void Hinweis(double y, double h, const QString &aText)
    {
        // A dashed grey frame with no fill marks where the picture would have been.
        p.setPen(QPen(kGrau, Px(0.25), Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Rechteck(kLinks, y, kRechts - kLinks, h));
        Schrift(10, false, kGrau);
        p.drawText(Rechteck(kLinks, y, kRechts - kLinks, h), int(Qt::AlignCenter | Qt::TextWordWrap), aText);
    }

    QPainter &p;

private:
    double fPx;
};

// Nine right-aligned columns of about 16.7 mm each, i.e. 150 mm divided by 9, after a 20 mm column
// for the eye's name.
double RefraktionZeichnen(TMaler &m, double y, const TLYROrderKundenauftragWerte &a)
{
    const char *spalten[] = {"Sph", "Cyl", "Achse", "Add", "Prisma", "Basis", "PD", "Höhe", "Durchm."};
    constexpr double kErste = 20;
    constexpr double kBreite = (kRechts - kLinks - kErste) / 9;
    m.Schrift(8.5, true, kGrau);
    for (int i = 0; i < 9; ++i)
        m.Text(kLinks + kErste + i * kBreite, y, kBreite - 1.5, QString::fromUtf8(spalten[i]), Qt::AlignRight);
    y += kZeile;
    // The right eye comes first, then the left.
    for (const bool rechts : {true, false}) {
        // The shaded band sits slightly below the row's top and reaches a little past its bottom.
        m.p.fillRect(m.Rechteck(kLinks, y + 0.2, kRechts - kLinks, kZeile + 0.6), kHell);
        m.Schrift(9, true);
        m.Text(kLinks + 1.5, y + 0.5, kErste, rechts ? QStringLiteral("Rechts") : QStringLiteral("Links"));
        QStringList werte = RefraktionsTexte(a, rechts);
        if (werte.isEmpty()) {
            m.Schrift(9, false, kGrau);
            // The note spans only the first seven value columns, so the diameter column still
            // shows.
            m.Text(kLinks + kErste, y + 0.5, 7 * kBreite, NichtVorhandenText());
        } else {
            // The eight texts fill the columns in header order.
            for (int i = 0; i < int(werte.size()); ++i)
                m.Text(kLinks + kErste + i * kBreite, y + 0.5, kBreite - 1.5, werte[i], Qt::AlignRight);
        }
        m.Schrift(9, true);
        // The diameter always goes in the ninth column, even for an eye not ordered.
        m.Text(kLinks + kErste + 8 * kBreite, y + 0.5, kBreite - 1.5, DurchmesserText(a, rechts), Qt::AlignRight);
        // Rows step 6 mm, i.e. one line plus a 1.2 mm gap.
        y += kZeile + 1.2;
    }
    return y;
}

// Four columns: caption from 20 mm, name from 50 mm, a right-aligned value ending at 157 mm and
// the code from 160 mm.
double GlasZeichnen(TMaler &m, double y, TLYROrderKundenauftragWerte &a, const Tgpl6Dataobject *aKatalog)
{
    constexpr double kName = kLinks + 30;
    constexpr double kWert = 138;
    constexpr double kCode = 160;
    m.Schrift(8.5, true, kGrau);
    m.Text(kName, y, kWert - kName, QStringLiteral("Bezeichnung"));
    m.Text(kWert, y, kCode - kWert - 3, QStringLiteral("Wert"), Qt::AlignRight);
    m.Text(kCode, y, kRechts - kCode, QStringLiteral("Code"));
    y += kZeile;
    // The catalogue name is only looked up when a lens code is set.
    const QString glas = a.GlasEDV().isEmpty() ? QStringLiteral("Kein Glas gewählt") : GlasnameAusKatalog(a, aKatalog);
    // An option's value shows only when the option has a name and a non-zero value.
    const auto option = [](const QString &aName, double aWert) {
        return aName.isEmpty() || IsZeroValue(aWert) ? QString() : FormatGeneral(aWert);
    };
    const struct
    {
        QString Titel, Name, Wert, Code;
    } zeilen[] = {
        {QStringLiteral("Glastyp:"), a.GlasEDV().isEmpty() ? QString() : GlasTypNameZu(a, aKatalog), {}, {}},
        {QStringLiteral("Glas:"), glas, {}, a.GlasEDV()},
        {QStringLiteral("Farbe:"), a.FarbName(), {}, a.FarbEDV()},
        {QStringLiteral("Veredelung:"), VeredelungName(a), {}, VeredelungCode(a)},
        {QStringLiteral("Option 1:"), a.Option1Name(), option(a.Option1Name(), a.Option1Wert()), a.Option1Edv()},
        {QStringLiteral("Option 2:"), a.Option2Name(), option(a.Option2Name(), a.Option2Wert()), a.Option2Edv()},
        {QStringLiteral("Option 3:"), a.Option3Name(), option(a.Option3Name(), a.Option3Wert()), a.Option3Edv()},
    };
    // The rows are drawn in array order; an option with neither name nor code uses no line.
    for (const auto &z : zeilen) {
        // Options not chosen leave room for the shape.
        if (z.Titel.startsWith(QLatin1String("Option")) && z.Name.isEmpty() && z.Code.isEmpty())
            continue;
        m.Schrift(9, false, kGrau);
        m.Text(kLinks, y, kName - kLinks, z.Titel);
        m.Schrift(9, true);
        // The name column is cut 22 mm short of the value column, so the name is at most 66 mm
        // wide.
        m.Text(kName, y, kWert - kName - 22, z.Name);
        m.Text(kWert, y, kCode - kWert - 3, z.Wert, Qt::AlignRight);
        m.Text(kCode, y, kRechts - kCode, z.Code);
        y += kZeile;
    }
    return y;
}

// Three columns of five fields each; their widths of 56, 66 and 48 mm add up to the 170 mm content
// width.
double FassungZeichnen(TMaler &m, double y, const TLYROrderKundenauftragWerte &a)
{
    const auto mm = [](double aWert) { return MitEinheit(FormatFixed(aWert, 1), "mm"); };
    const auto grad = [](const QString &aWert) { return aWert + QStringLiteral("°"); };
    const QList<QList<std::pair<QString, QString>>> spalten = {
        {{QStringLiteral("Scheibenbreite:"), mm(a.ScheibenBreite())},
         {QStringLiteral("Scheibenhöhe:"), mm(a.ScheibenHoehe())},
         {QStringLiteral("Abstand zw. Gläsern:"), mm(a.AZG())},
         {QStringLiteral("Fassung:"), a.FassungstypStr()},
         {QStringLiteral("Poliert:"), JaOderNein(a.GlasPoliert())}},
        {{QStringLiteral("Fassungsscheibenwinkel:"), grad(a.FassungsscheibenwinkelStr())},
         {QStringLiteral("Vorneigung:"), grad(a.FassungsvorneigungStr())},
         {QStringLiteral("HSA:"), MitEinheit(a.HSAStr(), "mm")},
         {QStringLiteral("Mindestranddicke:"), mm(a.Mindestranddicke())},
         {QStringLiteral("Fernrandung:"), JaOderNein(a.Fertigrandung())}},
        {{QStringLiteral("Progression:"), QString::number(a.Progression())},
         {QStringLiteral("Designtyp:"), a.Designtyp()},
         {QStringLiteral("Inset:"), mm(a.Inset())},
         {QStringLiteral("Leseabstand:"), LeseabstandText(a)},
         {QStringLiteral("Gravur:"), a.Gravur()}},
    };
    const double breite[] = {56, 66, 48};
    const double beschriftung[] = {36, 44, 24};
    double x = kLinks;
    // Each column starts at the same y, and x moves by that column's width.
    for (int s = 0; s < 3; ++s) {
        double zeile = y;
        for (const auto &[titel, wert] : spalten[s]) {
            // Each field is 2 mm narrower than its column to leave a gap before the next one.
            m.Feld(x, zeile, beschriftung[s], breite[s] - 2, titel, wert);
            zeile += kZeile;
        }
        x += breite[s];
    }
    // Every column has five fields, so the section is always five lines high.
    return y + 5 * kZeile;
}

// The shape at true size, centred below aOben, with a control length to check the print.
void FormZeichnen(TMaler &m, double aOben, const TLYROrderKundenauftragWerte &a)
{
    // Only EConvertError is turned into a note; any other exception from building the shape goes
    // on to the caller.
    TnxLensForm form;
    try {
        form = LensFormDesAuftrags(a);
    } catch (const EConvertError &) {
        m.Hinweis(aOben, 30,
                  QStringLiteral("Die Formdaten dieses Auftrags sind unlesbar; die Form wird nicht "
                                 "gedruckt."));
        return;
    }
    if (!HatForm(form)) {
        m.Hinweis(aOben, 30,
                  QStringLiteral("Zu diesem Auftrag gibt es keine Formdaten; die Form wird nicht "
                                 "gedruckt."));
        return;
    }
    // The labels above the lenses and the control length with its text below the drawing.
    constexpr double kBeschriftung = 6;
    constexpr double kFuss = 13;
    const QRectF zeichnung = form.ZeichnungMM();
    // The height left for the drawing: with aOben at 180 it is 283 − 180 − 6 − 13 = 84 mm.
    const double hoehe = kUnten - aOben - kBeschriftung - kFuss;
    // The shape is never scaled, so one that does not fit is replaced by a note.
    if (zeichnung.width() > kRechts - kLinks || zeichnung.height() > hoehe) {
        m.Hinweis(aOben, 30,
                  QStringLiteral("Die Form ist zu groß, um sie in Originalgröße auf diese Seite zu "
                                 "drucken."));
        return;
    }
    // Where the painter's origin of the drawing lies; boxes start 8 mm right of it and 10 mm below.
    const double oben = aOben + kBeschriftung;
    // Centres the drawing's width on the content and puts its top right below the labels: a
    // drawing 130 mm wide whose left is 0 gets an origin 40 mm from the sheet's edge.
    const QPointF ursprung(kLinks + (kRechts - kLinks - zeichnung.width()) / 2 - zeichnung.left(),
                           oben - zeichnung.top());
    const double w = form.BoxbreiteMM();
    const double d = form.AzgMM();
    const double boxLinks = ursprung.x() + 8;
    m.Schrift(9, true);
    // Seen from the front: the right lens is on the left.
    m.Text(boxLinks, aOben, w, QStringLiteral("Rechts"), Qt::AlignHCenter);
    // The left lens's box begins one box width plus the axis distance after the right one.
    m.Text(boxLinks + w + d, aOben, w, QStringLiteral("Links"), Qt::AlignHCenter);

    m.p.save();
    // Moves the painter to the drawing's origin, in pixels; restoring afterwards keeps the texts
    // below in page coordinates.
    m.p.translate(m.Px(ursprung.x()), m.Px(ursprung.y()));
    form.PaintForm(m.p, m.Px(10), m.Px(10), RlRechtsUndLinks);
    m.p.restore();

    // The line giving the measures starts 3 mm below the drawing.
    double y = oben + zeichnung.height() + 3;
    m.Schrift(8.5, false, kGrau);
    m.Text(kLinks, y, kRechts - kLinks,
           QStringLiteral("Scheibe %1 × %2 mm, Abstand zw. Gläsern %3 mm; Mindestdurchmesser rechts %4 mm, links %5 mm")
               .arg(FormatFixed(w, 1), FormatFixed(form.BoxHoeheMM(), 1), FormatFixed(d, 1),
                    FormatFixed(form.MinDmRechts(), 1), FormatFixed(form.MinDmLinks(), 1)));
    y += kZeile + 0.5;
    // A 50 mm bar with 4 mm ticks at both ends; measuring it shows whether the page was scaled
    // when printed.
    m.Linie(kLinks, y + 2, kLinks + kKontrollmass, y + 2, 0.3);
    m.Linie(kLinks, y, kLinks, y + 4, 0.3);
    m.Linie(kLinks + kKontrollmass, y, kLinks + kKontrollmass, y + 4, 0.3);
    m.Schrift(8.5, false, kGrau);
    m.Text(kLinks + kKontrollmass + 4, y - 0.6, kRechts - kLinks - kKontrollmass - 4,
           QStringLiteral("Kontrollmaß 50 mm: in Originalgröße drucken, ohne Anpassung an die Seite"));
}

} // namespace

// The orders and the customer number are moved in; the catalogue is only pointed to and must
// outlive the form.
TBestellformular::TBestellformular(QList<TLYROrderKundenauftragWerte> aAuftraege, const Tgpl6Dataobject *aKatalog,
                                   QString aKundennummer, QDate aDatum)
    : fAuftraege(std::move(aAuftraege)), fKatalog(aKatalog), fKundennummer(std::move(aKundennummer)), fDatum(aDatum)
{
}

// Called on a device before Drucken so that the millimetre layout is placed on an A4 portrait
// sheet.
void TBestellformular::SeiteEinrichten(QPagedPaintDevice &aGeraet)
{
    aGeraet.setPageSize(QPageSize(QPageSize::A4));
    aGeraet.setPageOrientation(QPageLayout::Portrait);
    // A printer may keep its own least margins; the pages are placed on the sheet all the same.
    aGeraet.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TBestellformular::Drucken(QPagedPaintDevice &aGeraet) const
{
    QPainter painter;
    // A device the painter cannot open becomes an EInOutError.
    if (!painter.begin(&aGeraet))
        throw EInOutError(QStringLiteral("Das Bestellformular kann nicht gedruckt werden."));
    // The horizontal resolution serves for both axes: 300 dpi gives about 11.81 pixels per
    // millimetre.
    const int dpi = aGeraet.logicalDpiX();
    // The painter starts at the printable area; the layout counts from the sheet's corner.
    painter.translate(-aGeraet.pageLayout().paintRectPixels(dpi).topLeft());
    for (int i = 0; i < Seiten(); ++i) {
        // Every page after the first starts with a new page on the device.
        if (i > 0)
            aGeraet.newPage();
        SeiteZeichnen(painter, dpi / 25.4, fAuftraege[i], i + 1);
    }
}

void TBestellformular::PdfSchreiben(const QString &aDateiName) const
{
    // The message names the file with native separators and the cause the atomic file reports.
    const auto fehler = [&aDateiName](const QString &aGrund) {
        return EInOutError(QStringLiteral("Das Bestellformular kann nicht als \"%1\" gespeichert werden (%2).")
                               .arg(QDir::toNativeSeparators(aDateiName), aGrund));
    };
    TAtomicFile datei(aDateiName);
    if (!datei.Open())
        throw fehler(datei.Cause());
    {
        // The block ends the writer's life before Commit, so everything it wrote to the device is
        // finished when the file is committed.
        QPdfWriter pdf(&datei.Device());
        pdf.setTitle(QStringLiteral("Bestellformular"));
        pdf.setCreator(QStringLiteral("LYR Glasbestellprogramm"));
        SeiteEinrichten(pdf);
        Drucken(pdf);
    }
    // Commit is not reached when printing throws, so no PDF is committed for a failed print.
    if (!datei.Commit())
        throw fehler(datei.Cause());
}

// The order is passed by value, so the helpers work on a copy of it.
void TBestellformular::SeiteZeichnen(QPainter &aPainter, double aPxProMM, TLYROrderKundenauftragWerte a,
                                     int aSeite) const
{
    TMaler m(aPainter, aPxProMM);
    double y = kOben;
    m.Schrift(18, true);
    m.Text(kLinks, y, 100, QStringLiteral("Bestellformular"), Qt::AlignLeft, 9);
    m.Schrift(9, false, kGrau);
    m.Text(kLinks, y + 9, 100, QStringLiteral("LYR Glasbestellprogramm"));
    // An empty customer number shows "nicht eingetragen" instead of a blank.
    m.Feld(130, y + 1, 24, kRechts - 130, QStringLiteral("Kunden-Nr.:"),
           fKundennummer.isEmpty() ? QStringLiteral("nicht eingetragen") : fKundennummer);
    m.Feld(130, y + 1 + kZeile, 24, kRechts - 130, QStringLiteral("Datum:"),
           fDatum.toString(QStringLiteral("dd.MM.yyyy")));
    // The header is 16 mm high, and a heavier rule closes it.
    y += 16;
    m.Linie(kLinks, y, kRechts, y, 0.6);

    y = m.Abschnitt(y + 2.5, QStringLiteral("Auftrag"));
    m.Feld(kLinks, y, 30, 85, QStringLiteral("Auftrags-Nr.:"), QString::number(a.AuftragsNr()));
    m.Feld(115, y, 27, kRechts - 115, QStringLiteral("Auftrag vom:"), Datum(a.ErstelltAm()));
    y += kZeile;
    m.Feld(kLinks, y, 30, 95, QStringLiteral("Kommission:"), a.Kommission());
    // The order date appears only when it is at least 1, i.e. set.
    if (a.BestelltAm() >= 1)
        m.Feld(115, y, 27, kRechts - 115, QStringLiteral("Bestellt am:"), Datum(a.BestelltAm()));
    y += kZeile;

    // Each section starts 2.5 mm below where the previous one ended.
    y = RefraktionZeichnen(m, m.Abschnitt(y + 2.5, QStringLiteral("Refraktion und Zentrierung")), a);
    y = GlasZeichnen(m, m.Abschnitt(y + 2.5, QStringLiteral("Glas")), a, fKatalog);
    y = FassungZeichnen(m, m.Abschnitt(y + 2.5, QStringLiteral("Fassung und Sonderwerte")), a);

    y = m.Abschnitt(y + 2.5, QStringLiteral("Kommentar"));
    m.Schrift(9);
    // The comment takes at most four lines, and the shape begins right after what it used.
    y += m.Absatz(kLinks, y, kRechts - kLinks, 4, a.Kommentar());

    // The shape gets what remains of the page down to kUnten.
    FormZeichnen(m, m.Abschnitt(y + 2.5, QStringLiteral("Form in Originalgröße")), a);

    m.Linie(kLinks, kUnten + 2, kRechts, kUnten + 2, 0.25, kGrau);
    m.Schrift(8, false, kGrau);
    m.Text(kLinks, kUnten + 2.5, 120, QStringLiteral("Auftrag %1").arg(a.AuftragsNr()));
    // The page count is Seiten(), the same number Drucken loops over.
    m.Text(kRechts - 50, kUnten + 2.5, 50, QStringLiteral("Seite %1 von %2").arg(aSeite).arg(Seiten()), Qt::AlignRight);
}
