/*
 * Builds the transmission page: a coloured bar on top with a headline, a subline and either
 * "Abbrechen" or "Zurück zur Auftragsliste", above a read-only monospace protocol memo. Ruhe,
 * Senden and Fehlschlag all restyle the bar through Leiste, which sets the colour and the texts
 * and decides which of the two buttons shows. Schritt changes only the subline. Laden replaces the
 * memo's text and Zeile appends to it, and both scroll to the end. The buttons only emit signals,
 * so the owner decides what cancelling or going back does.
 */
#include "workflow/ui/dfueseite.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

TDfueSeite::TDfueSeite(QWidget *aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("DFUEModus"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    fLeiste = new QWidget;
    fLeiste->setObjectName(QStringLiteral("LeisteDfue"));
    fLeiste->setAutoFillBackground(true);
    auto *leistenLayout = new QHBoxLayout(fLeiste);
    leistenLayout->setContentsMargins(0, 0, 8, 0);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(0);
    fBalken = new QLabel;
    fBalken->setObjectName(QStringLiteral("PanelDfue"));
    fBalken->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding: 8px 8px 2px 8px;"));
    fBalken->setWordWrap(true);
    texte->addWidget(fBalken);
    fUnterzeile = new QLabel;
    fUnterzeile->setObjectName(QStringLiteral("LabDfueSchritt"));
    fUnterzeile->setStyleSheet(QStringLiteral("color: white; padding: 0px 8px 8px 8px;"));
    fUnterzeile->setWordWrap(true);
    texte->addWidget(fUnterzeile);
    leistenLayout->addLayout(texte, 1);
    fAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    fAbbrechen->setObjectName(QStringLiteral("BtnDfueAbbrechen"));
    fAbbrechen->setStyleSheet(QStringLiteral("background: palette(button);"));
    connect(fAbbrechen, &QPushButton::clicked, this, &TDfueSeite::AbbrechenGeklickt);
    leistenLayout->addWidget(fAbbrechen);
    fZurueck = new QPushButton(QStringLiteral("Zurück zur Auftragsliste"));
    fZurueck->setObjectName(QStringLiteral("BtnDfueZurueck"));
    fZurueck->setStyleSheet(QStringLiteral("background: palette(button);"));
    connect(fZurueck, &QPushButton::clicked, this, &TDfueSeite::ZurueckGeklickt);
    leistenLayout->addWidget(fZurueck);
    layout->addWidget(fLeiste);
    fMemo = new QPlainTextEdit;
    fMemo->setObjectName(QStringLiteral("MemoDfueProtokoll"));
    fMemo->setReadOnly(true);
    // Each appended line is one block, so once 20000 are kept the next line pushes the oldest out.
    fMemo->setMaximumBlockCount(MaxZeilen);
    fMemo->setFont(QFont(QStringLiteral("monospace")));
    layout->addWidget(fMemo, 1);
    // The page starts idle: the protocol title, no subline and only the way back.
    Ruhe();
}

void TDfueSeite::Leiste(const QString &aFarbe, const QString &aText, const QString &aUnterzeile, bool aSendet)
{
    // The id selector keeps the colour on the bar itself; a bare rule would cascade to the labels
    // and buttons inside it.
    fLeiste->setStyleSheet(QStringLiteral("#LeisteDfue { background: %1; }").arg(aFarbe));
    fBalken->setText(aText);
    fUnterzeile->setText(aUnterzeile);
    // The subline shows when it has text or while sending, so Senden keeps it ready for the first
    // Schritt. For example, Ruhe (empty text, false) hides it, and so does Fehlschlag with an
    // empty hint.
    fUnterzeile->setVisible(!aUnterzeile.isEmpty() || aSendet);
    // Exactly one of the two buttons is visible at any time.
    fAbbrechen->setVisible(aSendet);
    fZurueck->setVisible(!aSendet);
}

void TDfueSeite::Ruhe()
{
    Leiste(QStringLiteral("#000080"), QStringLiteral("Protokoll der DFÜ-Bestellungen"), QString(), false);
}

void TDfueSeite::Senden()
{
    Leiste(QStringLiteral("#000080"), QStringLiteral("Bitte warten. Die Aufträge werden versendet..."), QString(),
           true);
}

void TDfueSeite::Schritt(const QString &aText)
{
    // Only the text changes; the subline is visible only if Senden or a Fehlschlag with a hint has
    // shown it.
    fUnterzeile->setText(aText);
}

void TDfueSeite::Fehlschlag(const QString &aUeberschrift, const QString &aHinweis)
{
    Leiste(QStringLiteral("#8b0000"), aUeberschrift, aHinweis, false);
}

void TDfueSeite::Laden(const QStringList &aZeilen)
{
    fMemo->setPlainText(aZeilen.join(u'\n'));
    // Scrolling to the maximum after the text is set puts the newest lines in view.
    fMemo->verticalScrollBar()->setValue(fMemo->verticalScrollBar()->maximum());
}

void TDfueSeite::Zeile(const QString &aText)
{
    // appendPlainText starts a new block, which counts against MaxZeilen.
    fMemo->appendPlainText(aText);
    fMemo->verticalScrollBar()->setValue(fMemo->verticalScrollBar()->maximum());
}

QString TDfueSeite::Protokoll() const
{
    return fMemo->toPlainText();
}
