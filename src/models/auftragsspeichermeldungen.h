#pragma once
// Turns the order store's reload notices into signals, so that lists and views drop
// what they show of the old orders and ask again once the new ones are in place; then,
// once something has been painted, has the orders' search texts made for the next search.

#include <QObject>

class TLYROrderAuftragsspeicher;

class TAuftragsspeicherMeldungen : public QObject
{
    Q_OBJECT

public:
    // Takes over the store's reload notices until it is destroyed.
    explicit TAuftragsspeicherMeldungen(TLYROrderAuftragsspeicher &aSpeicher, QObject *aParent = nullptr);
    ~TAuftragsspeicherMeldungen() override;

signals:
    // The old orders are still there; nothing may keep them.
    void ResetBeginnt();
    // The new orders and lists are in place.
    void ResetBeendet();

protected:
    bool eventFilter(QObject *aObject, QEvent *aEvent) override;

private:
    TLYROrderAuftragsspeicher &fSpeicher;
    // Watching the application's events for the paint after a reload.
    bool fSuchtexteFaellig = false;
};
