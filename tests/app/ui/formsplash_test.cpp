/*
 * Checks the two modes of TFormSplash. The start-up splash, fixed at 478 by 350, shows the version
 * line and progress text set through SetInfotext, and ignores Escape. The info window closes on
 * Escape with a Rejected result.
 */
#include "app/ui/formsplash.h"

#include "app/processobjects.h"
#include "app/programversion.h"
#include "support/tempbasedir.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Returns the label's text, or a marker naming the label when it is absent, so a missing label
// fails the comparison instead of dereferencing null.
QString labelText(const QWidget &aWindow, const char *aName)
{
    const auto *label = aWindow.findChild<QLabel *>(QLatin1String(aName));
    return label ? label->text() : QStringLiteral("<%1 fehlt>").arg(QLatin1String(aName));
}

class FormSplashTest : public TempBaseDirTest
{
};
} // namespace

TEST_F(FormSplashTest, TheSplashShowsVersionAndProgressAndCannotBeClosedByEscape)
{
    TFormSplash splash(TFormSplash::Startup);
    splash.show();
    EXPECT_EQ(splash.size(), QSize(478, 350));
    EXPECT_EQ(labelText(splash, "LabInfo"), QStringLiteral("LYR-Order"));
    // The status label starts with the same prefix VersionStatusText builds.
    EXPECT_TRUE(labelText(splash, "LabStatus")
                    .startsWith(QStringLiteral("Version:") + ProgramVersion() + QStringLiteral("  ")));

    for (const QString &text : {QStringLiteral("Initialisieren"), QStringLiteral("Datenbank laden")}) {
        splash.SetInfotext(text);
        EXPECT_EQ(labelText(splash, "LabInfo"), text);
    }
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(FormSplashTest, TheInfoWindowClosesWithEscape)
{
    // Label and title are checked before show(), so they are set when the window is constructed.
    TFormSplash info(TFormSplash::InfoWindow);
    EXPECT_EQ(labelText(info, "LabInfo"), QStringLiteral("ESC = Fenster schließen"));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
    int result = -1;
    // finished delivers the result code when Escape closes the window.
    QObject::connect(&info, &QDialog::finished, [&result](int code) { result = code; });
    info.show();
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(result, QDialog::Rejected);
}
