/*
 * Drives the configuration dialog TFormKonfig by clicks and typing on a temporary base directory,
 * and checks what it shows and what it stores. Messages go to a TScriptedNoticesAndQuestions that
 * records each warning for the test to inspect. Nested dialogs, the screen measuring dialog and
 * the folder chooser, are answered by callbacks registered with WhenDialogShows before the click
 * that opens them. Tests cover stored values on opening, controls following a check box or tracer
 * choice, Cancel, OK, a failed write, and ShowKonfiguration refusing to open on unreadable
 * settings.
 */
#include "app/ui/formkonfig.h"

#include "workflow/konfiguration.h"
#include "app/directories.h"
#include "app/processobjects.h"
#include "app/ui/radiogroup.h"
#include "controls/numedit.h"
#include "support/modaldialog.h"
#include "support/qtprinters.h"
#include "support/scriptednoticesandquestions.h"
#include "support/tempbasedir.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using Asked = TScriptedNoticesAndQuestions::TAsked;

// Check boxes and radio buttons take clicks on their box and caption only.
void ClickNearLeft(QAbstractButton *aButton)
{
    // The click lands 8 pixels in from the left at half height, which is on the indicator whatever
    // the button's width.
    QTest::mouseClick(aButton, Qt::LeftButton, {}, QPoint(8, aButton->height() / 2));
}

// The dialog on the test's base directory, shown and active.
class FormKonfigTest : public TempBaseDirTest
{
protected:
    // Waits until the dialog is the active window, so focus changes and key clicks reach it.
    void Open()
    {
        // The dialog reports its messages to fNotices, which the tests read afterwards.
        fDialog = std::make_unique<TFormKonfig>(fNotices);
        fDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fDialog.get()));
    }

    template<class T = QWidget>
    T *Control(const char *aName) const
    {
        // Finds the control by object name anywhere under the dialog; a missing one adds a
        // non-fatal failure and yields null.
        T *control = fDialog->findChild<T *>(QLatin1String(aName));
        EXPECT_NE(control, nullptr) << aName;
        return control;
    }

    void Click(const char *aName) const { ClickNearLeft(Control<QAbstractButton>(aName)); }

    // Clicks the entry aText of an option group.
    void Choose(const char *aGroup, const QString &aText) const
    {
        // Option groups hold their entries as radio buttons, matched here on the exact caption.
        for (QRadioButton *button : Control(aGroup)->findChildren<QRadioButton *>())
            if (button->text() == aText) {
                ClickNearLeft(button);
                return;
            }
        // An entry that is not found fails the test without stopping it.
        ADD_FAILURE() << "no entry " << aText.toStdString() << " in " << aGroup;
    }

    // Returns the caption of the checked entry, or an empty string when none is checked.
    QString Chosen(const char *aGroup) const
    {
        for (QRadioButton *button : Control(aGroup)->findChildren<QRadioButton *>())
            if (button->isChecked())
                return button->text();
        return {};
    }

    // Focus comes first so the keys reach this edit; the first typed key replaces the selected
    // text, so no Delete is needed.
    void Type(const char *aName, const QString &aText) const
    {
        auto *edit = Control<QLineEdit>(aName);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, aText);
    }

    // The dialog is destroyed before the fixture's own TearDown, so it goes away while the base
    // directory still exists.
    void TearDown() override
    {
        fDialog.reset();
        TempBaseDirTest::TearDown();
    }

    TScriptedNoticesAndQuestions fNotices;
    std::unique_ptr<TFormKonfig> fDialog;
};

// Serial and screen-scale controls on the tracer page. The test below finds them off with "Kein
// Tracer" and on with "Nidek" or "Generic OMA".
const char *const SerialControls[] = {"RgPort",
                                      "RgRate",
                                      "RgFlowControl",
                                      "RgParity",
                                      "RgCharLength",
                                      "RgStoplength",
                                      "rgBildschirmeinstelungen",
                                      "BtnVermessen",
                                      "EdPixelProCmX",
                                      "EdPixelProCmY"};

} // namespace

TEST_F(FormKonfigTest, OpensOnItsFirstPageWithTheStoredValues)
{
    // The SMTP password is written encrypted, as the settings file holds it, and the port 2525 is
    // longer than the field lets one type.
    WriteFile("LYROrderL.ini", "[Mail]\r\nSmtpPasswort=" + TLYROrderIni::EncryptValue("geheim").toLatin1()
                                   + "\r\nSMTPPort=2525\r\n[Tracer]\r\nTyp=10\r\nrate=57600\r\n");
    Open();
    EXPECT_EQ(fDialog->windowTitle(), QStringLiteral("Konfiguration"));
    EXPECT_GE(fDialog->width(), 604);
    EXPECT_GE(fDialog->height(), 430);
    auto *pages = Control<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentIndex(), 0);
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i)
        titles << pages->tabText(i);
    EXPECT_EQ(titles, (QStringList{"Verzeichnisse", "Bestellparameter", "Mail-Einstellungen", "Tracereinstellungen"}));
    EXPECT_EQ(Control<QLineEdit>("edDirDaten")->text(), QStringLiteral("Data"));
    // A port longer than the three digits one may type is shown whole.
    EXPECT_EQ(Control<QLineEdit>("edSmtpPort")->text(), QStringLiteral("2525"));
    // The stored rate 57600 does not come up as such: the group shows 9600 checked.
    EXPECT_EQ(Chosen("RgRate"), QStringLiteral("9600"));
    // Typ=10 selects the entry captioned Nidek among the group's 34 entries.
    EXPECT_EQ(Chosen("RgTracer"), QStringLiteral("Nidek"));
    EXPECT_EQ(Control<TRadioGroup>("RgTracer")->Count(), 34);

    // Passwords never show in clear.
    auto *smtpPasswort = Control<QLineEdit>("EdSmtpPasswort");
    // text() holds the decrypted password, while the field displays one asterisk per character.
    EXPECT_EQ(smtpPasswort->text(), QStringLiteral("geheim"));
    EXPECT_EQ(smtpPasswort->echoMode(), QLineEdit::Password);
    EXPECT_EQ(smtpPasswort->displayText(), QStringLiteral("******"));
    EXPECT_EQ(Control<QLineEdit>("EdOptikerPasswort")->echoMode(), QLineEdit::Password);
    // The optician password field and the SSL box exist but are hidden within the dialog.
    EXPECT_FALSE(Control("EdOptikerPasswort")->isVisibleTo(fDialog.get()));
    EXPECT_FALSE(Control("chkSSL")->isVisibleTo(fDialog.get()));
}

TEST_F(FormKonfigTest, MailPanelFollowsTheCheckBox)
{
    Open();
    // The mail page must be current, or isVisible reports false for every control on it.
    Control<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto *check = Control<QCheckBox>("ChkSmtpLYRMailparameterVerwenden");
    EXPECT_TRUE(check->isChecked());
    const char *const panelControls[] = {"EdSmtpEMail",    "EdSmtpHost", "EdSmtpUser",
                                         "EdSmtpPasswort", "edSmtpPort", "cbAuthType"};
    // The box starts checked, so the first click unchecks it and shows the panel, and the second
    // hides it again. The recipient field is shown both times.
    for (bool shown : {true, false}) {
        Click("ChkSmtpLYRMailparameterVerwenden");
        for (const char *name : panelControls)
            EXPECT_EQ(Control(name)->isVisible(), shown) << name;
        EXPECT_TRUE(Control("EdSmtpEmpfaenger")->isVisible());
    }
}

TEST_F(FormKonfigTest, TracerChoiceSwitchesTheSerialGroups)
{
    Open();
    // The tracer page is brought up so that its buttons can be clicked.
    Control<QTabWidget>("PageControl1")->setCurrentIndex(3);
    // With no tracer stored, "Kein Tracer" is chosen and every serial control is off.
    EXPECT_EQ(Chosen("RgTracer"), QStringLiteral("Kein Tracer"));
    for (const char *name : SerialControls)
        EXPECT_FALSE(Control(name)->isEnabled()) << name;
    const struct
    {
        const char *tracer;
        bool enabled;
    } steps[] = {{"Nidek", true}, {"Kein Tracer", false}, {"Generic OMA", true}};
    for (const auto &step : steps) {
        Choose("RgTracer", QString::fromUtf8(step.tracer));
        for (const char *name : SerialControls)
            EXPECT_EQ(Control(name)->isEnabled(), step.enabled) << step.tracer << " " << name;
        // COM 3 is picked once, on the first enabled step; later steps only check that locking and
        // unlocking kept it.
        if (step.enabled && Chosen("RgPort") != QStringLiteral("COM 3"))
            Choose("RgPort", QStringLiteral("COM 3"));
        // Locking the groups keeps their choice.
        EXPECT_EQ(Chosen("RgPort"), QStringLiteral("COM 3")) << step.tracer;
    }
}

TEST_F(FormKonfigTest, CancelChangesNoFile)
{
    WriteFile("LYROrderL.ini", "[Tracer]\r\nTyp=10\r\nrate=57600\r\n[Mail]\r\nSMTPPort=465\r\n");
    WriteFile("LYROrderG.ini", "[Optiker]\r\nKdNr=K1\r\n");
    // A snapshot of the base directory's files and their bytes, compared after Cancel.
    const QMap<QString, QByteArray> before = Files();
    Open();
    Type("edDirDaten", QStringLiteral("Anders"));
    Type("EdOptikerKundennummer", QStringLiteral("D99999"));
    Click("ChkSmtpLYRMailparameterVerwenden");
    Choose("RgTracer", QStringLiteral("Kein Tracer"));
    // Cancel after changes on several pages neither writes a file nor asks anything.
    Click("BtnAbbrechen");
    EXPECT_FALSE(fDialog->isVisible());
    EXPECT_EQ(fDialog->result(), QDialog::Rejected);
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(fNotices.Asked().isEmpty());
}

TEST_F(FormKonfigTest, OkSavesAndWarnsAboutTheCustomerNumber)
{
    WriteFile("LYROrderL.ini", "[Tracer]\r\nTyp=10\r\nrate=57600\r\n");
    Open();
    // The customer number K12345 draws the warning from TKonfiguration::KundennummerWarnung, yet
    // the dialog still closes and saves.
    Type("EdOptikerKundennummer", QStringLiteral("K12345"));
    Type("EdSmtpPasswort", QStringLiteral("neu"));
    Choose("RgParity", QStringLiteral("gerade"));
    Click("BtnOK");
    EXPECT_FALSE(fDialog->isVisible());
    EXPECT_EQ(fDialog->result(), QDialog::Accepted);
    EXPECT_EQ(fNotices.Asked(),
              (QList<Asked>{{TScriptedNoticesAndQuestions::Warning, TKonfiguration::KundennummerWarnung()}}));
    EXPECT_EQ(IniG().Optiker_KdNr(), QStringLiteral("K12345"));
    EXPECT_EQ(IniL().Mail_SmtpPasswort(), QStringLiteral("neu"));
    // The rate read from 57600 is saved as 9600, the parity "gerade" as 2, and the tracer type 10
    // unchanged.
    EXPECT_EQ(IniL().Tracer_rate(), 9600);
    EXPECT_EQ(IniL().Tracer_Parity(), 2);
    EXPECT_EQ(IniL().TracerTyp(), 10);
}

TEST_F(FormKonfigTest, AFailedWriteIsShownAndTheDialogStaysOpen)
{
    Open();
    Type("EdOptikerKundennummer", QStringLiteral("D12345"));
    // A folder where the workstation's file belongs cannot be written.
    ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("LYROrderL.ini")));
    // A failed write keeps the dialog open with one warning, and the typed customer number stays
    // in its field.
    Click("BtnOK");
    EXPECT_TRUE(fDialog->isVisible());
    ASSERT_EQ(fNotices.Asked().size(), 1);
    EXPECT_EQ(fNotices.Asked()[0].Kind, TScriptedNoticesAndQuestions::Warning);
    EXPECT_TRUE(fNotices.Asked()[0].Text.startsWith(
        QStringLiteral("Die Einstellungen konnten nicht vollständig gespeichert werden.")));
    EXPECT_EQ(Control<QLineEdit>("EdOptikerKundennummer")->text(), QStringLiteral("D12345"));
}

TEST_F(FormKonfigTest, VermessenFillsTheScaleFields)
{
    WriteFile("LYROrderL.ini", "[Tracer]\r\nTyp=10\r\n");
    Open();
    Control<QTabWidget>("PageControl1")->setCurrentIndex(3);
    // Once the measuring dialog opens, the callback types 120 and 118 into width and height and
    // presses its OK.
    WhenDialogShows([](QDialog *aMessung) {
        EXPECT_EQ(aMessung->windowTitle(), QStringLiteral("Bildschirm-Vermessung"));
        for (auto [name, mm] : {std::pair{"EdBreite", "120"}, std::pair{"EdHoehe", "118"}}) {
            auto *edit = aMessung->findChild<TNumEdit *>(QLatin1String(name));
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(mm));
        }
        QTest::mouseClick(aMessung->findChild<QPushButton *>(QStringLiteral("BtnOK")), Qt::LeftButton);
    });
    Click("BtnVermessen");
    // The scale fields take the values worked out from those two sizes, shown with one decimal.
    EXPECT_EQ(Control<QLineEdit>("EdPixelProCmX")->text(), QStringLiteral("33.3"));
    EXPECT_EQ(Control<QLineEdit>("EdPixelProCmY")->text(), QStringLiteral("33.9"));
}

TEST_F(FormKonfigTest, BrowsingPutsTheChosenFolderIntoItsField)
{
    ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("Kunden/Auftraege")));
    Open();
    // The chooser opens on the order folder, by default "order" under the base directory.
    WhenDialogShows([this](QDialog *aDialog) {
        auto *chooser = qobject_cast<QFileDialog *>(aDialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(QDir(chooser->directory()).absolutePath(), Path("order"));
        chooser->setDirectory(Path("Kunden/Auftraege"));
        aDialog->accept();
    });
    Click("BtnDirAuftraege");
    // The chosen folder is entered relative to the base directory, not as its absolute path.
    EXPECT_EQ(Control<QLineEdit>("EdDirAuftraege")->text(), QStringLiteral("Kunden/Auftraege"));
}

TEST_F(FormKonfigTest, UnreadableSettingsAreReportedWithoutOpening)
{
    WriteFile("LYROrderL.ini", "[Mail]\r\nSMTPPort=abc\r\n");
    // Closes the dialog should it open after all, so the failure shows instead of a hang.
    QTimer guard;
    guard.setSingleShot(true);
    // A modal widget still active after 200 ms means the dialog opened after all; closing it lets
    // its exec return.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *shown = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the dialog opened";
            shown->close();
        }
    });
    guard.start(200);
    const QMap<QString, QByteArray> before = Files();
    // ShowKonfiguration returns false, warns with the conversion message, and writes no file.
    EXPECT_FALSE(ShowKonfiguration(fNotices));
    EXPECT_EQ(fNotices.Asked(), (QList<Asked>{{TScriptedNoticesAndQuestions::Warning,
                                               QStringLiteral("Die Einstellungen können nicht gelesen werden.\r\n\r\n"
                                                              "'abc' ist kein gültiger Integerwert")}}));
    EXPECT_EQ(Files(), before);
}

// The job folder is asked for with its link only; its "..." chooses the folder, OK stores it.
TEST_F(FormKonfigTest, JobFolderComesWithItsLink)
{
    ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("Tracer/Jobs")));
    Open();
    // The job folder's field and button stay locked until the VCA-Jobordner tracer is chosen.
    for (const char *name : {"EdJobordner", "BtnJobordner"})
        EXPECT_FALSE(Control(name)->isEnabled()) << name;
    Choose("RgTracer", QStringLiteral("VCA-Jobordner"));
    for (const char *name : {"EdJobordner", "BtnJobordner"})
        EXPECT_TRUE(Control(name)->isEnabled()) << name;
    WhenDialogShows([this](QDialog *aDialog) {
        auto *chooser = qobject_cast<QFileDialog *>(aDialog);
        ASSERT_NE(chooser, nullptr);
        chooser->setDirectory(Path("Tracer/Jobs"));
        aDialog->accept();
    });
    Click("BtnJobordner");
    EXPECT_EQ(Control<QLineEdit>("EdJobordner")->text(), QStringLiteral("Tracer/Jobs"));
    // A customer number is typed before OK. The tracer is then saved as type 200 and the folder
    // relative to the base directory, which TracerJobDir resolves to the full path.
    Type("EdOptikerKundennummer", QStringLiteral("D12345"));
    Click("BtnOK");
    EXPECT_EQ(IniL().TracerTyp(), 200);
    EXPECT_EQ(IniL().Tracer_Jobordner(), QStringLiteral("Tracer/Jobs"));
    EXPECT_EQ(TracerJobDir(), Path("Tracer/Jobs"));
}
