#include "workflow/ui/downloadpage.h"

#include "ui_downloadpage.h"
#include "workflow/updatedownload.h"

TDownloadPage::TDownloadPage(TUpdateDownload &aDownload, QWidget *aParent)
    : QWidget(aParent), fUi(std::make_unique<Ui::TDownloadPage>())
{
    fUi->setupUi(this);
    SetDownloadinfo(aDownload.Downloadinfo());
    SetDownloadsize(aDownload.Downloadsize());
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
    fUi->LabDownloadsize->setText(QString::number(aBytes));
}
