/*
 * Builds the order-entry dialog around a TAuftragEingabe it does not own: three tabs, a hidden
 * checkbox, a reason line, and OK and Abbrechen. Once the dialog is polished, it gives the edging
 * page's shape box the screen's pixels per centimetre, binds the fields through TEingabeBindung,
 * and refreshes the reason line on every update. It installs two callbacks on the form and clears
 * them again in the destructor.
 */
#include "entry/ui/formlyrordereingabe1.h"

#include "entry/auftrageingabe.h"
#include "entry/eingabefelder.h"
#include "entry/ui/auftragseite.h"
#include "entry/ui/begruendungszeile.h"
#include "entry/ui/bemerkungseite.h"
#include "entry/ui/eingabebindung.h"
#include "entry/ui/fernrandenseite.h"
#include "shape/ui/lensformbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget *Seite(QWidget *aSeite, const QString &aName)
{
    aSeite->setObjectName(aName);
    return aSeite;
}

} // namespace

TFormLYROrderEingabe1::TFormLYROrderEingabe1(TAuftragEingabe &aEingabe, QWidget *aParent)
    : QDialog(aParent)
    , fEingabe(aEingabe)
    , fPageControl(new QTabWidget(this))
    , fFernranden(new TFernrandenSeite(aEingabe.LensForm()))
    , fBegruendung(new TBegruendungsZeile(this))
{
    setObjectName(QStringLiteral("FormLYROrderEingabe1"));
    setWindowTitle(QStringLiteral("Auftrag"));
    fPageControl->setObjectName(QStringLiteral("PageControl1"));
    fPageControl->addTab(Seite(new TAuftragSeite, QStringLiteral("TsAuftrag")), QStringLiteral("Auftrag"));
    fPageControl->addTab(Seite(new TBemerkungSeite, QStringLiteral("TsBemerkung")), QStringLiteral("Bemerkung"));
    // fFernranden is also kept as a member so its shape box can be reached later; the tab widget
    // holds all three pages.
    fPageControl->addTab(Seite(fFernranden, QStringLiteral("tsTracerInput")), QStringLiteral("Fernranden"));

    auto *nochNicht = new QCheckBox(QStringLiteral("Noch nicht &bestellen"), this);
    nochNicht->setObjectName(QStringLiteral("ChkNochNichtBestellen"));
    nochNicht->hide();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(Felder::BtnOK);
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("BtnCancel"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(nochNicht);
    knoepfe->addWidget(fBegruendung, 1);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(fPageControl, 1);
    layout->addLayout(knoepfe);
    // The style's fonts and frames before any control measures itself, so that the
    // sizes it keeps fit what it shows.
    ensurePolished();
    // The form's screen resolution in both axes lets the edging page draw the traced shape at true
    // size.
    fFernranden->Formdaten()->SetPixelProZentimeter(fEingabe.BildschirmResppcX(), fEingabe.BildschirmResppcY());
    fBindung = new TEingabeBindung(fEingabe, *this);
    const auto begruendungZeigen = [this] { fBegruendung->SetGrund(fEingabe.Begruendung()); };
    connect(fBindung, &TEingabeBindung::Aktualisiert, this, begruendungZeigen);
    // Called once directly, because the connection only fires on later updates.
    begruendungZeigen();
    // Controls the form hid before the window ever showed leave the layouts only now.
    for (QLayout *teil : findChildren<QLayout *>())
        teil->invalidate();
    resize(594, 546);
    connect(ok, &QPushButton::clicked, this, &TFormLYROrderEingabe1::accept);
    connect(abbrechen, &QPushButton::clicked, this, &TFormLYROrderEingabe1::reject);
    // The form calls back into the dialog: a changed shape repaints the shape box, and a tracer
    // event refreshes the binding.
    fEingabe.OnFormNeuZeichnen = [this] { fFernranden->Formdaten()->FormGeaendert(); };
    fEingabe.OnTracerEreignis = [this] { fBindung->Aktualisieren(); };
}

TFormLYROrderEingabe1::~TFormLYROrderEingabe1()
{
    // Both callbacks capture this dialog, and the form outlives it, so they must not stay behind.
    fEingabe.OnFormNeuZeichnen = nullptr;
    fEingabe.OnTracerEreignis = nullptr;
}

void TFormLYROrderEingabe1::accept()
{
    // Asks the form whether the OK field is enabled, so Enter on the default button closes nothing
    // while the form disables it.
    if (fEingabe.Enabled(Felder::BtnOK))
        QDialog::accept();
}

void TFormLYROrderEingabe1::reject()
{
    if (fEingabe.VerwerfenBestaetigt())
        QDialog::reject();
}

void TFormLYROrderEingabe1::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);

    // Every showing starts on the first page, with the commission field focused if a child of that
    // name exists.
    fPageControl->setCurrentIndex(0);
    if (QWidget *kommission = findChild<QWidget *>(Felder::EdKommission))
        kommission->setFocus(Qt::OtherFocusReason);
}
