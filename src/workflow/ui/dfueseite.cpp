#include "workflow/ui/dfueseite.h"

#include <QLabel>
#include <QHBoxLayout>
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
    auto *leiste = new QWidget;
    leiste->setAutoFillBackground(true);
    leiste->setStyleSheet(QStringLiteral("background: #000080;"));
    auto *leistenLayout = new QHBoxLayout(leiste);
    leistenLayout->setContentsMargins(0, 0, 8, 0);
    fBalken = new QLabel;
    fBalken->setObjectName(QStringLiteral("PanelDfue"));
    fBalken->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding: 8px;"));
    leistenLayout->addWidget(fBalken, 1);
    fAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    fAbbrechen->setObjectName(QStringLiteral("BtnDfueAbbrechen"));
    fAbbrechen->setStyleSheet(QStringLiteral("background: palette(button);"));
    connect(fAbbrechen, &QPushButton::clicked, this, &TDfueSeite::AbbrechenGeklickt);
    leistenLayout->addWidget(fAbbrechen);
    layout->addWidget(leiste);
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
    fAbbrechen->setVisible(aSendet);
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
