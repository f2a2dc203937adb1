/*
 * Builds the order detail view: a stacked layout switches between a start picture and a tab widget
 * holding the detail pages. Every value label is made through Wert, which registers it in fLabels
 * under its object name; Anzeigen later fills labels by looking up the keys of DetailTexte's map
 * there, so the object names given here must match those keys. The lens shape on the Fernrandung
 * page is drawn by fPaintBox, which the constructor creates through FernrandungSeite before
 * anything else can use it.
 */
#include "workflow/ui/auftragsdetails.h"

#include "orders/kundenauftrag.h"
#include "print/auftragsanzeige.h"
#include "print/detailtexte.h"
#include "shape/ui/lensformbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// setWidget makes the scroll area the content's parent; widgetResizable lets the content follow
// the area's size and scroll only when it is smaller than the content's minimum.
QScrollArea *Scrollbar(QWidget *aInhalt)
{
    auto *scroll = new QScrollArea;
    scroll->setWidget(aInhalt);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

// The grid is installed on the box, so it is returned through aGrid and owned by the box.
QGroupBox *Gruppe(const QString &aTitel, QGridLayout *&aGrid)
{
    auto *box = new QGroupBox(aTitel);
    aGrid = new QGridLayout(box);
    aGrid->setHorizontalSpacing(10);
    aGrid->setVerticalSpacing(3);
    return box;
}

} // namespace

TAuftragsDetails::TAuftragsDetails(QWidget *aParent) : QWidget(aParent)
{
    // Installed on this widget; the pages are switched with setCurrentWidget, so their insertion
    // order does not matter.
    fStapel = new QStackedLayout(this);

    fPanelImage = new QWidget;
    fPanelImage->setObjectName(QStringLiteral("PanelImage"));
    fPanelImage->setAutoFillBackground(true);
    fPanelImage->setBackgroundRole(QPalette::Base);
    auto *bildLayout = new QVBoxLayout(fPanelImage);
    auto *bild = new QLabel;
    bild->setObjectName(QStringLiteral("ImageStart"));
    // The vector picture is rendered once, at 320 by 200 pixels.
    bild->setPixmap(QIcon(QStringLiteral(":/hauptfenster/start.svg")).pixmap(QSize(320, 200)));
    bild->setAlignment(Qt::AlignCenter);
    bildLayout->addWidget(bild, 0, Qt::AlignCenter);

    fPageControl = new QTabWidget;
    fPageControl->setObjectName(QStringLiteral("PageControl"));
    fPageControl->addTab(GlasSeite(), QStringLiteral("Glas"));
    // TextSeite returns the scroll area, so the tab's object name is set on that wrapper rather
    // than on the label page.
    fTsEigeneBemerkung = TextSeite("LabNotiz");
    fTsEigeneBemerkung->setObjectName(QStringLiteral("TsEigeneBemerkung"));
    fPageControl->addTab(fTsEigeneBemerkung, QStringLiteral("Eigene Bemerkung"));
    QWidget *protokoll = TextSeite("LabProtokoll");
    protokoll->setObjectName(QStringLiteral("TsProtokoll"));
    fPageControl->addTab(protokoll, QStringLiteral("Protokoll"));
    // Also creates fPaintBox; SetPixelProZentimeter and FormLaden depend on this call having run
    // in the constructor.
    fTsFernrandung = FernrandungSeite();
    fPageControl->addTab(fTsFernrandung, QStringLiteral("Fernrandung"));

    fStapel->addWidget(fPanelImage);
    fStapel->addWidget(fPageControl);
    // A new detail view starts on the start picture.
    Anzeigen(nullptr);
}

void TAuftragsDetails::SetPixelProZentimeter(double aX, double aY)
{
    fPaintBox->SetPixelProZentimeter(aX, aY);
}

// The label is registered under its object name; a second label with the same name would replace
// the first in fLabels.
QLabel *TAuftragsDetails::Wert(const char *aName)
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(aName));
    // Selectable so the user can copy a value out of the table.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Values in navy, as the captions beside them are black.
    label->setStyleSheet(QStringLiteral("color: #000080;"));
    fLabels.insert(label->objectName(), label);
    return label;
}

// The caption goes in aCol and the value in aCol + 1, so two pairs per row use columns 0–1 and
// 2–3.
void TAuftragsDetails::Zeile(QGridLayout *aGrid, int aRow, int aCol, const QString &aCaption, const char *aName)
{
    aGrid->addWidget(new QLabel(aCaption), aRow, aCol);
    aGrid->addWidget(Wert(aName), aRow, aCol + 1);
}

QWidget *TAuftragsDetails::GlasSeite()
{
    auto *seite = new QWidget;
    auto *layout = new QVBoxLayout(seite);

    QGridLayout *kopf = nullptr;
    layout->addWidget(Gruppe(QStringLiteral("Auftrag"), kopf));
    Zeile(kopf, 0, 0, QStringLiteral("Auftrags-Nr.:"), "LabAuftragsNr");
    Zeile(kopf, 0, 2, QStringLiteral("Kommission:"), "LabKommission");
    QLabel *status = Wert("LabStatus");
    status->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    // The status label spans columns 0 to 3 of row 1, below both caption pairs.
    kopf->addWidget(status, 1, 0, 1, 4);
    QLabel *fertigrandung = Wert("LabFertigrandung");
    fertigrandung->setText(QStringLiteral("Fernrandung"));
    fertigrandung->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    // Column 3 takes all spare width, which pushes this label in column 4 to the right edge.
    kopf->addWidget(fertigrandung, 0, 4, Qt::AlignRight);
    kopf->setColumnStretch(3, 1);

    QGridLayout *refra = nullptr;
    layout->addWidget(Gruppe(QStringLiteral("Refraktion"), refra));
    const char *titel[] = {"Sph", "Cyl", "Achse", "Add", "Prisma", "Basis", "PD", "Höhe", "Durchm."};
    // Headings fill columns 1 to 9; column 0 is left for the "Rechts" and "Links" captions.
    for (int i = 0; i < int(std::size(titel)); ++i)
        refra->addWidget(new QLabel(QString::fromUtf8(titel[i])), 0, i + 1, Qt::AlignRight);
    const char *rechts[] = {"LabSphR",      "LabcylR", "LabAchseR", "LabAddR", "LabPridezResR",
                            "LabBasisResR", "LabPdR",  "LabHoeheR", "LabDMR"};
    const char *links[] = {"LabSphL",      "LabcylL", "LabAchseL", "LabAddL", "LabPridezResL",
                           "LabBasisResL", "LabPdL",  "LabHoeheL", "LabDML"};
    refra->addWidget(new QLabel(QStringLiteral("Rechts")), 1, 0);
    refra->addWidget(new QLabel(QStringLiteral("Links")), 2, 0);
    // rechts and links follow the order of titel, so each value lands under its heading: row 1 for
    // the right lens, row 2 for the left.
    for (int i = 0; i < int(std::size(rechts)); ++i) {
        refra->addWidget(Wert(rechts[i]), 1, i + 1, Qt::AlignRight);
        refra->addWidget(Wert(links[i]), 2, i + 1, Qt::AlignRight);
    }
    // The empty column 10 takes the spare width, which keeps the value columns packed to the left.
    refra->setColumnStretch(10, 1);

    auto *glasUndPreis = new QHBoxLayout;
    QGridLayout *glas = nullptr;
    // With stretch factors 3 and 1, the glass group gets three quarters of any extra width and the
    // prices one quarter.
    glasUndPreis->addWidget(Gruppe(QStringLiteral("Glas"), glas), 3);
    const struct
    {
        const char *Titel;
        const char *Name;
        const char *Code;
    } glasZeilen[] = {
        {"Glastyp:", "LabGlastyp", nullptr},
        {"Glas:", "LabGlasName", "labGlasEdv"},
        {"Farbe:", "labFarbName", "labFarbEDV"},
        {"Veredelung:", "LabVergName", "LabVergEDV"},
        {"Option 1:", "LabOption1Name", "labOption1EDV"},
        {"Option 2:", "LabOption2Name", "labOption2EDV"},
        {"Option 3:", "LabOption3Name", "labOption3EDV"},
    };
    int zeile = 0;
    // The name goes in column 1 and, where a code is given, the code in column 2; "Glastyp" has no
    // code.
    for (const auto &z : glasZeilen) {
        Zeile(glas, zeile, 0, QString::fromUtf8(z.Titel), z.Name);
        if (z.Code)
            glas->addWidget(Wert(z.Code), zeile, 2);
        ++zeile;
    }
    glas->setColumnStretch(1, 1);

    QGridLayout *preis = nullptr;
    glasUndPreis->addWidget(Gruppe(QStringLiteral("Einkaufspreise"), preis), 1);
    const char *preisZeilen[][2] = {
        {"Glas rechts:", "labGlasPreisR"}, {"Glas links:", "labGlasPreisL"}, {"Veredelung:", "labPreisBeschRL"},
        {"Farbe:", "labPreisFarbeRL"},     {"Option 1:", "labPreisOpt1RL"},  {"Option 2:", "labPreisOpt2RL"},
        {"Option 3:", "labPreisOpt3RL"},   {"Summe:", "labPreisSumme"},
    };
    zeile = 0;
    for (const auto &z : preisZeilen) {
        preis->addWidget(new QLabel(QString::fromUtf8(z[0])), zeile, 0);
        preis->addWidget(Wert(z[1]), zeile, 1, Qt::AlignRight);
        ++zeile;
    }
    // Replaces Wert's plain navy style with a bold one, so the total stands out.
    fLabels.value(QStringLiteral("labPreisSumme"))->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    layout->addLayout(glasUndPreis);

    QGridLayout *fassung = nullptr;
    layout->addWidget(Gruppe(QStringLiteral("Fassung und Sonderwerte"), fassung));
    Zeile(fassung, 0, 0, QStringLiteral("Fassungsscheibenwinkel:"), "LabFassungscheibenwinkel");
    Zeile(fassung, 1, 0, QStringLiteral("Vorneigung:"), "LabFassungsvorneigung");
    Zeile(fassung, 2, 0, QStringLiteral("HSA:"), "LabHSA");
    Zeile(fassung, 3, 0, QStringLiteral("Scheibenbreite:"), "labBoxBreite1Wert");
    Zeile(fassung, 4, 0, QStringLiteral("Scheibenhöhe:"), "labBoxHoehe1Wert");
    Zeile(fassung, 0, 2, QStringLiteral("Abstand zw. Gläsern:"), "labAzg1Wert");
    Zeile(fassung, 1, 2, QStringLiteral("Progression:"), "labProgWert");
    Zeile(fassung, 2, 2, QStringLiteral("Designtyp:"), "labDesigntypWert");
    Zeile(fassung, 3, 2, QStringLiteral("Gravur:"), "labGravurWert");
    Zeile(fassung, 4, 2, QStringLiteral("Leseabstand:"), "labRDWert");
    Zeile(fassung, 5, 0, QStringLiteral("Kommentar:"), "labKommentarWert");
    // Zeile placed the comment in a single cell; re-adding it to span columns 1 to 3 gives long
    // comments room to wrap.
    fassung->removeWidget(fLabels.value(QStringLiteral("labKommentarWert")));
    fassung->addWidget(fLabels.value(QStringLiteral("labKommentarWert")), 5, 1, 1, 3);
    fLabels.value(QStringLiteral("labKommentarWert"))->setWordWrap(true);
    fassung->setColumnStretch(1, 1);
    fassung->setColumnStretch(3, 1);
    // The trailing stretch keeps the groups at the top when the page is taller than they are.
    layout->addStretch(1);

    auto *tab = Scrollbar(seite);
    tab->setObjectName(QStringLiteral("TsGlas"));
    return tab;
}

QWidget *TAuftragsDetails::TextSeite(const char *aLabel)
{
    auto *seite = new QWidget;
    seite->setAutoFillBackground(true);
    seite->setBackgroundRole(QPalette::Base);
    auto *layout = new QVBoxLayout(seite);
    QLabel *text = Wert(aLabel);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text, 1);
    auto *scroll = Scrollbar(seite);
    return scroll;
}

QWidget *TAuftragsDetails::FernrandungSeite()
{
    auto *seite = new QWidget;
    auto *layout = new QVBoxLayout(seite);
    QGridLayout *werte = nullptr;
    layout->addWidget(Gruppe(QStringLiteral("Fernrandung"), werte));
    Zeile(werte, 0, 0, QStringLiteral("Scheibenbreite:"), "LabBoxBreite");
    Zeile(werte, 1, 0, QStringLiteral("Scheibenhöhe:"), "LabBoxHoehe");
    Zeile(werte, 2, 0, QStringLiteral("Abstand zw. Gläsern:"), "LabAzg");
    Zeile(werte, 3, 0, QStringLiteral("Fassung:"), "LabFassung");
    Zeile(werte, 4, 0, QStringLiteral("Poliert:"), "LabPoliert");
    Zeile(werte, 0, 2, QStringLiteral("PD rechts:"), "labPDR3");
    Zeile(werte, 1, 2, QStringLiteral("PD links:"), "labPDL3");
    Zeile(werte, 2, 2, QStringLiteral("Einschleifhöhe rechts:"), "labEHR3");
    Zeile(werte, 3, 2, QStringLiteral("Einschleifhöhe links:"), "labEHL3");
    Zeile(werte, 4, 2, QStringLiteral("Mindestranddicke:"), "LabMindestranddicke");
    werte->setColumnStretch(1, 1);
    werte->setColumnStretch(3, 1);

    // FormLaden later assigns a new shape to fnxLensForm, the object handed to the box here, and
    // then calls FormGeaendert.
    fPaintBox = new TLensFormBox(fnxLensForm);
    layout->addWidget(fPaintBox, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    auto *tab = Scrollbar(seite);
    tab->setObjectName(QStringLiteral("tsFernrandung"));
    return tab;
}

void TAuftragsDetails::GlasTabZeigen()
{
    fPageControl->setCurrentIndex(0);
}

void TAuftragsDetails::SeiteZeigen(QWidget *aSeite, bool aZeigen)
{
    // Even an unchanged tab lays out and paints the whole tab widget anew.
    const int index = fPageControl->indexOf(aSeite);
    if (fPageControl->isTabVisible(index) != aZeigen)
        fPageControl->setTabVisible(index, aZeigen);
}

void TAuftragsDetails::FormLaden(const TLYROrderKundenAuftrag &a)
{
    fnxLensForm = LensFormDesAuftrags(a);
    fPaintBox->FormGeaendert();
}

void TAuftragsDetails::Anzeigen(TLYROrderKundenAuftrag *aAuftrag)
{
    if (!aAuftrag) {
        // With no order, the labels keep whatever they last showed behind the picture.
        fStapel->setCurrentWidget(fPanelImage);
        return;
    }
    TLYROrderKundenAuftrag &a = *aAuftrag;
    fStapel->setCurrentWidget(fPageControl);
    // Each shown order opens on the Glas tab, even if another tab was current before.
    GlasTabZeigen();
    const TDetailTexte d = DetailTexte(a);
    // Only labels named in the map are changed; each key must name a label registered by Wert.
    for (auto it = d.Texte.cbegin(); it != d.Texte.cend(); ++it)
        fLabels.value(it.key())->setText(it.value());
    fLabels.value(QStringLiteral("LabStatus"))->setVisible(d.StatusZeigen);
    SeiteZeigen(fTsEigeneBemerkung, d.NotizZeigen);
    SeiteZeigen(fTsFernrandung, d.FernrandungZeigen);
    fLabels.value(QStringLiteral("LabFertigrandung"))->setVisible(d.FernrandungZeigen);
    FormLaden(a);
}
