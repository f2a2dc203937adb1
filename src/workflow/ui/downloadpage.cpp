/*
 * Shows an update download's state and keeps it current. The constructor copies the present text,
 * byte count and running state, then connects the download's change signals to the two setters,
 * and its start and finish to showing and hiding "Abbrechen", whose click cancels the download.
 */
#include "workflow/ui/downloadpage.h"

#include "ui_downloadpage.h"
#include "workflow/updatedownload.h"

TDownloadPage::TDownloadPage(TUpdateDownload &aDownload, QWidget *aParent)
    : QWidget(aParent), fUi(std::make_unique<Ui::TDownloadPage>())
{
    fUi->setupUi(this);
    SetDownloadinfo(aDownload.Downloadinfo());
    SetDownloadsize(aDownload.Downloadsize());
    // Taken from the present state, so a page made while a download already runs still offers to
    // cancel it.
    fUi->BtnAbbrechen->setVisible(aDownload.Laeuft());
    connect(&aDownload, &TUpdateDownload::DownloadStarted, fUi->BtnAbbrechen, &QWidget::show);
    connect(&aDownload, &TUpdateDownload::DownloadFinished, fUi->BtnAbbrechen, &QWidget::hide);
    connect(fUi->BtnAbbrechen, &QPushButton::clicked, &aDownload, &TUpdateDownload::Abbrechen);
    connect(&aDownload, &TUpdateDownload::DownloadinfoChanged, this, &TDownloadPage::SetDownloadinfo);
    connect(&aDownload, &TUpdateDownload::DownloadsizeChanged, this, &TDownloadPage::SetDownloadsize);
}

TDownloadPage::~TDownloadPage() = default;

void TDownloadPage::SetDownloadinfo(const QString &aText)
{
    fUi->LabDownloadinfo->setText(aText);
}

void TDownloadPage::SetDownloadsize(qint64 aBytes)
{
    // The count is shown as a bare number: 1048576 bytes reads "1048576".
    fUi->LabDownloadsize->setText(QString::number(aBytes));
}
