#include "entry/ui/eingabebindung.h"

#include "controls/sphcyledit.h"
#include "entry/auftrageingabe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

const QColor Fehlerfarbe(0xFF, 0x5E, 0x5E);
const QColor Normalfarbe(Qt::white);

// The edit of a number or dioptre control.
TNumEdit *ZahlEdit(QWidget *aWidget)
{
    if (auto *dioptrie = qobject_cast<TSphCylEdit *>(aWidget))
        return dioptrie->EditField();
    return qobject_cast<TNumEdit *>(aWidget);
}

// The background of an edit, drop-down or memo; a number edit keeps it as both of
// its colours, so that its own colouring shows the form's mark.
void Faerben(QWidget *aWidget, bool aMarkiert)
{
    const QColor farbe = aMarkiert ? Fehlerfarbe : Normalfarbe;
    if (TNumEdit *zahl = ZahlEdit(aWidget)) {
        zahl->SetNormalfarbe(farbe);
        zahl->SetFehlerfarbe(farbe);
        return;
    }
    QPalette palette = aWidget->palette();
    if (palette.color(QPalette::Base) == farbe)
        return;
    palette.setColor(QPalette::Base, farbe);
    // A drop-down paints its button face too, whatever the style.
    if (qobject_cast<QComboBox *>(aWidget))
        palette.setColor(QPalette::Button, farbe);
    aWidget->setPalette(palette);
}

// A memo shows line breaks as the toolkit writes them.
QString Zeilen(QString aText)
{
    return aText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Sets a line edit's text, keeping the caret where it was.
void TextZeigen(QLineEdit *aEdit, const QString &aText)
{
    if (aEdit->text() == aText)
        return;
    const int position = aEdit->cursorPosition();
    aEdit->setText(aText);
    aEdit->setCursorPosition(std::min(position, int(aText.size())));
}

// Typing stops at aMaxLength characters; a longer text set from the form, such as a
// coating code, is shown whole (a line edit's own maximum would cut it).
void Laengenbegrenzung(QLineEdit *aEdit, int aMaxLength)
{
    if (aMaxLength > 0) {
        const QRegularExpression muster(QStringLiteral(".{0,%1}").arg(aMaxLength),
                                        QRegularExpression::DotMatchesEverythingOption);
        aEdit->setValidator(new QRegularExpressionValidator(muster, aEdit));
    }
}

} // namespace

TEingabeBindung::TEingabeBindung(TAuftragEingabe &aEingabe, QWidget &aFenster)
    : QObject(&aFenster), fEingabe(aEingabe), fFenster(aFenster)
{
    for (const QString &name : fEingabe.FeldNamen()) {
        if (auto *widget = fFenster.findChild<QWidget *>(name)) {
            fWidgets.append({name, widget});
            fNamen.insert(widget, name);
            Einrichten(fEingabe.Feld(name), widget);
            Binden(fEingabe.Feld(name), widget);
        }
    }
    // A field's label is shown and enabled as the field is.
    for (QLabel *label : fFenster.findChildren<QLabel *>()) {
        if (label->buddy() && fNamen.contains(label->buddy()))
            fBeschriftungen.insert(label->buddy(), label);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *aNeu) { FokusGeaendert(aNeu); });
    Aktualisieren();
}

void TEingabeBindung::Einrichten(const TEingabeFeld &aFeld, QWidget *aWidget)
{
    if (TNumEdit *zahl = ZahlEdit(aWidget)) {
        zahl->SetMinMaxValue(aFeld.Minvalue, aFeld.Maxvalue);
        zahl->SetPlusZeigen(aFeld.PlusZeigen);
        zahl->SetVirtelschritte(aFeld.Virtelschritte);
        if (aFeld.Art == TFeldArt::Zahl)
            zahl->SetDecimals(aFeld.Decimals);
        if (aFeld.MaxLength > 0)
            zahl->setMaxLength(aFeld.MaxLength);
    } else if (auto *edit = qobject_cast<QLineEdit *>(aWidget)) {
        Laengenbegrenzung(edit, aFeld.MaxLength);
    } else if (auto *box = qobject_cast<QComboBox *>(aWidget)) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        Laengenbegrenzung(box->lineEdit(), aFeld.MaxLength);
    } else if (auto *label = qobject_cast<QLabel *>(aWidget); label && aFeld.Tafel.isEmpty()) {
        // The price and diameter labels: numbers at the right, in navy.
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        label->setPalette(palette);
    }
}

void TEingabeBindung::Binden(const TEingabeFeld &aFeld, QWidget *aWidget)
{
    const QString name = aFeld.Name;
    if (TNumEdit *zahl = ZahlEdit(aWidget)) {
        // The edit has applied its typing rules; the popup and the wheel change it as well.
        zahl->SetOnChange([this, name, zahl] {
            if (!fAktualisierung && zahl->text() != fEingabe.Text(name))
                Handeln([this, name, zahl] { fEingabe.Eingeben(name, zahl->text()); });
        });
    } else if (auto *edit = qobject_cast<QLineEdit *>(aWidget)) {
        connect(edit, &QLineEdit::textEdited, this, [this, name](const QString &aText) {
            Handeln([this, name, aText] { fEingabe.Eingeben(name, aText); });
        });
    } else if (auto *box = qobject_cast<QComboBox *>(aWidget)) {
        connect(box, &QComboBox::activated, this, [this, name, box](int aIndex) {
            const QString item = box->itemText(aIndex);
            Handeln([this, name, item] { fEingabe.Auswaehlen(name, item); });
        });
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, name](const QString &aText) {
            Handeln([this, name, aText] { fEingabe.Eingeben(name, aText); });
        });
    } else if (auto *knopf = qobject_cast<QAbstractButton *>(aWidget)) {
        connect(knopf, &QAbstractButton::clicked, this,
                [this, name] { Handeln([this, name] { fEingabe.Klicken(name); }); });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(aWidget)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, name, memo] {
            const QString text = memo->toPlainText();
            if (!fAktualisierung && text != Zeilen(fEingabe.Text(name)))
                Handeln([this, name, text] { fEingabe.Eingeben(name, text); });
        });
    }
}

void TEingabeBindung::Handeln(const std::function<void()> &aAktion)
{
    if (fAktualisierung)
        return;
    aAktion();
    Aktualisieren();
}

void TEingabeBindung::FokusGeaendert(QWidget *aNeu)
{
    // Popups and message boxes take the focus for a while; that is no move in the form.
    if (fAktualisierung || !aNeu || aNeu->window() != fFenster.window())
        return;
    QString name;
    for (QWidget *w = aNeu; w && name.isEmpty() && w != &fFenster; w = w->parentWidget())
        name = fNamen.value(w);
    if (name != fEingabe.Fokus())
        Handeln([this, name] { fEingabe.Fokussieren(name); });
}

void TEingabeBindung::Aktualisieren()
{
    fAktualisierung = true;
    for (const auto &[name, widget] : fWidgets)
        Zeigen(fEingabe.Feld(name), widget);
    // A panel laid over other controls lies on top of them.
    for (const auto &[name, widget] : fWidgets) {
        if (fEingabe.Feld(name).Art == TFeldArt::Tafel && !widget->isHidden())
            widget->raise();
    }
    fAktualisierung = false;
    emit Aktualisiert();
}

void TEingabeBindung::Zeigen(const TEingabeFeld &aFeld, QWidget *aWidget)
{
    // Also before the window shows, so that its layout leaves hidden controls out.
    aWidget->setHidden(!aFeld.Visible);
    aWidget->setEnabled(aFeld.Enabled);
    // A marked control says why when the mouse rests on it.
    if (aWidget->toolTip() != aFeld.Grund)
        aWidget->setToolTip(aFeld.Grund);
    for (QWidget *label : fBeschriftungen.values(aWidget)) {
        label->setHidden(!aFeld.Visible);
        label->setEnabled(aFeld.Enabled);
    }
    switch (aFeld.Art) {
    case TFeldArt::Edit:
    case TFeldArt::Zahl:
    case TFeldArt::Dioptrie:
        TextZeigen(ZahlEdit(aWidget) ? ZahlEdit(aWidget) : qobject_cast<QLineEdit *>(aWidget), aFeld.Text);
        Faerben(aWidget, aFeld.Markiert);
        break;
    case TFeldArt::Auswahl: {
        auto *box = static_cast<QComboBox *>(aWidget);
        TAuswahlStand &stand = fAuswahlStand[box];
        // The box holds what it was last given: the user adds no items.
        if (stand.items != aFeld.Items) {
            box->clear();
            box->addItems(aFeld.Items);
            stand = {aFeld.Items, QString(), int(aFeld.ItemIndex(QString()))};
        }
        if (stand.text != aFeld.Text) {
            stand.text = aFeld.Text;
            stand.index = int(aFeld.ItemIndex(aFeld.Text));
        }
        // The current item follows the text; otherwise leaving the box would choose
        // the item of its text anew, as if the user had.
        const int index = stand.index;
        if (index >= 0 && box->currentIndex() != index) {
            const int position = box->lineEdit()->cursorPosition();
            box->setCurrentIndex(index);
            box->lineEdit()->setCursorPosition(position);
        }
        TextZeigen(box->lineEdit(), aFeld.Text);
        Faerben(aWidget, aFeld.Markiert);
        break;
    }
    case TFeldArt::Haken:
        static_cast<QCheckBox *>(aWidget)->setChecked(aFeld.Checked);
        break;
    case TFeldArt::Memo: {
        auto *memo = static_cast<QPlainTextEdit *>(aWidget);
        if (memo->toPlainText() != Zeilen(aFeld.Text)) {
            memo->setPlainText(Zeilen(aFeld.Text));
            memo->moveCursor(QTextCursor::End);
        }
        break;
    }
    case TFeldArt::Beschriftung:
        static_cast<QLabel *>(aWidget)->setText(Zeilen(aFeld.Text));
        break;
    case TFeldArt::Knopf:
    case TFeldArt::Tafel:
        break;
    }
}
