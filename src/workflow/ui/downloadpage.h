#pragma once
// The main window's page "Download": what an update download does, the bytes
// it has received so far, and "Abbrechen" while it runs.

#include <QWidget>
#include <memory>

namespace Ui {
class TDownloadPage;
}
class TUpdateDownload;

class TDownloadPage : public QWidget
{
    Q_OBJECT

public:
    // Follows aDownload's texts, byte count and running state.
    explicit TDownloadPage(TUpdateDownload &aDownload, QWidget *aParent = nullptr);
    ~TDownloadPage() override;

    void SetDownloadinfo(const QString &aText);
    void SetDownloadsize(qint64 aBytes);

private:
    std::unique_ptr<Ui::TDownloadPage> fUi;
};
