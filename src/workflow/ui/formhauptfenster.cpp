/*
 * Runs the order window: a workflow over the order store holds the state, and the window only
 * draws it and forwards commands. A stacked widget holds two pages: a splitter with four order
 * lists plus details, and the transmission page. A toolbar and menus share actions that call into
 * the workflow. Each change of state reaches Zeichnen through OnZustandGeaendert, which reloads
 * only the lists whose Listenstand moved and then sets captions, tabs, selection, details and the
 * enabled state of the actions. DfueBestellen runs one transmission through callbacks that drive
 * the transmission page, NurSeiteBedienbar locks the window to one page, and closing saves the
 * splitter width and the shared column layout.
 */
#include "workflow/ui/formhauptfenster.h"

#include "app/processobjects.h"
#include "base/exceptions.h"
#include "base/noticesandquestions.h"
#include "catalogue/gpl6data.h"
#include "controls/nxlistgd.h"
#include "mail/nxmailsender.h"
#include "orders/kundenauftrag.h"
#include "workflow/dfueablauf.h"
#include "workflow/dfueprotokollablage.h"
#include "workflow/inidfueeinstellungen.h"
#include "workflow/ui/auftragsdetails.h"
#include "workflow/ui/bestellformularvorschau.h"
#include "workflow/ui/dfueseite.h"
#include "workflow/ui/geloeschteauftraegedialog.h"
#include "workflow/ui/suchfeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QIcon Bild(const char *aName)
{
    // Icons come from the resource tree: Bild("neu") loads ":/hauptfenster/neu.svg".
    return QIcon(QStringLiteral(":/hauptfenster/%1.svg").arg(QLatin1String(aName)));
}

} // namespace

// The widgets are built before the workflow's callbacks are set, because ErsteZeile and Zeichnen
// reach the lists, tabs and actions made by HauptseiteAnlegen, ToolbarAnlegen and MenuesAnlegen.
TFormHauptfenster::TFormHauptfenster(TNoticesAndQuestions &aMeldungen,
                                     std::optional<TLYROrderAuftragsspeicher::TAuftraege> aGelesen, QWidget *aParent)
    : QMainWindow(aParent)
    , fMeldungen(aMeldungen)
    // The process's catalogue names the lens of an order that holds only its code.
    , fSpeicher(Gpl6DataVorhanden())
    , fAblauf(std::make_unique<TAuftragsablauf>(fSpeicher, aMeldungen,
                                                [this](TLYROrderKundenAuftrag &aAuftrag) {
                                                    // Until SetAuftragBearbeiten supplies a handler,
                                                    // every edit request gives false.
                                                    return fBearbeiten && fBearbeiten(aAuftrag);
                                                }))
    , fMailSender(new TNxMailSender(this))
{
    setObjectName(QStringLiteral("FormHauptfenster"));
    setWindowTitle(QStringLiteral("LYR Glasbestellprogramm"));
    resize(1100, 720);

    fNotebook = new QStackedWidget;
    fNotebook->setObjectName(QStringLiteral("Notebook1"));
    fNotebook->addWidget(HauptseiteAnlegen());
    fDfueSeite = new TDfueSeite;
    fNotebook->addWidget(fDfueSeite);
    // The stored protocol is loaded once, at start.
    fDfueSeite->Laden(DfueProtokollLesen());
    connect(fDfueSeite, &TDfueSeite::AbbrechenGeklickt, fMailSender, &TNxMailSender::Abbrechen);
    connect(fDfueSeite, &TDfueSeite::ZurueckGeklickt, this, [this] {
        // If the entry was already unchecked, setChecked emits nothing, so the direct call still
        // brings the list back. If it was checked, Ruhe and the page switch simply run twice.
        fDfueProtokoll->setChecked(false);
        DfueProtokollAnsehen(false);
    });
    setCentralWidget(fNotebook);
    ToolbarAnlegen();
    MenuesAnlegen();
    // fDetails exists here because HauptseiteAnlegen ran above.
    fDetails->SetPixelProZentimeter(IniL().BildschirmResppcX(), IniL().BildschirmResppcY());

    // All bits set means no list counts as drawn yet, so the first ListeNachziehen for each tab
    // reloads it unless Listenstand returns exactly this value.
    fListenStand.fill(~quint64(0));
    // Before the workflow learns which order a tab shows first, that list is brought up to date,
    // so the row comes from its current content and sort.
    fAblauf->ErsteZeile = [this](TAuftragsTab aTab) {
        ListeNachziehen(aTab);
        return Liste(aTab)->ShownRow(0);
    };
    fAblauf->OnZustandGeaendert = [this](const TAnsichtszustand &aZustand) { Zeichnen(aZustand); };
    // Orders handed in are given to the store before the first load.
    if (aGelesen)
        fSpeicher.GelesenVorgeben(std::move(*aGelesen));
    fAblauf->AuftraegeNeuLaden();

    // The saved column layout goes to the first list, and KopfUebertragen copies it to the other
    // three.
    Liste(tabZuBestellen)->SetIniHeaderData(IniL().Lv_header1());
    KopfUebertragen(tabZuBestellen);
    // At the first start the lists show all their columns.
    if (!IniL().Splitter_1Stored()) {
        TnxListGd *liste = Liste(tabZuBestellen);
        // The width fits all columns plus a scrollbar and 16 pixels. For example, 600 + 16 + 16 =
        // 632, and it never drops below the tab widget's minimum.
        const int spalten = liste->Header()->Layout().MaxRowWidth()
                            + liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
        fSplitter->setSizes({std::max(spalten, fPgBestellungen->minimumWidth()), width()});
    }
    // From here on, a column resized or moved in any list is copied to the other three.
    for (TAuftragsTab tab : {tabZuBestellen, tabBestellt, tabVorhanden, tabSuchen})
        Liste(tab)->OnColSizePosChanged = [this, tab](QObject *) { KopfUebertragen(tab); };
    // This explicit first draw makes the window match the workflow's state even if loading
    // reported no change.
    Zeichnen(fAblauf->Zustand());

    // Runs once from the event loop, 200 ms later. The first-start flag is written only when it is
    // not already 1.
    QTimer::singleShot(200, this, [this] {
        // A settings file that cannot be written must not disturb the start.
        try {
            if (IniG().FirstStart() != 1)
                IniG().SetFirstStart(1);
        } catch (const std::exception &) {
        }
        Liste(tabZuBestellen)->setFocus();
        Liste(tabZuBestellen)->update();
    });
}

TFormHauptfenster::~TFormHauptfenster()
{
    // The lists go before the workflow: its last notices must not reach them.
    fAblauf->OnZustandGeaendert = {};
    fAblauf->ErsteZeile = {};
}

void TFormHauptfenster::SetAuftragBearbeiten(TAuftragsablauf::TAuftragBearbeiten aBearbeiten)
{
    // The workflow reads the handler through the lambda at each request, so it can be set or
    // replaced at any time after construction.
    fBearbeiten = std::move(aBearbeiten);
}

QAction *TFormHauptfenster::Aktion(const QString &aText, const char *aName, const std::function<void()> &aBefehl)
{
    // The window owns the action, and `this` as context ends the connection when the window goes.
    auto *aktion = new QAction(aText, this);
    aktion->setObjectName(QString::fromLatin1(aName));
    connect(aktion, &QAction::triggered, this, aBefehl);
    return aktion;
}

void TFormHauptfenster::Hinweis(QAction *aAktion, const QString &aText)
{
    // For Neu this gives a tooltip like "Neuer Auftrag (Ctrl+N)". An action without a key gets the
    // bare text, and the status tip never shows the key.
    const QString kuerzel = aAktion->shortcut().toString(QKeySequence::NativeText);
    aAktion->setToolTip(kuerzel.isEmpty() ? aText : aText + QStringLiteral(" (") + kuerzel + QLatin1Char(')'));
    aAktion->setStatusTip(aText);
}

void TFormHauptfenster::ToolbarAnlegen()
{
    fButtonleiste = addToolBar(QStringLiteral("Aufträge"));
    fButtonleiste->setObjectName(QStringLiteral("PanelButtonleiste"));
    fButtonleiste->setMovable(false);
    fButtonleiste->setIconSize(QSize(32, 32));
    // Each button is also an entry of the menus, with its Alt letter and its key.
    const struct
    {
        QAction **Ziel;
        const char *Name;
        const char *Bild;
        const char *Hinweis;
        const char *Menuetext;
        QKeySequence Kuerzel;
        std::function<void()> Befehl;
    } knoepfe[] = {
        {&fSbNeu, "SbNeu", "neu", "Neuer Auftrag", "&Neu", QKeySequence(Qt::CTRL | Qt::Key_N),
         [this] { fAblauf->NeuerAuftrag(); }},
        {&fSbNeuVorlage, "SbNeuVorlage", "neuvorlage", "Neu mit Vorgabe", "Neu mit &Vorgabe",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [this] { fAblauf->NeuerAuftragMitVorlage(); }},
        {&fSbAendern, "SbAendern", "aendern", "Auftrag ändern", "Än&dern", QKeySequence(Qt::Key_F2),
         [this] { fAblauf->AuftragAendern(); }},
        {&fSbLoeschen, "SbLoeschen", "loeschen", "Auftrag löschen", "&Löschen", QKeySequence(QKeySequence::Delete),
         [this] { fAblauf->AuftragLoeschen(); }},
        {&fSbBestellung, "SbBestellung", "bestellung", "DFÜ-Bestellung durchführen", "&DFÜ", QKeySequence(),
         [this] { DfueBestellen(); }},
        {&fSbNichtBestellen, "SbNichtBestellen", "auftraggo", "Auftrag zurückstellen", "Auftrag &zurückstellen",
         QKeySequence(), [this] { fAblauf->AuftragZurueckstellen(); }},
    };
    // The loop fills the action fields that MenuesAnlegen and SchalterZeichnen use later, so this
    // function must run first.
    for (const auto &k : knoepfe) {
        *k.Ziel = Aktion(QString::fromUtf8(k.Menuetext), k.Name, k.Befehl);
        (*k.Ziel)->setIcon(Bild(k.Bild));
        (*k.Ziel)->setShortcut(k.Kuerzel);
        // The shortcut is set just above, so the tooltip already names it.
        Hinweis(*k.Ziel, QString::fromUtf8(k.Hinweis));
        fButtonleiste->addAction(*k.Ziel);
        // The separator after DFÜ sets "zurückstellen" apart.
        if (*k.Ziel == fSbBestellung)
            fButtonleiste->addSeparator();
    }
    // The checked state shows ZurueckgestelltBild and is set by SchalterZeichnen.
    fSbNichtBestellen->setCheckable(true);

    // This expanding spacer pushes the search field to the right end of the bar.
    auto *abstand = new QWidget;
    abstand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fButtonleiste->addWidget(abstand);
    fSuchfeld = new TSuchfeld(this);
    fSuchfeld->setFixedWidth(260);
    fButtonleiste->addWidget(fSuchfeld);
    // Every text change, so each keystroke, is passed to the workflow as the search.
    connect(fSuchfeld, &QLineEdit::textChanged, this, [this](const QString &aText) { fAblauf->SucheEingeben(aText); });
    // Leaving the search field puts focus back on the list of the workflow's active tab.
    connect(fSuchfeld, &TSuchfeld::Verlassen, this, [this] { Liste(fAblauf->AktiverTab())->setFocus(); });
}

void TFormHauptfenster::MenuesAnlegen()
{
    QMenu *auftrag = menuBar()->addMenu(QStringLiteral("&Auftrag"));
    // The menu shares the toolbar's actions, so SchalterZeichnen enables both at once.
    auftrag->addActions({fSbNeu, fSbNeuVorlage, fSbAendern, fSbLoeschen, fSbNichtBestellen});
    auftrag->addSeparator();
    fGeloeschte = auftrag->addAction(QStringLiteral("&Gelöschte Aufträge ..."), this,
                                     &TFormHauptfenster::GeloeschteAuftraege);
    fGeloeschte->setObjectName(QStringLiteral("MnGeloeschteAuftraege"));
    fNeuLaden = auftrag->addAction(QStringLiteral("&Aktualisieren"), this, [this] { fAblauf->AuftraegeNeuLaden(); });
    fNeuLaden->setObjectName(QStringLiteral("MnAktualisieren"));
    fNeuLaden->setShortcut(QKeySequence(QKeySequence::Refresh));
    Hinweis(fNeuLaden, QStringLiteral("Aufträge neu laden"));
    auftrag->addSeparator();
    auftrag->addAction(QStringLiteral("E&instellungen ..."), this, &TFormHauptfenster::EinstellungenGewaehlt);
    auftrag->addSeparator();
    auftrag->addAction(QStringLiteral("Be&enden"), this, &QWidget::close);

    QMenu *bestellung = menuBar()->addMenu(QStringLiteral("&Bestellung"));
    bestellung->addAction(fSbBestellung);
    fBestellformular = bestellung->addAction(QStringLiteral("Bestellformular &drucken ..."), this,
                                             &TFormHauptfenster::BestellformularDrucken);
    fBestellformular->setObjectName(QStringLiteral("MnBestellformular"));
    fBestellformular->setShortcut(QKeySequence(QKeySequence::Print));
    Hinweis(fBestellformular, QStringLiteral("Bestellformular drucken"));
    // A change of the check state switches pages through toggled, unless the signals are blocked,
    // as DfueBestellen does.
    fDfueProtokoll = bestellung->addAction(QStringLiteral("DFÜ-&Protokoll ansehen"));
    fDfueProtokoll->setCheckable(true);
    connect(fDfueProtokoll, &QAction::toggled, this, &TFormHauptfenster::DfueProtokollAnsehen);

    QMenu *hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->addAction(QStringLiteral("&Inhalt"), this, &TFormHauptfenster::HilfeInhalt);
    hilfe->addAction(QStringLiteral("Ü&ber..."), this, &TFormHauptfenster::UeberGewaehlt);
    QMenu *update = hilfe->addMenu(QStringLiteral("&Update"));
    update->addAction(QStringLiteral("&Produktdaten"), this, &TFormHauptfenster::ProduktdatenUpdateGewaehlt);
    update->addAction(QStringLiteral("P&rogramm"), this, &TFormHauptfenster::ProgrammUpdateGewaehlt);
    update->addAction(QStringLiteral("&Auf Update prüfen ..."), this, &TFormHauptfenster::UpdatePruefenGewaehlt);

    fPopupMenu = new QMenu(this);
    fPopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // The context menu keeps its own words; the key is shown beside them, as it belongs
    // to the button's action.
    const auto folgend = [this](const QString &aText, QAction *aKnopf) {
        // Each entry triggers the button's action, so it runs the same command and skips it while
        // the action is disabled. fFolgen lets SchalterZeichnen copy the button's enabled state
        // onto the entry.
        QAction *eintrag = fPopupMenu->addAction(aText + QLatin1Char('\t')
                                                     + aKnopf->shortcut().toString(QKeySequence::NativeText),
                                                 aKnopf, &QAction::trigger);
        fFolgen.append(std::make_pair(aKnopf, eintrag));
    };
    folgend(QStringLiteral("Neu"), fSbNeu);
    // These two are added as the actions themselves, keeping their own text and state.
    fPopupMenu->addAction(fSbNeuVorlage);
    folgend(QStringLiteral("ändern"), fSbAendern);
    folgend(QStringLiteral("löschen"), fSbLoeschen);
    fPopupMenu->addAction(fSbNichtBestellen);
    fPopupMenu->addSeparator();
    // All status entries are enabled together at 669. fErneutBestellen is set again at 671
    // afterwards, so its own flag wins.
    const auto statusEintrag = [this](const QString &aText, TStatusEintrag aEintrag) {
        QAction *eintrag = fPopupMenu->addAction(aText, this,
                                                 [this, aEintrag] { fAblauf->StatusEintragAusfuehren(aEintrag); });
        fStatusEintraege.append(eintrag);
        return eintrag;
    };
    statusEintrag(QStringLiteral("markierte Gläser sind telefonisch Bestellt"), seTelefonischBestellt);
    fErneutBestellen = statusEintrag(QStringLiteral("markierte Gläser erneut bestellen"), seErneutBestellen);
    statusEintrag(QStringLiteral("Gläser sind eingetroffen"), seEingetroffen);
    fPopupMenu->addSeparator();
    fStatusMenu = fPopupMenu->addMenu(QStringLiteral("Bestellstatus ändern"));
    const std::pair<const char *, TStatusEintrag> status[] = {
        {"wird bestellt", seWirdBestellt},
        {"ist bestellt (DFÜ)", seIstBestelltDFUE},
        {"ist bestellt (Tel)", seIstBestelltTel},
        {"ist bestellt (Fax)", seIstBestelltFax},
        {"vorhanden", seVorhanden},
    };
    // Copying eintrag in the capture list is needed because a structured binding cannot be
    // captured directly before C++20.
    for (const auto &[text, eintrag] : status)
        fStatusMenu->addAction(QString::fromUtf8(text), this,
                               [this, eintrag = eintrag] { fAblauf->StatusEintragAusfuehren(eintrag); });
}

QWidget *TFormHauptfenster::HauptseiteAnlegen()
{
    fSplitter = new QSplitter(Qt::Horizontal);
    fSplitter->setObjectName(QStringLiteral("Hauptseite"));
    fPgBestellungen = new QTabWidget;
    fPgBestellungen->setObjectName(QStringLiteral("pgBestellungen"));
    const std::pair<const char *, const char *> tabs[] = {{"tsZubestellen", "ListZuBestellen"},
                                                          {"tsBestellt", "ListBestellt"},
                                                          {"tsVorhanden", "ListVorhanden"},
                                                          {"tsSuchen", "ListSuchen"}};
    // Index i is cast to TAuftragsTab, so the tabs table must list the pages in the enum's order.
    for (int i = 0; i < int(fListen.size()); ++i) {
        TnxListGd *liste = ListeAnlegen(TAuftragsTab(i), tabs[i].second);
        auto *seite = new QWidget;
        seite->setObjectName(QString::fromLatin1(tabs[i].first));
        auto *layout = new QVBoxLayout(seite);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(liste);
        fPgBestellungen->addTab(seite, fListen[i].Modell->Caption());
    }
    // The search tab stays hidden until the state makes it visible.
    fPgBestellungen->setTabVisible(tabSuchen, false);
    // Zeichnen blocks this signal when it sets the index, so only a tab the user picks reaches
    // TabWaehlen.
    connect(fPgBestellungen, &QTabWidget::currentChanged, this,
            [this](int aIndex) { fAblauf->TabWaehlen(TAuftragsTab(aIndex)); });
    fDetails = new TAuftragsDetails;
    fSplitter->addWidget(fPgBestellungen);
    fSplitter->addWidget(fDetails);
    // Extra width goes to the details when the window grows.
    fSplitter->setStretchFactor(1, 1);
    fSplitter->setChildrenCollapsible(false);
    // The tab captions carry the counts; they stay readable however narrow the lists get.
    fPgBestellungen->setMinimumWidth(fPgBestellungen->tabBar()->sizeHint().width() + 8);
    // The stored width is clamped to 0..5000, so a stored 99999 gives 5000.
    fSplitter->setSizes({int(std::clamp<qint64>(IniL().Splitter_1(), 0, 5000)), width()});
    return fSplitter;
}

TnxListGd *TFormHauptfenster::ListeAnlegen(TAuftragsTab aTab, const char *aName)
{
    // The caption getters are indexed by tab, in the enum's order.
    const auto captions = std::array<QString (TLYROrderAuftragsspeicher::*)() const, 4>{
        &TLYROrderAuftragsspeicher::OffenCaption, &TLYROrderAuftragsspeicher::BestelltCaption,
        &TLYROrderAuftragsspeicher::VorhandenCaption, &TLYROrderAuftragsspeicher::SuchenCaption};
    TListe &eintrag = fListen[aTab];
    // The hits of a search are picked from all orders in order: a keystroke sorts nothing.
    eintrag.Modell = std::make_unique<TAuftragsListenModell>(
        fAblauf->Liste(aTab), [this, caption = captions[aTab]] { return (fSpeicher.*caption)(); }, aTab == tabSuchen);
    TAuftragsListenModell *modell = eintrag.Modell.get();
    auto *liste = new TnxListGd;
    eintrag.Liste = liste;
    liste->setObjectName(QString::fromLatin1(aName));
    liste->SetMultiselect(true);
    liste->SetExtendedSelect(true);
    liste->SetMaxRows(TAuftragsListenModell::SpaltenAnzahl);
    // The list holds no data itself: it asks the model for the count, cells, sort order and marks
    // through these callbacks.
    liste->OnGetItemCount = [modell](QObject *, int &aCount) { aCount = modell->Anzahl(); };
    liste->OnGetColNames = [](QObject *, int aIndex, QString &aText, int &aWidth, TAlignment &) {
        TAuftragsListenModell::Spalte(aIndex, aText, aWidth);
    };
    liste->OnGetItemData = [modell](QObject *, QString &aText, TnxListDataType &aType, int aCol, int aRow) {
        modell->Zelle(aCol, aRow, aText, aType);
    };
    liste->OnSortRows = [modell](QObject *, int aSortIndex, TnxListSortedView &aView) {
        return modell->Ordnen(aSortIndex, aView);
    };
    // With aSet true the mark is stored in the model; otherwise the list reads it from there. The
    // marks therefore live with the model.
    liste->OnSelected = [modell](QObject *, bool &aSelected, int aRow, bool aSet) {
        if (aSet)
            modell->SetMarkiert(aRow, aSelected);
        else
            aSelected = modell->Markiert(aRow);
    };
    // Marks decide what the order form prints; told once for a change of many rows.
    liste->FSelcountChange = [this](QObject *) { fAblauf->MarkierungGeaendert(); };
    liste->OnClick = [this, aTab, liste](QObject *) {
        // The glass tab is shown before the row goes to the workflow.
        fDetails->GlasTabZeigen();
        fAblauf->ZeileWaehlen(aTab, liste->Itemindex());
    };
    liste->OnDblClick = [this](QObject *) { fAblauf->AuftragAendern(); };
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QWidget::customContextMenuRequested, this,
            [this, liste](const QPoint &aPos) { fPopupMenu->popup(liste->mapToGlobal(aPos)); });
    return liste;
}

void TFormHauptfenster::ListeNachziehen(TAuftragsTab aTab)
{
    // Rows are reloaded only when the list's state has moved. For example, state 7 seen twice
    // makes the second call return at once.
    const quint64 stand = fAblauf->Listenstand(aTab);
    if (fListenStand[aTab] == stand)
        return;
    fListenStand[aTab] = stand;
    fListen[aTab].Liste->ReloadRows();
    fListen[aTab].Liste->UpdateRows();
}

void TFormHauptfenster::KopfUebertragen(TAuftragsTab aVon)
{
    // Setting the layout reports a change itself.
    if (fKopfUebertragung)
        return;
    // The rollback clears the flag on any way out. If the user widens a column in "Bestellt", the
    // other three lists take the layout, and their own change reports stop at the guard.
    const QScopedValueRollback uebertragung(fKopfUebertragung, true);
    const QString kopf = Liste(aVon)->IniHeaderData();
    for (TAuftragsTab tab : {tabZuBestellen, tabBestellt, tabVorhanden, tabSuchen})
        if (tab != aVon && Liste(tab)->IniHeaderData() != kopf)
            Liste(tab)->SetIniHeaderData(kopf);
}

void TFormHauptfenster::Zeichnen(const TAnsichtszustand &aZustand)
{
    const TAuftragsTab tab = aZustand.AktiverTab;
    const bool auswahlNeu = aZustand.Gewaehlt != fGezeichnet.Gewaehlt || tab != fGezeichnet.AktiverTab
                            || aZustand.Stand != fGezeichnet.Stand;
    // Search hits are highlighted with the current search text.
    Liste(tabSuchen)->SethighlightText(aZustand.Suchtext);
    for (int i = 0; i < int(fListen.size()); ++i) {
        ListeNachziehen(TAuftragsTab(i));
        // An unchanged caption must not lay out and paint the tab bar with every keystroke.
        if (fPgBestellungen->tabText(i) != aZustand.Tabs[i].Caption)
            fPgBestellungen->setTabText(i, aZustand.Tabs[i].Caption);
    }
    {
        // The tabs follow the state; only a tab the user chooses is reported.
        // Showing or hiding a tab lays out and paints the whole tab widget: only when it changes.
        const QSignalBlocker sperre(fPgBestellungen);
        const bool suche = aZustand.Tabs[tabSuchen].Sichtbar;
        // The search tab is shown before it can become current, and hidden only after the index
        // has moved. The tab widget therefore never has to pick a replacement for a hidden current
        // tab.
        if (suche && !fPgBestellungen->isTabVisible(tabSuchen))
            fPgBestellungen->setTabVisible(tabSuchen, true);
        fPgBestellungen->setCurrentIndex(tab);
        if (!suche && fPgBestellungen->isTabVisible(tabSuchen))
            fPgBestellungen->setTabVisible(tabSuchen, false);
    }
    // Only a choice made elsewhere moves the list's current row: a click made it already.
    if (auswahlNeu && aZustand.GewaehlteZeile >= 0)
        Liste(tab)->SetItemindex(aZustand.GewaehlteZeile);
    // The marks are drawn from the orders.
    Liste(tab)->UpdateRows();
    // The details are redrawn only when the selection, tab or state changed.
    if (auswahlNeu)
        DetailsAnzeigen();
    SchalterZeichnen(aZustand.Schalter);
    // Kept for the next comparison, and as the toolbar state that NurSeiteBedienbar restores.
    fGezeichnet = aZustand;
}

void TFormHauptfenster::DetailsAnzeigen()
{
    fDetails->Anzeigen(fAblauf->GewaehlterAuftrag());
}

void TFormHauptfenster::SchalterZeichnen(const TAuftragsSchalter &s)
{
    fSbNeu->setEnabled(s.Neu);
    fSbNeuVorlage->setEnabled(s.NeuVorlage);
    fSbAendern->setEnabled(s.Aendern);
    fSbLoeschen->setEnabled(s.Loeschen);
    fSbNichtBestellen->setVisible(s.Zurueckstellen);
    fSbNichtBestellen->setEnabled(s.ZurueckstellenFrei);
    fGeloeschte->setEnabled(s.Geloeschte);
    fNeuLaden->setEnabled(s.NeuLaden);
    // A new icon is drawn anew from its picture and lays out the button bar.
    if (s.ZurueckstellenBild != fGezeichnet.Schalter.ZurueckstellenBild)
        fSbNichtBestellen->setIcon(Bild(qPrintable(s.ZurueckstellenBild)));
    fSbNichtBestellen->setText(s.ZurueckstellenText);
    // The ampersand goes from the hint: "Auftrag &zurückstellen" gives "Auftrag zurückstellen".
    Hinweis(fSbNichtBestellen, QString(s.ZurueckstellenText).remove(QLatin1Char('&')));
    {
        // Drawing the checked state sends no toggled signal.
        const QSignalBlocker sperre(fSbNichtBestellen);
        fSbNichtBestellen->setChecked(s.ZurueckgestelltBild);
    }
    // Popup entries follow their button, whose state is read after it was set above.
    for (const auto &[knopf, eintrag] : fFolgen)
        eintrag->setEnabled(knopf->isEnabled());
    fStatusMenu->setEnabled(s.StatusMenue);
    for (QAction *eintrag : fStatusEintraege)
        eintrag->setEnabled(s.StatusEintraege);
    fErneutBestellen->setEnabled(s.ErneutBestellen);
    fBestellformular->setEnabled(s.Formular);
    // While a page is locked, the bar stays off whatever the state says.
    fButtonleiste->setEnabled(s.Buttonleiste && !fNurSeite);
}

void TFormHauptfenster::GeloeschteAuftraege()
{
    TGeloeschteAuftraegeDialog dialog(*fAblauf, this);
    dialog.exec();
}

void TFormHauptfenster::DfueProtokollAnsehen(bool aAn)
{
    // Ruhe resets the bar whenever the protocol is opened or closed, so an old failure text does
    // not stay.
    fDfueSeite->Ruhe();
    fNotebook->setCurrentWidget(aAn ? static_cast<QWidget *>(fDfueSeite) : fSplitter);
}

void TFormHauptfenster::BestellformularDrucken()
{
    const QList<TLYROrderKundenauftragWerte> auftraege = fAblauf->FormularAuftraege();
    // Without orders for the form, nothing is shown and no message appears.
    if (auftraege.isEmpty())
        return;
    TBestellformularVorschau vorschau(TBestellformular(auftraege, fSpeicher.Katalog(), IniG().Optiker_KdNr()),
                                      fMeldungen, this);
    vorschau.exec();
}

void TFormHauptfenster::HilfeInhalt()
{
    // Help always reports that its file was not found.
    fMeldungen.Inform(QStringLiteral("Hilfedatei wurde nicht gefunden"));
}

void TFormHauptfenster::DfueBestellen()
{
    // The settings are read fresh for each transmission.
    const TIniDfueEinstellungen einstellungen;
    TDfueAblauf ablauf(fSpeicher, *fMailSender, einstellungen);
    // Only a started transmission owns the button bar and the page; the menu entry
    // stays usable while one runs and must not disturb it.
    bool gestartet = false;
    // Only a "yes" counts the run as started and tells the workflow that a transmission runs.
    ablauf.Frage = [this, &gestartet](const QString &aFrage) {
        if (!fMeldungen.ConfirmYesNo(aFrage))
            return false;
        gestartet = true;
        fAblauf->DfueLaeuftSetzen(true);
        return true;
    };
    ablauf.OnZeile = [this](const QString &aText) { fDfueSeite->Zeile(aText); };
    bool seiteGezeigt = false;
    // The page is shown at the first step, so a run that reports no step leaves the list in view.
    ablauf.OnSchritt = [this, &seiteGezeigt](const QString &aText) {
        if (!seiteGezeigt) {
            seiteGezeigt = true;
            fNotebook->setCurrentWidget(fDfueSeite);
            fDfueSeite->Senden();
        }
        fDfueSeite->Schritt(aText);
    };
    // The flag is reset on every way out of this function, the exception and the early returns
    // included.
    const auto buttonleiste = qScopeGuard([this, &gestartet] {
        if (gestartet)
            fAblauf->DfueLaeuftSetzen(false);
    });
    TDfueAusgang ausgang;
    try {
        // The callbacks above run while Ausfuehren runs.
        ausgang = ablauf.Ausfuehren();
    } catch (const std::exception &e) {
        DfueSeiteVerlassen();
        fMeldungen.Warn(ExceptionMessage(e));
        return;
    }
    const TDfueStatus status = ausgang.Ergebnis.Status;
    // A declined question ends quietly, and the guard has nothing to undo.
    if (status == dfueNichtBestaetigt)
        return;
    if (status == dfueKundennummerFalsch) {
        fMeldungen.Warn(ausgang.Ueberschrift);
        return;
    }
    if (status == dfueLaeuftBereits) {
        fMeldungen.Inform(ausgang.Ueberschrift);
        return;
    }
    // The closing paragraphs go only onto a page that was shown.
    if (seiteGezeigt)
        for (const QString &absatz : ausgang.Protokollschluss())
            fDfueSeite->Zeile(absatz);
    // A failure stays in view with what to do about it; the way back is on the page.
    if (ausgang.Fehlgeschlagen()) {
        fDfueSeite->Fehlschlag(ausgang.Ueberschrift, ausgang.Hinweis);
        fNotebook->setCurrentWidget(fDfueSeite);
        // With signals blocked, toggled cannot call DfueProtokollAnsehen, whose Ruhe would wipe
        // the failure bar just set.
        const QSignalBlocker stumm(fDfueProtokoll);
        fDfueProtokoll->setChecked(true);
    } else {
        // Once the orders are out the list is what matters, also after a failure kept the page in view.
        if (status == dfueVersendet) {
            const QSignalBlocker stumm(fDfueProtokoll);
            fDfueProtokoll->setChecked(false);
        }
        DfueSeiteVerlassen();
        fMeldungen.Inform(ausgang.Hinweis.isEmpty()
                              ? ausgang.Ueberschrift
                              : ausgang.Ueberschrift + QStringLiteral("\r\n\r\n") + ausgang.Hinweis);
    }
    // Orders left out or left open, also when nothing else could be sent; one
    // paragraph each, as they wrap to several lines.
    if (!ausgang.Zeilen.isEmpty())
        fMeldungen.Warn(ausgang.Zeilen.join(QStringLiteral("\r\n\r\n")));
    // Only these two outcomes emit UpdateErinnerung.
    if (status == dfueVersendet || status == dfueNichtVersendet)
        emit UpdateErinnerung();
}

void TFormHauptfenster::DfueSeiteVerlassen()
{
    fDfueSeite->Ruhe();
    // The page stays if the user had the protocol open.
    fNotebook->setCurrentWidget(fDfueProtokoll->isChecked() ? static_cast<QWidget *>(fDfueSeite) : fSplitter);
}

void TFormHauptfenster::NurSeiteBedienbar(QWidget *aSeite)
{
    fNurSeite = aSeite;
    // A null page frees the window again. Any other page stays the only enabled one and is brought
    // to the front.
    const bool frei = aSeite == nullptr;
    menuBar()->setEnabled(frei);
    for (QToolBar *leiste : findChildren<QToolBar *>())
        leiste->setEnabled(frei && fGezeichnet.Schalter.Buttonleiste);
    for (int i = 0; i < fNotebook->count(); ++i)
        fNotebook->widget(i)->setEnabled(frei || fNotebook->widget(i) == aSeite);
    fNotebook->setCurrentWidget(frei ? static_cast<QWidget *>(fSplitter) : aSeite);
}

void TFormHauptfenster::keyPressEvent(QKeyEvent *aEvent)
{
    // Key_Enter is the keypad key.
    const bool eingabe = aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter;
    // Return in a list edits the chosen order, as a double click does.
    if (eingabe && aEvent->modifiers() == Qt::NoModifier && !fNurSeite) {
        // A disabled action does not trigger.
        for (const TListe &liste : fListen)
            if (liste.Liste->hasFocus()) {
                fSbAendern->trigger();
                return;
            }
    }
    // A menu that was open closes with Escape; only a further one asks to end.
    const bool menueOffen = QApplication::activePopupWidget() || menuBar()->activeAction();
    if (aEvent->key() == Qt::Key_Escape && !fNurSeite && !menueOffen) {
        // Escape asks before ending, and nothing happens on "no".
        if (fMeldungen.ConfirmYesNo(QStringLiteral("Wollen Sie das Programm beenden?")))
            close();
        return;
    }
    QMainWindow::keyPressEvent(aEvent);
}

void TFormHauptfenster::closeEvent(QCloseEvent *aEvent)
{
    // The sent orders are marked only once the server has answered.
    if (DfueBestellungLaeuft()) {
        aEvent->ignore();
        fMeldungen.Inform(QStringLiteral("Bitte warten Sie, bis die DFÜ-Bestellung beendet ist."));
        return;
    }
    if (fNurSeite) {
        aEvent->ignore();
        fMeldungen.Inform(QStringLiteral("Bitte warten Sie, bis der Vorgang beendet ist, oder brechen Sie ihn ab."));
        return;
    }
    // This width is read back as Splitter_1 at the next start.
    IniL().SetSplitter_1(fPgBestellungen->width());
    IniL().SetLv_header1(Liste(tabZuBestellen)->IniHeaderData());
    QMainWindow::closeEvent(aEvent);
}
