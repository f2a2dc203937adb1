/*
 * Builds the order page of the entry dialog, stacked from top to bottom: the commission line, the
 * refraction grid, the lens choices beside the price column, the order remark, the frame measures
 * and the individual parameters. Each input is made by a base-class helper under its Felder name,
 * and later code finds the inputs by that object name. The prompt panel shares the price group's
 * grid cell and lies over it when shown. Inputs that are shown and hidden are passed to
 * PlatzHalten so that their room stays.
 */
#include "entry/ui/auftragseite.h"

#include "controls/numedit.h"
#include "controls/sphcyledit.h"
#include "entry/eingabefelder.h"
#include "entry/ui/hinweistafel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A narrow edit for a code of aZeichen characters.
void CodeBreite(QLineEdit *aEdit, int aZeichen)
{
    // The width is that of aZeichen capital W's plus 10 pixels for the frame. For 6 this is the
    // advance of "WWWWWW" plus 10, enough for any six-character code.
    aEdit->setFixedWidth(aEdit->fontMetrics().horizontalAdvance(QString(aZeichen, QLatin1Char('W'))) + 10);
}

// Keeps every group's grid equally tight. Glas clears the margins again because its grid sits
// without a frame.
QGridLayout *Raster(QWidget *aWidget)
{
    auto *raster = new QGridLayout(aWidget);
    raster->setContentsMargins(6, 4, 6, 4);
    raster->setHorizontalSpacing(4);
    raster->setVerticalSpacing(3);
    return raster;
}

} // namespace

TAuftragSeite::TAuftragSeite(QWidget *aParent) : TEingabeSeite(aParent)
{
    auto *seite = new QVBoxLayout(this);
    seite->setContentsMargins(4, 4, 4, 4);
    seite->setSpacing(4);

    auto *kopf = new QHBoxLayout;
    QLineEdit *kommission = Edit(Felder::EdKommission);
    kopf->addWidget(Beschriftung(QStringLiteral("&Kommission"), kommission));
    kopf->addWidget(kommission, 1);
    seite->addLayout(kopf);
    seite->addWidget(Refraktion());

    auto *mitte = new QHBoxLayout;
    mitte->addWidget(Glas(), 1);
    // While the maker requires a choice, it covers the prices: there it hides no entry.
    auto *rechts = new QGridLayout;
    // The price group and the prompt panel share cell 0,0. The prompt is added later, so it paints
    // over the prices while visible.
    rechts->addWidget(Preise(), 0, 0);
    rechts->addWidget(BitteWaehlenSie(), 0, 0);
    mitte->addLayout(rechts);
    seite->addLayout(mitte);

    auto *bemerkung = new QHBoxLayout;
    QLineEdit *kommentar = Edit(Felder::EdKommentar);
    bemerkung->addWidget(Beschriftung(QStringLiteral("Bestell-Bemerkung"), kommentar));
    bemerkung->addWidget(kommentar, 1);
    seite->addLayout(bemerkung);

    seite->addWidget(Fassung());
    seite->addWidget(Individuell());
    seite->addStretch(1);

    // Keeps a value of the order that has no place on the page.
    auto *ausblenden = new QWidget(this);
    ausblenden->setObjectName(Felder::PanelAusblenden);
    auto *ausblendenLayout = new QVBoxLayout(ausblenden);
    // setParent moves the box into the hidden panel. The field exists and carries its value, but
    // it is never shown on the page.
    QCheckBox *lo2 = Haken(Felder::ChkLo2, QStringLiteral("LO2 rausgenommen, als Anhaker! Aber in Vergütung !"));
    lo2->setParent(ausblenden);
    ausblendenLayout->addWidget(lo2);
    ausblenden->hide();

    // What the form shows and hides keeps its room, so that nothing around it moves.
    QStringList wechselnd{Felder::CbDMR, Felder::CbDML, Felder::edCBProgr};
    for (const Felder::TSeite &seite : Felder::Seiten)
        for (const QString &feld : seite.Refraktion())
            wechselnd.append(feld);
    for (int nr = 1; nr <= 3; ++nr)
        wechselnd.append(Felder::OptionWert(nr));
    PlatzHalten(wechselnd);
}

QWidget *TAuftragSeite::BitteWaehlenSie()
{
    // The text is an ordinary display field, so the entry sets the prompt by that field's name.
    // The tafel only frames it.
    QLabel *text = Anzeige(Felder::LabBitteWaehlenSie);
    auto *bitte = new THinweisTafel(text, this);
    bitte->setObjectName(Felder::PanelBitteWaehlenSie);
    bitte->setFrameStyle(QFrame::Box | QFrame::Plain);
    bitte->setAutoFillBackground(true);
    // Takes the room it covers, whatever its text.
    bitte->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A minimum width of 0 with word wrap lets a long prompt break into lines inside the covered
    // room instead of widening the column.
    text->setMinimumWidth(0);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont fett = text->font();
    fett.setBold(true);
    text->setFont(fett);
    QPalette rot = text->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    text->setPalette(rot);
    // The panel starts hidden, so the prices show until the entry asks for a choice.
    bitte->hide();
    return bitte;
}

QWidget *TAuftragSeite::Refraktion()
{
    auto *gruppe = new QFrame(this);
    gruppe->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QGridLayout *raster = Raster(gruppe);
    const QStringList spalten{QStringLiteral("Sphäre"),   QStringLiteral("Zylinder"), QStringLiteral("Achse"),
                              QStringLiteral("Addition"), QStringLiteral("Prisma"),   QStringLiteral("Basis"),
                              QStringLiteral("PD"),       QStringLiteral("Höhe")};
    // The headers take row 0, columns 1 to 8. Column 0 stays free for each side's check box.
    for (int i = 0; i < spalten.size(); ++i)
        raster->addWidget(Beschriftung(spalten[i]), 0, i + 1, Qt::AlignHCenter);
    int zeile = 1;
    for (const Felder::TSeite &seite : Felder::Seiten) {
        // Each side gets one row: its check box, labelled with the side letter and a colon, then
        // the values in the same order as the spalten headers.
        raster->addWidget(Haken(seite.GlasVorhanden, seite.Buchstabe + QLatin1Char(':')), zeile, 0);
        int spalte = 1;
        for (const QString &feld : {seite.Sph, seite.Cyl})
            raster->addWidget(Dioptrie(feld), zeile, spalte++);
        raster->addWidget(Zahl(seite.Achse), zeile, spalte++);
        raster->addWidget(Dioptrie(seite.Add), zeile, spalte++);
        for (const QString &feld : {seite.Prisma, seite.Basis, seite.Pd, seite.Hoehe})
            raster->addWidget(Zahl(feld), zeile, spalte++);
        ++zeile;
    }
    for (int spalte = 1; spalte <= spalten.size(); ++spalte)
        raster->setColumnStretch(spalte, 1);
    // Axis and base are whole degrees, so the wheel steps by 1, or by 10 with Shift. findChild
    // finds them because adding them to the group's grid made them its children.
    for (const QString &name : {Felder::EdAchseR, Felder::EdAchseL, Felder::EdBasisR, Felder::EdBasisL}) {
        auto *zahl = gruppe->findChild<TNumEdit *>(name);
        zahl->SetWheelValue(1);
        zahl->SetWheelValueShift(10);
    }
    return gruppe;
}

QWidget *TAuftragSeite::Glas()
{
    auto *gruppe = new QWidget(this);
    QGridLayout *raster = Raster(gruppe);
    raster->setContentsMargins(0, 0, 0, 0);
    int zeile = 0;
    QComboBox *typ = Auswahl(Felder::CbTyp);
    typ->setMaxVisibleItems(20);
    raster->addWidget(Beschriftung(QStringLiteral("T&yp"), typ), zeile, 0);
    raster->addWidget(typ, zeile, 1);
    // Heads the code column (column 2) in the type row, above the lens's EDV code.
    raster->addWidget(Beschriftung(QStringLiteral("EDV-Code:")), zeile++, 2);

    QComboBox *glas = Auswahl(Felder::CbGlas);
    glas->setMaxVisibleItems(20);
    QLineEdit *glasEdv = Edit(Felder::EdGlasEDV);
    CodeBreite(glasEdv, 6);
    raster->addWidget(Beschriftung(QStringLiteral("&Glas"), glas), zeile, 0);
    raster->addWidget(glas, zeile, 1);
    raster->addWidget(glasEdv, zeile++, 2);

    auto *durchmesser = new QHBoxLayout;
    QComboBox *dmR = Auswahl(Felder::CbDMR);
    QComboBox *dmL = Auswahl(Felder::CbDML);
    durchmesser->addWidget(Beschriftung(Felder::Rechts.Buchstabe, dmR));
    durchmesser->addWidget(dmR, 1);
    durchmesser->addSpacing(8);
    durchmesser->addWidget(Beschriftung(Felder::Links.Buchstabe, dmL));
    durchmesser->addWidget(dmL, 1);
    raster->addWidget(Beschriftung(QStringLiteral("Ø")), zeile, 0);
    // Both sides' diameter boxes share the middle cell, each with its side letter.
    raster->addLayout(durchmesser, zeile++, 1);

    // Every code edit of the column as wide as the widest code.
    const auto codeZeile = [&](const QString &aText, const QString &aBox, const QString &aCode) {
        // A single fixed length, so every code edit in column 2 gets the same width.
        const int aLaenge = 6;
        QComboBox *box = Auswahl(aBox);
        QLineEdit *code = Edit(aCode);
        CodeBreite(code, aLaenge);
        raster->addWidget(Beschriftung(aText, box), zeile, 0);
        raster->addWidget(box, zeile, 1);
        raster->addWidget(code, zeile, 2);
        // Returns the row just filled before moving to the next. The option loop needs that row to
        // place each value in column 3.
        return zeile++;
    };
    codeZeile(QStringLiteral("&Farbe"), Felder::CbFarbe, Felder::EdFarbeEDV);
    codeZeile(QStringLiteral("&Verg"), Felder::CbVerg, Felder::EdVergEDV);
    for (int nr = 1; nr <= 3; ++nr) {
        const int z = codeZeile(QStringLiteral("Option%1").arg(nr), Felder::OptionName(nr), Felder::OptionEdv(nr));
        TNumEdit *wert = Zahl(Felder::OptionWert(nr));
        // A value of a few digits; the names need the room.
        wert->setFixedWidth(wert->minimumWidth());
        raster->addWidget(wert, z, 3);
    }
    raster->setColumnStretch(1, 1);
    return gruppe;
}

int TAuftragSeite::PreisBreite(const QFontMetrics &aMetrik, const QStringList &aTexte)
{
    int breite = 0;
    // The widest of the given texts and the two sample texts, "0000.00 €" for a four-digit price
    // and "kein Preis" for a missing one.
    for (const QString &text : aTexte + QStringList{QStringLiteral("0000.00 €"), QStringLiteral("kein Preis")})
        breite = std::max(breite, aMetrik.horizontalAdvance(text));
    return breite;
}

QLabel *TAuftragSeite::PreisAnzeige(const QString &aName)
{
    QLabel *label = Anzeige(aName);
    // Every text a price can take fits, so the column never changes its size, and a new
    // price is only painted, never laid out anew through the whole window.
    label->setFixedSize(PreisBreite(label->fontMetrics()), label->fontMetrics().height());
    return label;
}

QWidget *TAuftragSeite::Preise()
{
    // Seven price rows, then a rule across both columns, then the total. The last row's stretch
    // keeps the rows at the top.
    auto *gruppe = new QGroupBox(QStringLiteral("EK-Preise"), this);
    QGridLayout *raster = Raster(gruppe);
    const QList<std::pair<QString, QString>> preise{
        {QStringLiteral("Glas R"), Felder::PreisR},   {QStringLiteral("Glas L"), Felder::PreisL},
        {QStringLiteral("Farbe"), Felder::lfarbeRL},  {QStringLiteral("Vergütung"), Felder::lBeschRL},
        {QStringLiteral("Option1"), Felder::lOpt1RL}, {QStringLiteral("Option2"), Felder::lOpt2RL},
        {QStringLiteral("Option3"), Felder::lOpt3RL}};
    int zeile = 0;
    for (const auto &[text, name] : preise) {
        raster->addWidget(Beschriftung(text), zeile, 0);
        raster->addWidget(PreisAnzeige(name), zeile++, 1);
    }
    auto *linie = new QFrame(gruppe);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    raster->addWidget(linie, zeile++, 0, 1, 2);
    QLabel *gesamt = Beschriftung(QStringLiteral("Gesamt"));
    QLabel *summe = Anzeige(Felder::labGesPreisRL);
    for (QLabel *label : {gesamt, summe}) {
        QFont fett = label->font();
        fett.setBold(true);
        label->setFont(fett);
    }
    // An incomplete total takes a second line rather than more width.
    summe->setWordWrap(true);
    // The width also fits "unvollständig", and the height is two line spacings, so a wrapped total
    // never changes the size.
    summe->setFixedSize(PreisBreite(summe->fontMetrics(), {QStringLiteral("unvollständig")}),
                        2 * summe->fontMetrics().lineSpacing());

    raster->addWidget(gesamt, zeile, 0);
    raster->addWidget(summe, zeile++, 1);
    raster->setRowStretch(zeile, 1);
    return gruppe;
}

QWidget *TAuftragSeite::Fassung()
{
    auto *gruppe = new QGroupBox(QStringLiteral("Fassung"), this);
    QGridLayout *raster = Raster(gruppe);
    const QList<std::pair<QString, QString>> felder{
        {QStringLiteral("Fassungsscheibenwinkel"), Felder::EdFassungsscheibenwinkel},
        {QStringLiteral("Fassungsvorneigung"), Felder::EdFassungsvorneigung},
        {QStringLiteral("HSA"), Felder::EdHSA},
        {QStringLiteral("Boxbreite"), Felder::edBoxBreite1},
        {QStringLiteral("Boxhöhe"), Felder::edBoxhoehe1},
        {QStringLiteral("Stegweite"), Felder::edAZG1}};
    // Three measures a row, read row by row.
    for (int i = 0; i < felder.size(); ++i) {
        TNumEdit *zahl = Zahl(felder[i].second);
        // i / 3 gives the row and (i % 3) * 2 the label column. For example, Boxhöhe at i = 4
        // lands in row 1, label in column 2 and edit in column 3.
        raster->addWidget(Beschriftung(felder[i].first, zahl), i / 3, (i % 3) * 2);
        raster->addWidget(zahl, i / 3, (i % 3) * 2 + 1);
    }
    // Only the edit columns (1, 3 and 5) stretch; the labels keep their natural width.
    for (int spalte : {1, 3, 5})
        raster->setColumnStretch(spalte, 1);
    return gruppe;
}

QWidget *TAuftragSeite::Individuell()
{
    auto *zeile = new QWidget(this);
    auto *layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(6, 0, 6, 0);
    QComboBox *progression = Auswahl(Felder::edCBProgr);
    // A short drop list of at least two characters' width, enough for the progression values.
    progression->setMaxVisibleItems(5);
    progression->setMinimumContentsLength(2);
    QComboBox *designtyp = Auswahl(Felder::edCBDesigntyp);
    QLineEdit *gravur = Edit(Felder::edGravur);
    CodeBreite(gravur, 3);
    TNumEdit *leseabstand = Zahl(Felder::edRD);
    const QList<std::pair<QString, QWidget *>> felder{{QStringLiteral("Progression:"), progression},
                                                      {QStringLiteral("Designtyp:"), designtyp},
                                                      {QStringLiteral("Gravur:"), gravur},
                                                      {QStringLiteral("Leseabstand:"), leseabstand}};
    for (const auto &[text, feld] : felder) {
        layout->addWidget(Beschriftung(text, feld));
        // The design type takes twice the stretch of the other inputs, since its entries are the
        // longest texts in the row.
        layout->addWidget(feld, feld == designtyp ? 2 : 1);
    }
    return zeile;
}
