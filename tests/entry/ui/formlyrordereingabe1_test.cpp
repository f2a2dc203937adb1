/*
 * Drives the order-entry dialog TFormLYROrderEingabe1 with simulated keys and clicks, on top of
 * the EingabeTest fixture, and checks what the widgets show against the TAuftragEingabe model
 * behind them. EntryDialogTest opens the dialog on a loaded order, finds widgets by object name,
 * and reads their error colour, label text and enabled state. TearDown destroys the dialog before
 * the fixture's own teardown. The tests follow each key press or click to the model's text, marks,
 * reasons and focus, and to the form's layout, tab order and the question asked before changes are
 * discarded.
 */
#include "app/processobjects.h"
#include "controls/formsphcylpopup.h"
#include "controls/sphcyledit.h"
#include "entry/eingabefelder.h"
#include "entry/ui/formlyrordereingabe1.h"
#include "support/eingabefixture.h"
#include "support/modaldialog.h"
#include "support/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// This is the base colour of a marked field, and Rot counts a field as red only on an exact match
// with it.
const QColor Fehlerfarbe(0xFF, 0x5E, 0x5E);

// An order for the fixture's progressive lens without a coating, which the maker requires.
std::unique_ptr<TLYROrderKundenAuftrag> Gleitsichtauftrag()
{
    auto a = Einstaerkenauftrag();
    a->SetGlasEDV(QStringLiteral("GL16"));
    a->SetRAdd(2);
    a->SetLAdd(2);
    a->SetProgression(16);
    return a;
}

// The dialog shown on an order, worked with keys and clicks as a person does.
class EntryDialogTest : public EingabeTest
{
protected:
    void TearDown() override
    {
        // The dialog is destroyed first, because it was built on the entry that Geladen returned
        // from the fixture.
        fDialog.reset();
        EingabeTest::TearDown();
    }

    TFormLYROrderEingabe1 &Oeffnen(TLYROrderKundenAuftrag &aAuftrag)
    {
        // fEingabe keeps the entry the dialog works on, so tests can compare the widgets with the
        // model.
        fEingabe = &Geladen(aAuftrag);
        fDialog = std::make_unique<TFormLYROrderEingabe1>(*fEingabe);
        fDialog->show();
        // The wait makes focus and key events reach the dialog. If the window never becomes
        // active, the failure is recorded and the dialog is still returned.
        EXPECT_TRUE(QTest::qWaitForWindowActive(fDialog.get()));
        return *fDialog;
    }

    template<typename T = QWidget>
    T *W(const QString &aName) const
    {
        T *widget = fDialog->findChild<T *>(aName);
        // A missing widget is recorded as a failure under its name, and null is returned.
        EXPECT_NE(widget, nullptr) << qPrintable(aName);
        return widget;
    }
    template<typename T = QWidget>
    T *W(const char *aName) const
    {
        return W<T>(QLatin1String(aName));
    }

    // The edit a person types into: a dioptre control's number edit, a drop-down's edit.
    QLineEdit *Edit(const char *aName) const
    {
        // TSphCylEdit and QComboBox are tried first; any other widget is cast to QLineEdit, which
        // gives null if the widget is not one.
        QWidget *widget = W(aName);
        if (auto *dioptrie = qobject_cast<TSphCylEdit *>(widget))
            return dioptrie->EditField();
        if (auto *box = qobject_cast<QComboBox *>(widget))
            return box->lineEdit();
        return qobject_cast<QLineEdit *>(widget);
    }

    // Selects the whole text, types aText and leaves the field with the tab key.
    void Tippen(const char *aName, const QString &aText) const
    {
        QLineEdit *edit = Edit(aName);
        // Setting focus with the tab reason and then selecting all makes the typed text replace
        // the content. The tab key goes to whichever widget has focus after typing, so the field
        // is left as it would be from the keyboard.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, aText);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // A number edit shows its colour in its own edit, a drop-down as a whole.
    bool Rot(const char *aName) const
    {
        QWidget *widget = W(aName);
        if (auto *dioptrie = qobject_cast<TSphCylEdit *>(widget))
            widget = dioptrie->EditField();
        // Only the palette's Base colour is compared, and only exact equality counts as red.
        return widget->palette().color(QPalette::Base) == Fehlerfarbe;
    }
    QString Beschriftung(const char *aName) const { return W<QLabel>(aName)->text(); }

    // This is null until Oeffnen runs, then points at the entry the dialog was built on.
    TAuftragEingabe *fEingabe = nullptr;
    std::unique_ptr<TFormLYROrderEingabe1> fDialog;
};

} // namespace

TEST_F(EntryDialogTest, TypingASphereChangesThePriceAndTheMarks)
{
    auto a = Einstaerkenauftrag();
    Oeffnen(*a);
    const struct
    {
        const char *getippt;
        const char *gezeigt;
        const char *preis;
        bool sphaereRot;
        bool durchmesserRot;
    } faelle[] = {
        {"-4", "-4.00", "50.00", false, false},
        // Beyond the lens's range the sphere is wrong, and no diameter is deliverable, so
        // there is no price.
        {"-8", "-8.00", "kein Preis", true, true},
        {"3,5", "+3.50", "50.00", false, false},
        // Beyond what any lens has the sphere itself is wrong.
        {"-60", "-60.00", "kein Preis", true, true},
    };
    // All cases run on one open dialog in order, so each value replaces the last. The shown text
    // has a sign and two decimals, so "3,5" typed becomes +3.50, and the model's text must be the
    // same.
    for (const auto &f : faelle) {
        Tippen("EdSphR", QString::fromUtf8(f.getippt));
        EXPECT_EQ(Edit("EdSphR")->text(), QString::fromUtf8(f.gezeigt)) << f.getippt;
        EXPECT_EQ(fEingabe->Text(Felder::EdSphR), QString::fromUtf8(f.gezeigt)) << f.getippt;
        EXPECT_EQ(Beschriftung("PreisR"), QString::fromUtf8(f.preis)) << f.getippt;
        EXPECT_EQ(Rot("EdSphR"), f.sphaereRot) << f.getippt << Zustand(*fEingabe);
        EXPECT_EQ(Rot("CbDMR"), f.durchmesserRot) << f.getippt;
        // OK is expected to be enabled exactly when neither the sphere nor the diameter is red.
        EXPECT_EQ(W<QPushButton>("BtnOK")->isEnabled(), !f.sphaereRot && !f.durchmesserRot) << f.getippt;
    }
}

TEST_F(EntryDialogTest, F4OpensThePopupWhoseValueReachesTheForm)
{
    auto a = Einstaerkenauftrag();
    Oeffnen(*a);
    QLineEdit *sphaere = Edit("EdSphR");
    sphaere->setFocus(Qt::TabFocusReason);
    bool gezeigt = false;
    // The handler runs when the popup shows: it clicks the centre of the first cell holding -4 and
    // records a failure if no cell does.
    WhenDialogShows([&](QDialog *aDialog) {
        auto *popup = qobject_cast<TFormSphCylPopup *>(aDialog);
        ASSERT_NE(popup, nullptr);
        gezeigt = true;
        // Rows come from TSphCylGrid::RowCount and columns from the popup's grid, so every cell is
        // searched.
        for (int zeile = 0; zeile < TSphCylGrid::RowCount; ++zeile)
            for (int spalte = 0; spalte < popup->Grid().ColCount(); ++spalte)
                if (popup->Grid().CellValue(spalte, zeile) == -4.0) {
                    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->CellRect(spalte, zeile).center());
                    return;
                }
        ADD_FAILURE() << "no cell holds -4";
    });
    // After F4, the value chosen in the popup must be in the edit and in the model, and focus must
    // be back on EdSphR.
    QTest::keyClick(sphaere, Qt::Key_F4);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(sphaere->text(), QStringLiteral("-4.00"));
    EXPECT_EQ(fEingabe->Text(Felder::EdSphR), QStringLiteral("-4.00"));
    EXPECT_EQ(fEingabe->Fokus(), Felder::EdSphR);
}

TEST_F(EntryDialogTest, ChoosingALensFillsTheLists)
{
    auto a = NeuerAuftrag();
    Oeffnen(*a);
    auto *glas = W<QComboBox>(Felder::CbGlas);
    ASSERT_EQ(glas->itemText(1), QStringLiteral("Einstärken 1.5"));
    glas->setFocus(Qt::TabFocusReason);
    // Key Down moves the lens box to index 1, which is checked above to be Einstärken 1.5, and
    // that choice fills in the code EK15.
    QTest::keyClick(glas, Qt::Key_Down);

    EXPECT_EQ(Edit("EdGlasEDV")->text(), QStringLiteral("EK15"));
    // Each list filled by the lens must show exactly the model's items and more than one entry, so
    // a list holding only the empty entry fails.
    for (const char *name : {"CbDMR", "CbDML", "CbFarbe", "CbVerg", "CbOption1Name"}) {
        auto *box = W<QComboBox>(name);
        QStringList gezeigt;
        for (int i = 0; i < box->count(); ++i)
            gezeigt << box->itemText(i);
        EXPECT_EQ(gezeigt, fEingabe->Feld(QLatin1String(name)).Items) << name;
        EXPECT_GT(gezeigt.size(), 1) << name;
    }
    EXPECT_TRUE(W<QComboBox>("CbDMR")->findText(QStringLiteral("70")) >= 0);
    EXPECT_TRUE(W<QComboBox>("CbFarbe")->findText(QStringLiteral("Grau")) >= 0);
    EXPECT_TRUE(W<QComboBox>("CbVerg")->findText(QStringLiteral("Einfachentspiegelung")) >= 0);
}

TEST_F(EntryDialogTest, OkIsDisabledWhileThePanelAsksForACoating)
{
    auto a = Gleitsichtauftrag();
    TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
    QWidget *panel = W("PanelBitteWaehlenSie");
    auto *ok = W<QPushButton>("BtnOK");
    EXPECT_TRUE(panel->isVisible());
    // Each coating the panel asks for is on a line of its own, and the text ends with a line
    // break.
    EXPECT_EQ(Beschriftung("LabBitteWaehlenSie"),
              QStringLiteral("Bitte wählen Sie:\nSuperentspiegelung Aqua\nSuperentspiegelung Zirkon\n"));
    EXPECT_TRUE(Rot("CbVerg"));
    EXPECT_FALSE(ok->isEnabled());
    // Enter confirms only an order that can be saved.
    QTest::keyClick(Edit("EdKommission"), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    // Typing the coating name selects SETB, which hides the panel, removes the mark and enables
    // OK; clicking OK then accepts the dialog.
    Tippen("CbVerg", QStringLiteral("Superentspiegelung Aqua"));
    EXPECT_EQ(Edit("EdVergEDV")->text(), QStringLiteral("SETB"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Rot("CbVerg"));
    EXPECT_TRUE(ok->isEnabled()) << Zustand(*fEingabe);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(EntryDialogTest, TheTabKeyFollowsTheReadingOrder)
{
    auto a = Einstaerkenauftrag();
    Oeffnen(*a);
    const QStringList lesefolge{Felder::EdKommission,
                                Felder::ChkRGlasVorhanden,
                                Felder::EdSphR,
                                Felder::EdCylR,
                                Felder::EdAchseR,
                                Felder::EdAddR,
                                Felder::EdPrismaR,
                                Felder::EdBasisR,
                                Felder::EdPdR,
                                Felder::EdHoeheR,
                                Felder::ChkLGlasVorhanden,
                                Felder::EdSphL,
                                Felder::EdCylL,
                                Felder::EdAchseL,
                                Felder::EdAddL,
                                Felder::EdPrismaL,
                                Felder::EdBasisL,
                                Felder::EdPdL,
                                Felder::EdHoeheL,
                                Felder::CbTyp,
                                Felder::CbGlas,
                                Felder::EdGlasEDV,
                                Felder::CbDMR,
                                Felder::CbDML,
                                Felder::CbFarbe,
                                Felder::EdFarbeEDV,
                                Felder::CbVerg,
                                Felder::EdVergEDV,
                                Felder::CbOption1Name,
                                Felder::EdOption1Edv};
    Edit("EdKommission")->setFocus(Qt::TabFocusReason);
    QStringList besucht{fEingabe->Fokus()};
    // Tab is sent to the focused widget until as many fields have been visited as the reading
    // order lists, so a field that is skipped, repeated or out of order makes the lists differ.
    while (besucht.size() < lesefolge.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        besucht << fEingabe->Fokus();
    }
    EXPECT_EQ(besucht, lesefolge);
    // Passing through the boxes chose nothing anew.
    EXPECT_EQ(fEingabe->Text(Felder::EdGlasEDV), QStringLiteral("EK15"));
}

namespace {

// Where every visible control of the form lies in the dialog.
QHash<QString, QRect> Lagen(const TFormLYROrderEingabe1 &aDialog, const TAuftragEingabe &aEingabe)
{
    // The layout follows every change only once its posted requests ran.
    QCoreApplication::sendPostedEvents();
    QHash<QString, QRect> lagen;
    // Only visible widgets whose object name is a field of the entry are kept, each with its
    // rectangle in dialog coordinates.
    for (QWidget *w : aDialog.findChildren<QWidget *>())
        if (aEingabe.HatFeld(w->objectName()) && w->isVisible())
            lagen.insert(w->objectName(), QRect(w->mapTo(&aDialog, QPoint(0, 0)), w->size()));
    return lagen;
}

} // namespace

TEST_F(EntryDialogTest, FieldsStayWhereTheyAreWhenOthersShowOrHide)
{
    auto a = NeuerAuftrag();
    TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
    const QHash<QString, QRect> anfangs = Lagen(dialog, *fEingabe);
    // Every field present both now and at opening must keep its rectangle, and the field named
    // aErschienen must now be visible.
    const auto vergleichen = [&](const char *aSchritt, const char *aErschienen) {
        const QHash<QString, QRect> jetzt = Lagen(dialog, *fEingabe);
        EXPECT_TRUE(jetzt.contains(QLatin1String(aErschienen))) << aSchritt;
        for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
            if (anfangs.contains(it.key())) {
                EXPECT_EQ(it.value(), anfangs.value(it.key())) << aSchritt << " moved " << it.key().toStdString();
            }
    };

    auto *glas = W<QComboBox>(Felder::CbGlas);
    glas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(glas, Qt::Key_Down);
    ASSERT_EQ(fEingabe->Text(Felder::EdGlasEDV), QStringLiteral("EK15"));
    // The option value edit is still hidden before A03 is typed, so its appearance is what the
    // next step checks.
    EXPECT_FALSE(W("EdOption1Wert")->isVisible());
    vergleichen("lens chosen", "CbDMR");

    Tippen("EdOption1Edv", QStringLiteral("A03"));
    vergleichen("option A03", "EdOption1Wert");

    // An addition is typed before the progressive lens code, so the progression box edCBProgr is
    // expected to appear.
    Tippen("EdAddR", QStringLiteral("2"));
    Tippen("EdGlasEDV", QStringLiteral("GL16"));
    vergleichen("progressive lens", "edCBProgr");
}

TEST_F(EntryDialogTest, TheRequiredCoatingsPanelHidesNoEntryField)
{
    auto a = Gleitsichtauftrag();
    TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
    QWidget *panel = W("PanelBitteWaehlenSie");
    ASSERT_TRUE(panel->isVisible());
    const QRect flaeche(panel->mapTo(&dialog, QPoint(0, 0)), panel->size());
    const QHash<QString, QRect> lagen = Lagen(dialog, *fEingabe);
    for (auto it = lagen.cbegin(); it != lagen.cend(); ++it) {
        const TFeldArt art = fEingabe->Feld(it.key()).Art;
        // Labels and panels may lie under the panel, but no other visible field may overlap it.
        if (art != TFeldArt::Beschriftung && art != TFeldArt::Tafel) {
            EXPECT_FALSE(flaeche.intersects(it.value())) << it.key().toStdString();
        }
    }
    // Its whole text fits.
    auto *text = W<QLabel>("LabBitteWaehlenSie");
    // The height the label needs at its current width must not exceed its height, so no line of
    // the text is cut off.
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
}

TEST_F(EntryDialogTest, TheReasonLineFollowsTheFocusedOrFirstMarkedField)
{
    auto a = Einstaerkenauftrag();
    TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
    auto *zeile = W<QLabel>("LabBegruendung");
    EXPECT_EQ(zeile->text(), QString());
    const QRect seite = W("PageControl1")->geometry();
    const QRect ok = W("BtnOK")->geometry();

    const QString achse = QStringLiteral("Die Achse muss eine ganze Zahl von 0 bis 180 sein");
    Tippen("EdAchseR", QStringLiteral("400"));
    // After axis 400, tab moves focus on to EdAddR, which is not marked, so the line shows the
    // axis reason.
    EXPECT_EQ(fEingabe->Fokus(), Felder::EdAddR);
    EXPECT_EQ(zeile->text(), achse);
    EXPECT_TRUE(zeile->isVisible());
    // Its room was kept: nothing else moved.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(W("PageControl1")->geometry(), seite);
    EXPECT_EQ(W("BtnOK")->geometry(), ok);

    // The first marked field in reading order, unless the focused one is marked.
    Tippen("EdSphR", QStringLiteral("-60"));
    const QString sphaere = fEingabe->Feld(Felder::EdSphR).Grund;
    ASSERT_TRUE(sphaere.startsWith(QStringLiteral("Sphäre"))) << sphaere.toStdString();
    // Focus is now on the unmarked field after the sphere, so the line shows the first marked
    // field in reading order, and the sphere comes before the axis.
    EXPECT_EQ(zeile->text(), sphaere);
    Edit("EdAchseR")->setFocus(Qt::TabFocusReason);
    // Focusing the marked axis switches the line to its reason, although the sphere is still
    // marked.
    EXPECT_EQ(zeile->text(), achse);

    Tippen("EdAchseR", QStringLiteral("90"));
    // With the axis corrected, the sphere is the only marked field left, so the line shows the
    // sphere's reason again.
    EXPECT_EQ(zeile->text(), sphaere);
    Tippen("EdSphR", QStringLiteral("-2"));
    EXPECT_EQ(zeile->text(), QString());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EntryDialogTest, EscapeAsksBeforeChangesAreDiscarded)
{
    using TFrage = TScriptedNoticesAndQuestions::TAsked;
    const TFrage frage{TScriptedNoticesAndQuestions::YesNo, QStringLiteral("Änderungen verwerfen?")};
    {
        auto a = Einstaerkenauftrag();
        TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
        // The order is unchanged here, so Escape closes the dialog without asking.
        QTest::keyClick(Edit("EdSphR"), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(fMeldungen.Asked().isEmpty());
        // The first dialog is destroyed before the second one is opened on another order.
        fDialog.reset();
    }
    auto a = Einstaerkenauftrag();
    TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
    Tippen("EdKommission", QStringLiteral("Mueller"));
    // No keeps the dialog open, with what was typed; so does the window's close button.
    fMeldungen.Answer(false);
    QTest::keyClick(Edit("EdKommission"), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Edit("EdKommission")->text(), QStringLiteral("Mueller"));
    fMeldungen.Answer(false);
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    // Yes discards and closes.
    fMeldungen.Answer(true);
    QTest::mouseClick(W<QPushButton>("BtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Three questions were asked, one each for Escape, close and Cancel, all with the same yes/no
    // text.
    EXPECT_EQ(fMeldungen.Asked(), QList<TFrage>({frage, frage, frage}));
}

TEST_F(EntryDialogTest, EveryFieldOfTheFormHasItsWidgetAndEveryWidgetItsField)
{
    auto a = NeuerAuftrag();
    TFormLYROrderEingabe1 &dialog = Oeffnen(*a);
    const QStringList felder = fEingabe->FeldNamen();
    // Each field name of the entry must belong to exactly one widget of that object name.
    for (const QString &name : felder)
        EXPECT_EQ(dialog.findChildren<QWidget *>(name).size(), 1) << qPrintable(name);
    // The dialog's own widgets besides the fields: its pages, the reason line, the shape's
    // view and the buttons that act on the dialog rather than the order.
    const QStringList eigene{"PageControl1",   "TsAuftrag",         "TsBemerkung",
                             "tsTracerInput",  "LabBegruendung",    "BtnCancel",
                             "PanelFormdaten", "PaintBoxFormdaten", "ChkNochNichtBestellen"};
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Unnamed widgets, the toolkit's qt_ widgets and the dialog's own widgets are skipped.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || eigene.contains(name))
            continue;
        // A control's own parts carry names of their own, and so do the toolkit's.
        bool teil = false;
        // A widget counts as part of another when any ancestor below the dialog has a qt_ name or
        // is a field whose kind is not TFeldArt::Tafel; such parts need not be fields.
        for (QWidget *oben = widget->parentWidget(); oben && oben != &dialog; oben = oben->parentWidget())
            teil = teil || oben->objectName().startsWith(QLatin1String("qt_"))
                   || (felder.contains(oben->objectName())
                       && fEingabe->Feld(oben->objectName()).Art != TFeldArt::Tafel);
        EXPECT_TRUE(teil || felder.contains(name))
            << qPrintable(name) << " (" << widget->metaObject()->className() << ")";
    }
}
