/*
 * Supplies the gallery with picture factories for shared controls: number fields at rest and
 * marked, the dioptre popup for a positive and a signed range, and the message dialog in its info,
 * OK/Cancel, Yes/No and long-text forms. Each entry pairs a file name with a function that builds
 * a new top-level widget for that picture.
 */
#include "gallery/gallerypictures.h"

#include "controls/formnxmessagedlg.h"
#include "controls/formsphcylpopup.h"
#include "controls/numedit.h"
#include "controls/sphcyledit.h"

#include <QFormLayout>
#include <QLabel>

namespace {

// The light red the order entry marks its fields with.
const QColor MarkedField(255, 94, 94);

// A sphere and an axis field as the order entry shows them.
QWidget *NumberFields(double aSphere, double aAxis)
{
    auto *form = new QWidget;
    auto *layout = new QFormLayout(form);
    // The fields keep their size hint instead of stretching to the form's width.
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *sphere = new TSphCylEdit;
    sphere->SetMinvalue(-30);
    sphere->SetMaxvalue(30);
    sphere->SetPlusZeigen(true);
    sphere->SetFehlerfarbe(MarkedField);
    sphere->SetValue(aSphere);
    auto *axis = new TNumEdit;
    axis->SetMinMaxValue(0, 180);
    axis->SetFehlerfarbe(MarkedField);
    axis->SetValue(aAxis);
    // The axis takes the sphere's hinted width, so the two fields line up.
    axis->setFixedWidth(sphere->sizeHint().width());
    layout->addRow(QStringLiteral("Sphäre"), sphere);
    layout->addRow(QStringLiteral("Achse"), axis);
    // Shown as a form at rest: no field has the focus and its text selected.
    form->setFocusPolicy(Qt::StrongFocus);
    form->setFocus();
    return form;
}

// The popup of a dioptre control with the range and value given; the control goes with it.
QWidget *Popup(double aMinvalue, double aMaxvalue, double aValue)
{
    auto *edit = new TSphCylEdit;
    edit->SetMinvalue(aMinvalue);
    edit->SetMaxvalue(aMaxvalue);
    edit->SetValue(aValue);
    auto *popup = new TFormSphCylPopup(edit);
    // The edit is the context of this connection, so the deletion runs only if the edit still
    // exists when the popup is destroyed.
    QObject::connect(popup, &QObject::destroyed, edit, [edit] { delete edit; });
    return popup;
}

// Builds an empty message dialog and lets aPrepare fill it before it is returned.
template<class Prepare>
QWidget *MessageDialog(Prepare aPrepare)
{
    auto *dialog = new TFormNXMessageDlg;
    aPrepare(*dialog);
    return dialog;
}

QString LongText()
{
    QStringList lines;
    // Sixty numbered lines joined with CR LF, each long enough by its own wording to be wider than
    // the screen.
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Zeile %1: Diese Zeile ist absichtlich so lang, dass der Hinweis breiter als der "
                                "Bildschirm würde und das Fenster seinen Text in einem Rollbereich zeigt.")
                     .arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void AddControlPictures(QList<TGalleryPicture> &aPictures)
{
    // In the error picture the axis of 200 lies above the field's maximum of 180; the normal
    // picture's 1.5 and 90 lie within both fields' ranges.
    aPictures << TGalleryPicture{QStringLiteral("numedit-normal.png"), [] { return NumberFields(1.5, 90); }}
              << TGalleryPicture{QStringLiteral("numedit-error.png"), [] { return NumberFields(1.33, 200); }}
              << TGalleryPicture{QStringLiteral("sphcylpopup-positive.png"), [] { return Popup(0, 12, 2.5); }}
              << TGalleryPicture{QStringLiteral("sphcylpopup-signed.png"), [] { return Popup(-20, 20, -1.25); }}
              << TGalleryPicture{QStringLiteral("messagedlg-info.png"),
                                 [] {
                                     return MessageDialog([](TFormNXMessageDlg &aDialog) {
                                         aDialog.PrepareInfoMessage(
                                             QStringLiteral("Die Bestellung wurde versendet (1 Auftrag)."));
                                     });
                                 }}
              << TGalleryPicture{QStringLiteral("messagedlg-okcancel.png"),
                                 [] {
                                     return MessageDialog([](TFormNXMessageDlg &aDialog) {
                                         aDialog.PrepareConfirmOkCancel(
                                             QStringLiteral("Hiermit wird die aktuelle Version von LYROrder aus dem "
                                                            "Internet geladen und installiert.\r\n\r\nStellen Sie "
                                                            "eine Verbindung zum Internet her und drücken dann OK"));
                                     });
                                 }}
              << TGalleryPicture{QStringLiteral("messagedlg-yesno.png"),
                                 [] {
                                     return MessageDialog([](TFormNXMessageDlg &aDialog) {
                                         aDialog.PrepareConfirmYesNo(
                                             QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?"));
                                     });
                                 }}
              << TGalleryPicture{QStringLiteral("messagedlg-longtext.png"), [] {
                                     return MessageDialog(
                                         [](TFormNXMessageDlg &aDialog) { aDialog.PrepareInfoMessage(LongText()); });
                                 }};
}
