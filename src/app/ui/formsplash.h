#pragma once
// The splash window: the start picture, the version and file dates, and the progress
// of the start-up; with a dialog frame it is also the info window ("Über...").

#include <QDialog>
#include <memory>

namespace Ui {
class TFormSplash;
}

class TFormSplash : public QDialog
{
    Q_OBJECT

public:
    enum TMode { Startup, InfoWindow };

    // Fills the status line (and records the version in the global settings).
    explicit TFormSplash(TMode aMode, QWidget *aParent = nullptr);
    ~TFormSplash() override;

    // Shows the text below the status line and paints it at once: the start-up
    // holds the event loop while it works.
    void SetInfotext(const QString &aText);
    // Centres the window on its screen.
    void Centre();

protected:
    void keyPressEvent(QKeyEvent *aEvent) override;

private:
    std::unique_ptr<Ui::TFormSplash> fUi;
    TMode fMode;
};
