#pragma once
// The news window "Neuigkeiten": the maker's news, the two update buttons and the
// status of its requests, bound to the news window's behaviour.

#include <QDialog>
#include <memory>

namespace Ui {
class TNewsUpdateFrm;
}
class TNewsUpdate;
class TNoticesAndQuestions;
class TUpdateDownload;

class TNewsUpdateFrm : public QDialog
{
    Q_OBJECT

public:
    // The update buttons run aDownload's updates, those of the main window.
    TNewsUpdateFrm(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QWidget *aParent = nullptr);
    ~TNewsUpdateFrm() override;

    TNewsUpdate &NewsUpdate() { return *fNews; }
    // Whether showing the window loads the news and checks for updates (the default);
    // off, it shows the state its behaviour was given.
    void SetLoadOnShow(bool aLoad) { fLoadOnShow = aLoad; }

    // "Auf Update prüfen ...": a news window of its own, shown modally.
    static void AufUpdatePruefen(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QWidget *aParent);
    // The reminder at the end of a transmission; on yes the news window is shown.
    // Raises EConvertError when the stored date of the last visit is no date.
    static bool UpdateErinnerung(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QWidget *aParent);

    void done(int aResult) override;

protected:
    void showEvent(QShowEvent *aEvent) override;

private:
    void Refresh();

    std::unique_ptr<Ui::TNewsUpdateFrm> fUi;
    TNewsUpdate *fNews;
    QString fShownHtml;
    bool fLoadOnShow = true;
    bool fShownOnce = false;
};
