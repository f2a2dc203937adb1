#pragma once
// The program's working window "LYR Glasbestellprogramm": the orders in three lists
// on the left (a fourth with the hits while a search is on), the chosen order in
// detail on the right, toolbar with the search field, menus, and the transmission
// protocol. It draws the view state of TAuftragsablauf, and each of its actions calls
// one function there.

#include "models/auftragslistenmodell.h"
#include "orders/auftragsspeicher.h"
#include "workflow/auftragsablauf.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class TAuftragsDetails;
class TDfueSeite;
class TNoticesAndQuestions;
class TNxMailSender;
class TSuchfeld;
class TnxListGd;

class TFormHauptfenster : public QMainWindow
{
    Q_OBJECT

public:
    // Loads the orders and takes the stored list layout; the settings must be open.
    // aMeldungen answers every question of the window and outlives it. aGelesen, read
    // with the process's catalogue, stands for the orders directory in the first load.
    explicit TFormHauptfenster(TNoticesAndQuestions &aMeldungen,
                               std::optional<TLYROrderAuftragsspeicher::TAuftraege> aGelesen = std::nullopt,
                               QWidget *aParent = nullptr);
    ~TFormHauptfenster() override;

    TLYROrderAuftragsspeicher &Speicher() { return fSpeicher; }
    TAuftragsablauf &Ablauf() { return *fAblauf; }
    // The order entry that "Neu", "Neu mit Vorgabe" and "ändern" open.
    void SetAuftragBearbeiten(TAuftragsablauf::TAuftragBearbeiten aBearbeiten);
    // The pages "Hauptseite" and "DFUEModus"; further pages are added here.
    QStackedWidget *Notebook() const { return fNotebook; }
    TnxListGd *Liste(TAuftragsTab aTab) const { return fListen[aTab].Liste; }

    // Shows the chosen order in detail.
    void DetailsAnzeigen();
    // The electronic transmission of the open orders.
    void DfueBestellen();
    // Shows aSeite alone and lets nothing else of the window take input, nor close
    // it, until called with nullptr; then the orders show again. For a page that
    // reports work in progress and offers to cancel it.
    void NurSeiteBedienbar(QWidget *aSeite);

signals:
    void EinstellungenGewaehlt();
    void UeberGewaehlt();
    void ProduktdatenUpdateGewaehlt();
    void ProgrammUpdateGewaehlt();
    void UpdatePruefenGewaehlt();
    // After every transmission: time to offer the update check.
    void UpdateErinnerung();

protected:
    void keyPressEvent(QKeyEvent *aEvent) override;
    void closeEvent(QCloseEvent *aEvent) override;

private:
    struct TListe
    {
        TnxListGd *Liste = nullptr;
        std::unique_ptr<TAuftragsListenModell> Modell;
    };

    void ToolbarAnlegen();
    void MenuesAnlegen();
    QWidget *HauptseiteAnlegen();
    TnxListGd *ListeAnlegen(TAuftragsTab aTab, const char *aName);
    QAction *Aktion(const QString &aText, const char *aName, const std::function<void()> &aBefehl);
    // aText as the action's status tip and, with its key, as its tooltip.
    static void Hinweis(QAction *aAktion, const QString &aText);
    // Draws what changed since the last state drawn.
    void Zeichnen(const TAnsichtszustand &aZustand);
    void SchalterZeichnen(const TAuftragsSchalter &aSchalter);
    // Asks the row count again and sorts anew, once for each state of the orders; the
    // workflow asks for the first row shown before the state is drawn.
    void ListeNachziehen(TAuftragsTab aTab);
    // The lists look alike: the columns the user moved or resized in one list move in
    // the others at once.
    void KopfUebertragen(TAuftragsTab aVon);
    // The window of deleted orders, from which one is restored.
    void GeloeschteAuftraege();
    void DfueProtokollAnsehen(bool aAn);
    // Back to the list, or to the protocol when the user asked to look at it.
    void DfueSeiteVerlassen();
    void BestellformularDrucken();
    void HilfeInhalt();

    TNoticesAndQuestions &fMeldungen;
    TLYROrderAuftragsspeicher fSpeicher;
    TAuftragsablauf::TAuftragBearbeiten fBearbeiten;
    std::unique_ptr<TAuftragsablauf> fAblauf;
    TNxMailSender *fMailSender;
    std::array<TListe, 4> fListen;
    QToolBar *fButtonleiste = nullptr;
    TSuchfeld *fSuchfeld = nullptr;
    QStackedWidget *fNotebook = nullptr;
    QSplitter *fSplitter = nullptr;
    QTabWidget *fPgBestellungen = nullptr;
    TAuftragsDetails *fDetails = nullptr;
    TDfueSeite *fDfueSeite = nullptr;
    QWidget *fNurSeite = nullptr;
    QMenu *fPopupMenu = nullptr;
    QMenu *fStatusMenu = nullptr;
    QAction *fSbNeu = nullptr;
    QAction *fSbNeuVorlage = nullptr;
    QAction *fSbAendern = nullptr;
    QAction *fSbLoeschen = nullptr;
    QAction *fSbBestellung = nullptr;
    QAction *fSbNichtBestellen = nullptr;
    QAction *fDfueProtokoll = nullptr;
    QAction *fErneutBestellen = nullptr;
    QAction *fBestellformular = nullptr;
    QAction *fGeloeschte = nullptr;
    QAction *fNeuLaden = nullptr;
    // Context menu entries that follow a toolbar button: new, edit, delete.
    QList<std::pair<QAction *, QAction *>> fFolgen;
    // The context menu's entries that change the status of the marked orders.
    QList<QAction *> fStatusEintraege;
    // What was drawn last, and the state of the orders each list shows.
    TAnsichtszustand fGezeichnet;
    std::array<quint64, 4> fListenStand;
    // Set while one list's header layout is handed to the others.
    bool fKopfUebertragung = false;
};
