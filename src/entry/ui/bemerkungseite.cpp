#include "entry/ui/bemerkungseite.h"

#include "entry/eingabefelder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TBemerkungSeite::TBemerkungSeite(QWidget *aParent) : TEingabeSeite(aParent)
{
    auto *seite = new QVBoxLayout(this);
    seite->setContentsMargins(6, 6, 6, 6);
    QLabel *hinweis = Beschriftung(QStringLiteral(
        "Dieses Eingabefeld ist für Ihre persönliche Notizen vorgesehen und wird NICHT bei der DFÜ-Bestellung übertragen"));
    hinweis->setWordWrap(true);
    // Wraps to the page's width rather than widening the dialog.
    hinweis->setMinimumWidth(hinweis->fontMetrics().averageCharWidth() * 20);
    seite->addWidget(hinweis);
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(Felder::MemoEigeneBemerkungen);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The tab key moves on, as in every other field.
    memo->setTabChangesFocus(true);
    seite->addWidget(memo, 1);
}
