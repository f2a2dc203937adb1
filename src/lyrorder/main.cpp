// lyrorder [BASISVERZEICHNIS]: the lens order program. Wiring only: the order of the
// start-up and of the shutdown lives here, the behaviour in the libraries.

#include "app/directories.h"
#include "app/processobjects.h"
#include "app/singleinstance.h"
#include "app/ui/formsplash.h"
#include "app/ui/startupreport.h"
#include "catalogue/gpl6data.h"
#include "controls/dialognoticesandquestions.h"
#include "controls/programstyle.h"
#include "orders/auftragsspeicher.h"
#include "workflow/startupsequence.h"

#include <QApplication>
#include <memory>

namespace {
void bringToFront(QWidget &aWindow)
{
    aWindow.setWindowState(aWindow.windowState() & ~Qt::WindowMinimized);
    aWindow.show();
    aWindow.raise();
    aWindow.activateWindow();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LYR Glasbestellprogramm"));
    ApplyProgramStyle();
    TDialogNoticesAndQuestions notices;

    SetBaseDirArgument(app.arguments().value(1));
    if (const QString fehler = TStartupSequence::BaseDirFehler(BaseDir()); !fehler.isEmpty()) {
        notices.Warn(fehler);
        return 1;
    }
    TSingleInstance instance(BaseDir());
    if (!instance.Claim())
        return 0;

    TProcessObjects objects(Gpl6DataHook());
    auto splash = std::make_unique<TFormSplash>(TFormSplash::Startup);
    splash->Centre();
    splash->show();
    QApplication::processEvents();

    int result = 1;
    {
        TLYROrderAuftragsspeicher speicher;
        TStartupSequence startup(notices, [&splash](const QString &text) {
            if (splash)
                splash->SetInfotext(text);
        });
        if (!startup.Run(speicher))
            return 1;

        // Until the main window is wired in, the info window stands in for it.
        TFormSplash window(TFormSplash::InfoWindow);
        window.setWindowTitle(QApplication::applicationName());
        QObject::connect(&instance, &TSingleInstance::RaiseRequested, &window, [&window] { bringToFront(window); });
        QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
        if (qEnvironmentVariableIsSet("LYR_REPORT_FIRST_PAINT"))
            ReportFirstPaint(window);
        splash.reset();
        window.show();
        result = app.exec();
        // The windows go before the store they show; the process-wide objects last.
    }
    return result;
}
