/*
 * Builds the splash window in one of two modes: a frameless splash screen during start-up, or a
 * fixed-size dialog with a title bar and close button for the info window. The constructor sets up
 * the form, colours the panels, makes both labels bold navy and sets a picture drawn at the
 * image's size. SetInfotext later replaces the lower label's text. Escape closes the info window
 * but not the start-up splash.
 */
#include "app/ui/formsplash.h"

#include "app/programversion.h"
#include "app/ui/splashpicture.h"
#include "ui_formsplash.h"

#include <QKeyEvent>
#include <QScreen>

namespace {
void paintPanel(QWidget *aPanel, const QColor &aColour)
{
    QPalette palette = aPanel->palette();
    palette.setColor(QPalette::Window, aColour);
    aPanel->setPalette(palette);
}

void styleLabel(QWidget *aLabel)
{
    QFont font = aLabel->font();
    font.setBold(true);
    aLabel->setFont(font);
    QPalette palette = aLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    aLabel->setPalette(palette);
}
} // namespace

TFormSplash::TFormSplash(TMode aMode, QWidget *aParent)
    : QDialog(aParent), fUi(std::make_unique<Ui::TFormSplash>()), fMode(aMode)
{
    fUi->setupUi(this);
    if (fMode == Startup)
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(478, 350);
    paintPanel(fUi->Panel1, Qt::black);
    paintPanel(fUi->Panel4, Qt::white);
    paintPanel(fUi->Panel3, Qt::white);
    styleLabel(fUi->LabStatus);
    styleLabel(fUi->LabInfo);
    fUi->Image1->setPixmap(SplashPicture(fUi->Image1->size()));
    // A date stays with its label where the line wraps.
    fUi->LabStatus->setText(SplashStatusText().replace(QStringLiteral(" vom "), QStringLiteral("\u00A0vom\u00A0")));
    fUi->LabInfo->setText(fMode == Startup ? QStringLiteral("LYR-Order") : QStringLiteral("ESC = Fenster schließen"));
}

TFormSplash::~TFormSplash() = default;

void TFormSplash::SetInfotext(const QString &aText)
{
    fUi->LabInfo->setText(aText);
    if (isVisible())
        repaint();
}

void TFormSplash::Centre()
{
    const QScreen *screen = this->screen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

// QDialog's own Escape handling would reject the dialog, so Escape never reaches the base class.
// Only the info window rejects on it, and every other key passes on.
void TFormSplash::keyPressEvent(QKeyEvent *aEvent)
{
    if (aEvent->key() != Qt::Key_Escape)
        return QDialog::keyPressEvent(aEvent);
    // During the start-up the splash cannot be closed.
    if (fMode == InfoWindow)
        reject();
}
