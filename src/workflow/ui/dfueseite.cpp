#include "workflow/ui/dfueseite.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

TDfueSeite::TDfueSeite(QWidget *aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("DFUEModus"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    fBalken = new QLabel;
    fBalken->setObjectName(QStringLiteral("PanelDfue"));
    fBalken->setAutoFillBackground(true);
    fBalken->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold; padding: 8px;"));
    layout->addWidget(fBalken);
    fMemo = new QPlainTextEdit;
    fMemo->setObjectName(QStringLiteral("MemoDfueProtokoll"));
    fMemo->setReadOnly(true);
    fMemo->setMaximumBlockCount(MaxZeilen);
    fMemo->setFont(QFont(QStringLiteral("monospace")));
    layout->addWidget(fMemo, 1);
    SetSendetGerade(false);
}

void TDfueSeite::SetSendetGerade(bool aSendet)
{
    fBalken->setText(aSendet ? QStringLiteral("Bitte warten. Die Aufträge werden versendet...")
                             : QStringLiteral("Protokoll der DFÜ-Bestellungen"));
}

void TDfueSeite::Zeile(const QString &aText)
{
    fMemo->appendPlainText(aText);
    fMemo->verticalScrollBar()->setValue(fMemo->verticalScrollBar()->maximum());
}

QString TDfueSeite::Protokoll() const
{
    return fMemo->toPlainText();
}
