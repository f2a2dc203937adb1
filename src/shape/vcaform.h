#pragma once
// The shape records of a VCA job (box, distance and the radii of each side), read
// from its lines, with the one-lens shape and the 128-point record made of them.
// VCA lists both sides counter-clockwise seen from the front, from 3 o'clock, so
// the left radii are the mirror image of the right ones: the shape is one side's,
// never a mean of a side and its mirror.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TVcaForm
{
public:
    // Reads the shape records among aLines; lines without "=" and records of other
    // labels are passed over.
    static TVcaForm Lesen(const QStringList &aLines);
    // True when the first record among aLines, after framing and blanks, is a VCA
    // record "LABEL=value": what tells a job from any other file.
    static bool IstVcaText(const QStringList &aLines);

    // Why the records make no shape, empty when they do: both boxes and radii of at
    // least one side. aStreng asks what a link that receives whole jobs asks beyond
    // that: each side announced as text radii at equal angles, and as many radii as
    // announced (a cut-off job falls short).
    QString Mangel(bool aStreng) const;

    // The box of the side the shape is taken from; the distance between lenses.
    double Boxbreite() const { return RechtsGenommen() ? fHbox.rechts : fHbox.links; }
    double BoxHoehe() const { return RechtsGenommen() ? fVbox.rechts : fVbox.links; }
    double Azg() const { return fDbl; }
    // The radii of the shape at equal angles counter-clockwise from the nasal side
    // of a right lens seen from the front: the right side's, or with the right
    // side missing the left side's mirrored.
    QList<double> Radien() const;
    // The note (German) that the sides differ by more than a frame's tolerance and
    // the right one is used; empty when they agree or one side is missing.
    QString Seitenhinweis() const;
    qsizetype AnzahlRechts() const { return fRechts.radien.size(); }
    qsizetype AnzahlLinks() const { return fLinks.radien.size(); }

    // Box width, height, distance and 128 radii resampled at equal angles, each
    // four digits in hundredths of a millimetre. Empty, with the reason in aFehler,
    // when a value is negative or does not fit into four digits.
    QByteArray Vardo128Record(QString &aFehler) const;
    // The shape records as read, each followed by CR LF.
    QByteArray Formdatensaetze() const;

private:
    struct TPaar
    {
        bool vorhanden = false;
        double rechts = 0;
        double links = 0;
    };
    struct TSeite
    {
        QList<double> radien;
        // Radii the side's TRCFMT records announced; -1 when one announced no count.
        qsizetype angekuendigt = 0;
        // Every TRCFMT of the side named text radii at equal angles.
        bool textGleichwinklig = true;
    };

    bool RechtsGenommen() const { return !fRechts.radien.isEmpty(); }
    // The largest difference between the right radii and the mirrored left ones,
    // in mm; 0 unless both sides were traced.
    double Seitenabweichung() const;

    TPaar fHbox;
    TPaar fVbox;
    double fDbl = 0;
    TSeite fRechts;
    TSeite fLinks;
    QStringList fSaetze;
};
