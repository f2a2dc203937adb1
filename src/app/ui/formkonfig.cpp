/*
 * Shows and edits the program settings held by a TKonfiguration built on the three settings
 * objects: the constructor sizes and fills the controls, LoadData and ShowData copy stored values
 * in, and accept copies them back with TakeData and saves. Tracer and mail choices go to
 * TKonfiguration at once, and their dependent controls are enabled or shown from its answers.
 * ShowKonfiguration wraps creation and reports settings that cannot be read.
 */
#include "app/ui/formkonfig.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "base/noticesandquestions.h"
#include "shape/ui/formbildschirmvermessung.h"
#include "ui_formkonfig.h"

#include <QDir>
#include <QFileDialog>

namespace {

// Text and background colours of the screen measuring hint.
const QColor Maroon(128, 0, 0);
const QColor Silver(192, 192, 192);

// The port field takes at most three digits as typed; a longer stored port is shown whole.
constexpr int kPortLength = 3;
// Characters the two lists show without cutting: every authentication name.
constexpr int kListenbreite = 16;

// The step set through SetWheelValueShift is ten times the plain step; for example the port field
// gets no decimals, range 25 to 999 and steps of 1 or 10.
void SetDecimalField(TNumEdit *aEdit, int aDecimals, double aMin, double aMax, double aStep)
{
    aEdit->SetDecimals(aDecimals);
    aEdit->SetMinMaxValue(aMin, aMax);
    aEdit->SetWheelValue(aStep);
    aEdit->SetWheelValueShift(aStep * 10);
}

// Controls of one column, also across panels, as wide as the widest of them.
void SameWidth(const QList<QWidget *> &aControls)
{
    // Two passes: the first finds the widest size hint, the second gives every control that width
    // as its minimum.
    int width = 0;
    for (QWidget *control : aControls)
        width = qMax(width, control->sizeHint().width());
    for (QWidget *control : aControls)
        control->setMinimumWidth(width);
}

} // namespace

// IniL, IniG and IniPreset raise when no TProcessObjects exists; that exception leaves the
// constructor, and ShowKonfiguration catches it.
TFormKonfig::TFormKonfig(TNoticesAndQuestions &aNotices, QWidget *aParent)
    : QDialog(aParent)
    , fUi(std::make_unique<Ui::TFormKonfig>())
    , fNotices(aNotices)
    , fKonfiguration(IniL(), IniG(), IniPreset())
{
    fUi->setupUi(this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    // Masked with "*", whatever the style would draw.
    for (QLineEdit *edit : {fUi->EdSmtpPasswort, fUi->EdOptikerPasswort})
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    SetDecimalField(fUi->edSmtpPort, 0, 25, 999, 1);
    // Room for five digits plus 16 pixels, so a stored port longer than the three typed digits
    // still fits.
    fUi->edSmtpPort->setMaximumWidth(fUi->edSmtpPort->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    for (TNumEdit *edit : {fUi->EdPixelProCmX, fUi->EdPixelProCmY}) {
        SetDecimalField(edit, 1, 0, 999.9, 0.1);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000,0")) + 16);
    }
    fUi->EdOptikerKundennummer->setMaximumWidth(
        fUi->EdOptikerKundennummer->fontMetrics().horizontalAdvance(QStringLiteral("D000000000")) + 16);
    // A top margin of one line height pushes Label4 down.
    fUi->Label4->setContentsMargins(0, fUi->Label4->fontMetrics().height(), 0, 0);
    // Two average character widths of extra room beyond the size hint.
    for (QPushButton *button : {fUi->BtnDirDaten, fUi->BtnDirAuftraege, fUi->BtnDirLog})
        button->setMinimumWidth(button->sizeHint().width() + button->fontMetrics().averageCharWidth() * 2);
    QPalette hinweis = fUi->LabBildschirmHinweis->palette();
    hinweis.setColor(QPalette::WindowText, Maroon);
    hinweis.setColor(QPalette::Window, Silver);
    fUi->LabBildschirmHinweis->setPalette(hinweis);
    fUi->LabBildschirmHinweis->setMargin(4);
    // Hiding the mail panel leaves the fields below it where they are.
    QSizePolicy panel = fUi->PanelMailParameter->sizePolicy();
    panel.setRetainSizeWhenHidden(true);
    fUi->PanelMailParameter->setSizePolicy(panel);
    SameWidth({fUi->LabSmtpName, fUi->LabSmtpEMail, fUi->LabSmtpHost, fUi->LabSmtpUser, fUi->LabSmtpPasswort,
               fUi->LabSmtpPort, fUi->LabAuthType, fUi->LabSmtpEmpfaenger, fUi->LabDfueNetzwerk});

    fUi->cbAuthType->addItems(fKonfiguration.AuthTypeItems());
    for (QComboBox *combo : {fUi->cbAuthType, fUi->CbDfueNetzwerk})
        combo->setMinimumContentsLength(kListenbreite);
    fUi->RgTracer->SetItems(fKonfiguration.TracerItems(), 4);
    fUi->RgPort->SetItems(TKonfiguration::PortItems(), 2);
    fUi->RgRate->SetItems(TKonfiguration::RateItems(), 2);
    fUi->RgFlowControl->SetItems(TKonfiguration::FlowControlItems());
    fUi->RgStoplength->SetItems(TKonfiguration::StoplengthItems());
    fUi->RgCharLength->SetItems(TKonfiguration::CharLengthItems());
    fUi->RgParity->SetItems(TKonfiguration::ParityItems());

    // The choice is stored at once, because TKonfiguration decides from it whether the mail panel
    // shows.
    connect(fUi->ChkSmtpLYRMailparameterVerwenden, &QCheckBox::toggled, this, [this](bool aChecked) {
        fKonfiguration.SetSmtpLYRMailparameterVerwenden(aChecked);
        ShowMailPanel();
    });
    // The panel then takes its index back from TKonfiguration, so the marked tracer and the
    // enabled controls follow what RgTracerClick made of the click.
    connect(fUi->RgTracer, &TRadioGroup::Clicked, this, [this](int aIndex) {
        fKonfiguration.RgTracerClick(aIndex);
        ShowTracerChoice();
    });
    connect(fUi->BtnVermessen, &QPushButton::clicked, this, &TFormKonfig::Vermessen);
    connect(fUi->BtnDirDaten, &QPushButton::clicked, this, [this] { ChooseFolder(fUi->edDirDaten); });
    connect(fUi->BtnDirAuftraege, &QPushButton::clicked, this, [this] { ChooseFolder(fUi->EdDirAuftraege); });
    connect(fUi->BtnDirLog, &QPushButton::clicked, this, [this] { ChooseFolder(fUi->EdDirLog); });
    connect(fUi->BtnJobordner, &QPushButton::clicked, this, [this] { ChooseFolder(fUi->EdJobordner); });

    // Loaded after the connections are made, so ShowData's setChecked fires toggled whenever the
    // stored flag differs from the checkbox's initial state, writing that same value back.
    fKonfiguration.LoadData();
    ShowData();
    fUi->PageControl1->setCurrentIndex(0);
}

TFormKonfig::~TFormKonfig() = default;

void TFormKonfig::accept()
{
    // Field values go into fKonfiguration first; a save that fails with EInOutError is reported
    // and the dialog stays open with the entries kept, while other exceptions leave accept.
    TakeData();
    try {
        fKonfiguration.SaveData(fNotices);
    } catch (const EInOutError &e) {
        fNotices.Warn(QStringLiteral("Die Einstellungen konnten nicht vollständig gespeichert werden.\r\n\r\n")
                      + e.message());
        return;
    }
    QDialog::accept();
}

void TFormKonfig::ShowData()
{
    const TKonfiguration &k = fKonfiguration;
    fUi->edDirDaten->setText(k.DirDaten);
    fUi->EdDirAuftraege->setText(k.DirAuftraege);
    fUi->EdDirLog->setText(k.DirLog);

    fUi->EdOptikerKundennummer->setText(k.OptikerKundennummer);
    fUi->EdOptikerPasswort->setText(k.OptikerPasswort);

    fUi->EdSmtpName->setText(k.SmtpName);
    fUi->EdSmtpEMail->setText(k.SmtpEMail);
    fUi->EdSmtpHost->setText(k.SmtpHost);
    fUi->EdSmtpUser->setText(k.SmtpUser);
    fUi->EdSmtpPasswort->setText(k.SmtpPasswort);
    // The limit before the value: a longer text would be cut.
    fUi->edSmtpPort->setMaxLength(qMax(kPortLength, int(QString::number(qint64(k.SmtpPort)).size())));
    // Example for the limit set above: a stored port 12345 has five digits, so the limit is 5;
    // port 587 keeps the minimum of 3.
    fUi->edSmtpPort->SetValue(k.SmtpPort);
    fUi->cbAuthType->setCurrentIndex(k.AuthTypeIndex());
    // The index picks the list entry first; the stored name is then written over it as text.
    fUi->cbAuthType->setEditText(k.AuthType);
    fUi->chkSSL->setChecked(k.SSL);
    fUi->EdSmtpEmpfaenger->setText(k.SmtpEmpfaenger);
    // Cleared first so a repeated ShowData does not add the network names twice.
    fUi->CbDfueNetzwerk->clear();
    fUi->CbDfueNetzwerk->addItems(k.DfueNetzwerkItems);
    fUi->CbDfueNetzwerk->setCurrentIndex(k.DfueNetzwerkIndex);
    fUi->ChkSmtpLYRMailparameterVerwenden->setChecked(k.SmtpLYRMailparameterVerwenden());
    ShowMailPanel();

    fUi->RgPort->SetItemIndex(k.PortIndex);
    fUi->RgRate->SetItemIndex(k.RateIndex);
    fUi->RgFlowControl->SetItemIndex(k.FlowControlIndex);
    fUi->RgStoplength->SetItemIndex(k.StoplengthIndex);
    fUi->RgCharLength->SetItemIndex(k.CharLengthIndex);
    fUi->RgParity->SetItemIndex(k.ParityIndex);
    fUi->EdPixelProCmX->SetValue(k.PixelProCmX);
    fUi->EdPixelProCmY->SetValue(k.PixelProCmY);
    fUi->EdJobordner->setText(k.Jobordner);
    ShowTracerChoice();
}

void TFormKonfig::TakeData()
{
    TKonfiguration &k = fKonfiguration;
    k.DirDaten = fUi->edDirDaten->text();
    k.DirAuftraege = fUi->EdDirAuftraege->text();
    k.DirLog = fUi->EdDirLog->text();

    k.OptikerKundennummer = fUi->EdOptikerKundennummer->text();
    k.OptikerPasswort = fUi->EdOptikerPasswort->text();

    k.SmtpName = fUi->EdSmtpName->text();
    k.SmtpEMail = fUi->EdSmtpEMail->text();
    k.SmtpHost = fUi->EdSmtpHost->text();
    k.SmtpUser = fUi->EdSmtpUser->text();
    k.SmtpPasswort = fUi->EdSmtpPasswort->text();
    k.SmtpPort = fUi->edSmtpPort->Value();
    k.AuthType = fUi->cbAuthType->currentText();
    k.SSL = fUi->chkSSL->isChecked();
    k.SmtpEmpfaenger = fUi->EdSmtpEmpfaenger->text();
    // currentIndex is -1 when the list is empty.
    k.DfueNetzwerkIndex = fUi->CbDfueNetzwerk->currentIndex();

    k.PortIndex = fUi->RgPort->ItemIndex();
    k.RateIndex = fUi->RgRate->ItemIndex();
    k.FlowControlIndex = fUi->RgFlowControl->ItemIndex();
    k.StoplengthIndex = fUi->RgStoplength->ItemIndex();
    k.CharLengthIndex = fUi->RgCharLength->ItemIndex();
    k.ParityIndex = fUi->RgParity->ItemIndex();
    k.PixelProCmX = fUi->EdPixelProCmX->Value();
    k.PixelProCmY = fUi->EdPixelProCmY->Value();
    k.Jobordner = fUi->EdJobordner->text();
}

void TFormKonfig::ShowMailPanel()
{
    fUi->PanelMailParameter->setVisible(fKonfiguration.MailParameterSichtbar());
}

void TFormKonfig::ShowTracerChoice()
{
    // The mark comes from TKonfiguration after each click.
    fUi->RgTracer->SetItemIndex(fKonfiguration.TracerIndex());
    // Port, line settings, screen measuring and the pixel fields are enabled only while
    // TKonfiguration reports the serial line active; the job folder row follows JobordnerAktiv on
    // its own.
    const bool aktiv = fKonfiguration.SeriellAktiv();
    for (QWidget *control :
         std::initializer_list<QWidget *>{fUi->RgPort, fUi->RgRate, fUi->RgFlowControl, fUi->RgParity,
                                          fUi->RgCharLength, fUi->RgStoplength, fUi->rgBildschirmeinstelungen,
                                          fUi->BtnVermessen, fUi->EdPixelProCmX, fUi->EdPixelProCmY})
        control->setEnabled(aktiv);
    for (QWidget *control : std::initializer_list<QWidget *>{fUi->LabJobordner, fUi->EdJobordner, fUi->BtnJobordner})
        control->setEnabled(fKonfiguration.JobordnerAktiv());
}

void TFormKonfig::ChooseFolder(QLineEdit *aEdit)
{
    // The browser opens at the folder ResolveDir makes of the field's text, and the chosen folder
    // passes through GewaehltesVerzeichnis before it is shown natively; a cancelled dialog changes
    // nothing.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Verzeichnis wählen"),
                                                             ResolveDir(aEdit->text()));
    if (!folder.isEmpty())
        aEdit->setText(QDir::toNativeSeparators(TKonfiguration::GewaehltesVerzeichnis(folder)));
}

void TFormKonfig::Vermessen()
{
    // Measuring starts from the values now in the fields, not the stored ones; the callback shows
    // the screen measuring with this form as parent, and the results are written back into the
    // fields, to be saved with the rest on accept.
    fKonfiguration.PixelProCmX = fUi->EdPixelProCmX->Value();
    fKonfiguration.PixelProCmY = fUi->EdPixelProCmY->Value();
    fKonfiguration.Vermessen(
        [this](double &aScaleX, double &aScaleY) { return BildschirmVermessen(aScaleX, aScaleY, fNotices, this); });
    fUi->EdPixelProCmX->SetValue(fKonfiguration.PixelProCmX);
    fUi->EdPixelProCmY->SetValue(fKonfiguration.PixelProCmY);
}

bool ShowKonfiguration(TNoticesAndQuestions &aNotices, QWidget *aParent)
{
    // Any exception while building the form, unreadable settings included, is shown as a warning
    // and counts as not accepted; true means accept saved the settings.
    std::unique_ptr<TFormKonfig> dialog;
    try {
        dialog = std::make_unique<TFormKonfig>(aNotices, aParent);
    } catch (const std::exception &e) {
        aNotices.Warn(QStringLiteral("Die Einstellungen können nicht gelesen werden.\r\n\r\n") + ExceptionMessage(e));
        return false;
    }
    return dialog->exec() == QDialog::Accepted;
}
