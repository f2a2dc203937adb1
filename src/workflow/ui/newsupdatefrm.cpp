#include "workflow/ui/newsupdatefrm.h"

#include "ui_newsupdatefrm.h"
#include "workflow/newsupdate.h"
#include "workflow/updatedownload.h"

#include <QScreen>
#include <QTimer>

TNewsUpdateFrm::TNewsUpdateFrm(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QWidget *aParent)
    : QDialog(aParent), fUi(std::make_unique<Ui::TNewsUpdateFrm>()), fNews(new TNewsUpdate(aDownload, aNotices, this))
{
    fUi->setupUi(this);
    // Tab stops every half inch, as word processors set them.
    fUi->RichEdit1->setTabStopDistance(fUi->RichEdit1->logicalDpiX() / 2.0);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    connect(fNews, &TNewsUpdate::Changed, this, &TNewsUpdateFrm::Refresh);
    connect(fUi->btnProgUpdate, &QPushButton::clicked, fNews, &TNewsUpdate::ProgUpdateClick);
    connect(fUi->btnDataUpdate, &QPushButton::clicked, fNews, &TNewsUpdate::DataUpdateClick);
    connect(fUi->btnFrameUpdate, &QPushButton::clicked, fNews, &TNewsUpdate::FrameUpdateClick);
    connect(fUi->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // The program ends for its update; this window goes with it.
    connect(&aDownload, &TUpdateDownload::EndProgram, this, &QDialog::reject);
    Refresh();
}

TNewsUpdateFrm::~TNewsUpdateFrm() = default;

void TNewsUpdateFrm::AufUpdatePruefen(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QWidget *aParent)
{
    TNewsUpdateFrm window(aDownload, aNotices, aParent);
    window.exec();
}

bool TNewsUpdateFrm::UpdateErinnerung(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QWidget *aParent)
{
    return ::UpdateErinnerung(aDownload.Einstellungen(), aNotices,
                              [&] { AufUpdatePruefen(aDownload, aNotices, aParent); });
}

void TNewsUpdateFrm::done(int aResult)
{
    // "Abbrechen" and closing end a request or download still running, so the
    // window does not linger behind the scenes until the server gives up.
    fNews->Abbrechen();
    fNews->FormClose();
    QDialog::done(aResult);
}

void TNewsUpdateFrm::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    if (fShownOnce)
        return;
    fShownOnce = true;
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // Once the window is on the screen; the requests keep it responsive meanwhile.
    if (fLoadOnShow)
        QTimer::singleShot(0, fNews, &TNewsUpdate::FormShow);
}

void TNewsUpdateFrm::Refresh()
{
    if (fNews->NewsHtml() != fShownHtml) {
        fShownHtml = fNews->NewsHtml();
        fUi->RichEdit1->setHtml(fShownHtml);
    }
    // One command at a time; closing is always possible.
    const bool idle = !fNews->Busy();
    fUi->btnProgUpdate->setEnabled(idle && fNews->ProgUpdateEnabled());
    fUi->btnDataUpdate->setEnabled(idle && fNews->DataUpdateEnabled());
    fUi->btnFrameUpdate->setEnabled(idle && fNews->FrameUpdateEnabled());
    fUi->sBar->showMessage(fNews->StatusText());
}
