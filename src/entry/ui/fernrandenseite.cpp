/*
 * Builds the page for remote edging from top to bottom, so that the tab order follows reading
 * order. It has a bold check box, a grid with PD and height for each eye plus the minimum
 * diameters, and a grid of frame measures, frame type, polish and minimum edge thickness. Below
 * these are buttons to start and stop tracing, a white scroll area holding the shape box built
 * from aForm, and a read-only message memo. Every control is named from Felder, so it can be found
 * by that name.
 */
#include "entry/ui/fernrandenseite.h"

#include "controls/numedit.h"
#include "entry/eingabefelder.h"
#include "shape/ui/lensformbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TFernrandenSeite::TFernrandenSeite(const TnxLensForm &aForm, QWidget *aParent)
    : TEingabeSeite(aParent), fFormdaten(new TLensFormBox(aForm))
{
    auto *seite = new QVBoxLayout(this);
    seite->setContentsMargins(6, 4, 6, 4);
    seite->setSpacing(4);
    QCheckBox *fertigrandung = Haken(Felder::ChkFertigrandung, QStringLiteral("Fernranden"));
    Hervorheben(fertigrandung);
    seite->addWidget(fertigrandung);

    auto *eingaben = new QHBoxLayout;
    auto *zentrierung = new QGridLayout;
    zentrierung->setHorizontalSpacing(6);
    zentrierung->setVerticalSpacing(3);
    // Row 0 heads columns 1 and 2; column 0 holds the row labels.
    zentrierung->addWidget(Beschriftung(Felder::Rechts.Buchstabe), 0, 1, Qt::AlignHCenter);
    zentrierung->addWidget(Beschriftung(Felder::Links.Buchstabe), 0, 2, Qt::AlignHCenter);
    int zeile = 1;
    // Each pair is a label text and a member pointer, and .*feld picks that member's control name
    // for each side. Row 1 is PD and row 2 is Höhe.
    for (const auto &[text, feld] :
         {std::pair{"PD", &Felder::TSeite::PdFernranden}, std::pair{"Höhe", &Felder::TSeite::HoeheFernranden}}) {
        TNumEdit *rechts = Zahl(Felder::Rechts.*feld);
        TNumEdit *links = Zahl(Felder::Links.*feld);
        // fromUtf8 because "Höhe" holds an umlaut; the buddy is the right eye's edit, so the
        // mnemonic moves the focus there.
        zentrierung->addWidget(Beschriftung(QString::fromUtf8(text), rechts), zeile, 0);
        zentrierung->addWidget(rechts, zeile, 1);
        zentrierung->addWidget(links, zeile++, 2);
    }
    QLabel *minDm = Beschriftung(QStringLiteral("Min. Ø"));
    Hervorheben(minDm);
    zentrierung->addWidget(minDm, zeile, 0);
    // The init-statement counts columns from 1, one for each entry of Felder::Seiten.
    for (int spalte = 1; const Felder::TSeite &seite : Felder::Seiten) {
        QLabel *label = Anzeige(seite.MinDm);
        Hervorheben(label);
        zentrierung->addWidget(label, zeile, spalte++);
    }
    // zeile is 3 here, so row 4 takes the spare height and keeps the rows above packed at the top.
    zentrierung->setRowStretch(zeile + 1, 1);
    // Stretch factors 2 and 3 split the spare width 2:3 between the two grids.
    eingaben->addLayout(zentrierung, 2);
    eingaben->addSpacing(16);

    auto *fassung = new QGridLayout;
    fassung->setHorizontalSpacing(6);
    fassung->setVerticalSpacing(3);
    zeile = 0;
    for (const auto &[text, feld] :
         {std::pair{"Boxbreite", &Felder::edBoxBreite}, std::pair{"Boxhöhe", &Felder::edBoxHoehe},
          std::pair{"Stegweite", &Felder::EdAzg}}) {
        // Each feld points to one of Felder's names; rows 0 to 2.
        TNumEdit *zahl = Zahl(*feld);
        fassung->addWidget(Beschriftung(QString::fromUtf8(text), zahl), zeile, 0);
        fassung->addWidget(zahl, zeile++, 1);
    }
    QComboBox *fassungstyp = Auswahl(Felder::CbFassungstyp);
    fassung->addWidget(Beschriftung(QStringLiteral("Fassung"), fassungstyp), zeile, 0);
    fassung->addWidget(fassungstyp, zeile++, 1);
    // Column 1 with nothing in column 0, so the box lines up with the fields above it.
    fassung->addWidget(Haken(Felder::ChkFacettePoliert, QStringLiteral("Facette poliert")), zeile++, 1);
    TNumEdit *randdicke = Zahl(Felder::EdMindestranddicke);
    fassung->addWidget(Beschriftung(QStringLiteral("Mindestranddicke"), randdicke), zeile, 0);
    fassung->addWidget(randdicke, zeile++, 1);
    eingaben->addLayout(fassung, 3);
    seite->addLayout(eingaben);

    auto *tracen = new QPushButton(QStringLiteral("Tracevorgang starten..."), this);
    // Named directly rather than through a factory of the page.
    tracen->setObjectName(Felder::btnStartTracing);
    auto *abbrechen = new QPushButton(QStringLiteral("Tracevorgang abbrechen"), this);
    abbrechen->setObjectName(Felder::btnStopTracing);
    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addWidget(tracen);
    knopfZeile->addWidget(abbrechen);
    knopfZeile->addStretch(1);
    seite->addLayout(knopfZeile);

    // The shape on white, as large as it is; a frame wider than the page scrolls.
    auto *flaeche = new QScrollArea(this);
    flaeche->setObjectName(QStringLiteral("PanelFormdaten"));
    // Kept out of the tab chain.
    flaeche->setFocusPolicy(Qt::NoFocus);
    QPalette weiss = flaeche->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    flaeche->setPalette(weiss);
    flaeche->setBackgroundRole(QPalette::Window);
    flaeche->setAutoFillBackground(true);
    fFormdaten->setObjectName(QStringLiteral("PaintBoxFormdaten"));
    flaeche->setWidget(fFormdaten);
    // A shape smaller than the viewport sits in its middle.
    flaeche->setAlignment(Qt::AlignCenter);
    // The viewport is also painted white, so the space around a small shape is white too.
    flaeche->viewport()->setAutoFillBackground(true);
    flaeche->viewport()->setPalette(weiss);
    seite->addWidget(flaeche, 1);

    auto *meldungen = new QPlainTextEdit(this);
    meldungen->setObjectName(Felder::MemoTracerDialog);
    meldungen->setReadOnly(true);
    // At most four lines of text plus 10 pixels, leaving the rest of the height to the shape.
    meldungen->setMaximumHeight(meldungen->fontMetrics().lineSpacing() * 4 + 10);
    seite->addWidget(meldungen);
}
