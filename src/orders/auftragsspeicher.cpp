#include "orders/auftragsspeicher.h"

#include "app/directories.h"
#include "base/prefetch.h"
#include "base/stringhelpers.h"
#include "base/valuetext.h"
#include "orders/autodeletevorgaben.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

// ".nio" at the end in any letter case, compared in place: the folder holds thousands of names.
bool HatAuftragsEndung(QStringView aName)
{
    if (aName.size() < 4)
        return false;
    const auto buchstabe = [&aName](qsizetype aAt, char16_t aKlein) { return (aName[aAt].unicode() | 0x20) == aKlein; };
    const qsizetype punkt = aName.size() - 4;
    return aName[punkt] == u'.' && buchstabe(punkt + 1, u'n') && buchstabe(punkt + 2, u'i')
           && buchstabe(punkt + 3, u'o');
}

// Frees the orders one after the other, the memory of the next ones fetched meanwhile:
// freeing thousands of orders otherwise waits for memory at each of them.
void AuftraegeFreigeben(TLYROrderAuftragsspeicher::TAuftraege &aAuftraege)
{
    constexpr size_t kVoraus = 2;
    for (size_t i = 0; i < aAuftraege.size(); ++i) {
        if (i + kVoraus < aAuftraege.size())
            PrefetchBytes(aAuftraege[i + kVoraus].get(), sizeof(TLYROrderKundenAuftrag));
        aAuftraege[i].reset();
    }
    aAuftraege.clear();
}

} // namespace

TLYROrderAuftragsspeicher::TReloadHold::TReloadHold(TLYROrderAuftragsspeicher &aSpeicher) : fSpeicher(aSpeicher)
{
    ++fSpeicher.fHolds;
}

TLYROrderAuftragsspeicher::TReloadHold::~TReloadHold()
{
    if (--fSpeicher.fHolds == 0 && fSpeicher.fReloadPending)
        fSpeicher.LoadAlleAuftraege();
}

TLYROrderAuftragsspeicher::TLYROrderAuftragsspeicher(const Tgpl6Dataobject *aKatalog) : fKatalog(aKatalog) {}

TLYROrderAuftragsspeicher::~TLYROrderAuftragsspeicher()
{
    AuftraegeFreigeben(fAuftraege);
}

TLYROrderKundenAuftrag *TLYROrderAuftragsspeicher::Auftrag(qint32 aAuftragsNr) const
{
    return fNachNummer.value(aAuftragsNr);
}

TLYROrderKundenAuftrag *TLYROrderAuftragsspeicher::Auftrag(const TLYROrderAuftragsRef &aRef) const
{
    if (aRef.DateiName.isEmpty())
        return Auftrag(aRef.AuftragsNr);
    return fBeschaedigte.value(aRef.DateiName);
}

TLYROrderAuftragsspeicher::TAuftraege TLYROrderAuftragsspeicher::AuftraegeLesen(const Tgpl6Dataobject *aKatalog)
{
    TAuftraege auftraege;
    const QString dir = OrderDir();
    if (QFileInfo(dir).isDir()) {
        // Directories too: whatever carries an order file's name is shown, as damaged
        // when it is not one.
        // The file system's order changes from one listing to the next; the lists must not.
        struct TEntry
        {
            qint64 number;
            TRegularFileFolder::TEntry entry;
        };
        QList<TEntry> entries;
        const TRegularFileFolder folder(dir);
        // Every kind of entry, without asking the file system about each.
        for (TRegularFileFolder::TEntry &entry : folder.Entries())
            if (const QString &name = entry.Name; HatAuftragsEndung(name))
                entries.append({ParseInteger(QStringView(name).first(name.size() - 4)), std::move(entry)});
        std::sort(entries.begin(), entries.end(), [](const TEntry &a, const TEntry &b) {
            return a.number != b.number ? a.number < b.number : a.entry.Name < b.entry.Name;
        });
        auftraege.reserve(entries.size());
        // A few files read one after the other, then read as orders: the system's work and the
        // program's each find what they need still at hand. Their buffers serve again; a batch
        // ends early at a megabyte, and a buffer that a huge foreign file made large is given back.
        constexpr qsizetype kStapel = 32;
        constexpr qsizetype kBehalten = qsizetype(1) << 20;
        thread_local std::array<QByteArray, kStapel> bytes;
        std::array<TRegularFileRead, kStapel> reads;
        for (qsizetype from = 0, count = 0; from < entries.size(); from += count) {
            qsizetype gelesen = 0;
            for (count = 0; count < kStapel && from + count < entries.size() && gelesen <= kBehalten; ++count) {
                reads[size_t(count)] = folder.Read(entries[from + count].entry, bytes[size_t(count)]);
                gelesen += bytes[size_t(count)].size();
            }
            for (qsizetype i = 0; i < count; ++i) {
                auto auftrag = std::make_unique<TLYROrderKundenAuftrag>(aKatalog);
                // Another workstation may have deleted it since the listing.
                if (auftrag->LYRXmlLoadGelesen(std::move(entries[from + i].entry.Name), reads[size_t(i)],
                                               bytes[size_t(i)]))
                    auftraege.push_back(std::move(auftrag));
                if (bytes[size_t(i)].capacity() > kBehalten)
                    bytes[size_t(i)] = QByteArray();
            }
        }
    }
    return auftraege;
}

bool TLYROrderAuftragsspeicher::LoadAlleAuftraege()
{
    if (fHolds > 0) {
        // Orders read beforehand would be old by the time the holds end.
        fGelesen.reset();
        fReloadPending = true;
        return false;
    }
    fReloadPending = false;
    if (fOnBeforeReload)
        fOnBeforeReload();

    TAuftraege auftraege = fGelesen ? std::move(*fGelesen) : AuftraegeLesen(fKatalog);
    fGelesen.reset();

    // Hits name orders of the old load by their place.
    fFruehereTreffer.clear();
    AuftraegeFreigeben(fAuftraege);
    fAuftraege = std::move(auftraege);
    ListenAbleiten();

    if (fOnAfterReload)
        fOnAfterReload();
    return true;
}

void TLYROrderAuftragsspeicher::ListenAbleiten()
{
    // One pass over the orders for the look-ups and every list: the store holds thousands.
    struct TZiel
    {
        TLYROrderKundenauftragListe &Liste;
        TLYROrderKundenAuftragBestellstatusSet Status;
    };
    const TZiel ziele[] = {{AuftragListeZuBestellen, {LYROrderKaBsWirdBestellt, LYROrderKaBsNichtBestellen}},
                           {AuftragListeBestellt,
                            {LYROrderKaBsIstBestelltDFUE, LYROrderKaBsIstBestelltFax, LYROrderKaBsIstBestelltTel}},
                           {AuftragListeVorhanden, {LYROrderKaBsVorhanden}}};
    AuftragListeAlleAuftraege.Clear();
    for (const TZiel &ziel : ziele)
        ziel.Liste.Clear();
    fNachNummer.clear();
    fBeschaedigte.clear();
    fNachNummer.reserve(qsizetype(fAuftraege.size()));
    // Orders a few places ahead are fetched meanwhile: each is one wait for memory otherwise.
    constexpr size_t kVoraus = 8;
    for (size_t i = 0; i < fAuftraege.size(); ++i) {
        if (i + kVoraus < fAuftraege.size())
            fAuftraege[i + kVoraus]->ListenfelderVorausladen();
        const std::unique_ptr<TLYROrderKundenAuftrag> &auftrag = fAuftraege[i];
        // A whole order's file name is its number, so no two share one.
        if (auftrag->Beschaedigt())
            fBeschaedigte.insert(auftrag->DateiName(), auftrag.get());
        else
            fNachNummer.insert(auftrag->AuftragsNr(), auftrag.get());
        const TLYROrderAuftragsRef ref = auftrag->AuftragsRef();
        AuftragListeAlleAuftraege.Add(ref);
        for (const TZiel &ziel : ziele)
            if (ziel.Status.Contains(auftrag->BestellStatus()))
                ziel.Liste.Add(ref);
    }
    SucheAbleiten();
}

void TLYROrderAuftragsspeicher::Suchen(const QString &aText)
{
    fSuchtext = IsEmptyText(aText) ? QString() : aText;
    SucheAbleiten();
}

void TLYROrderAuftragsspeicher::SuchtexteBilden()
{
    const quint64 stand = TLYROrderKundenAuftrag::Aenderungsstand();
    if (fSuchtexteStand == stand && fSuchtexte.size() == fAuftraege.size())
        return;
    fSuchtexte.clear();
    fSuchRefs.clear();
    fSuchtexte.reserve(fAuftraege.size());
    fSuchRefs.reserve(fAuftraege.size());
    for (const auto &auftrag : fAuftraege) {
        fSuchtexte.push_back(auftrag->SuchText());
        fSuchRefs.push_back(auftrag->AuftragsRef());
    }
    fSuchtexteStand = stand;
}

void TLYROrderAuftragsspeicher::SucheAbleiten()
{
    AuftragListeSuchen.Clear();
    if (fSuchtext.isEmpty())
        return;
    const QString gesucht = SearchForm(fSuchtext);
    // Searches since no order was read or saved keep their hits (the search texts are the
    // same): a text searched before has them already, as after a backspace, and a text
    // that holds an earlier one is found only among that one's hits, as when typing on.
    const quint64 stand = TLYROrderKundenAuftrag::Aenderungsstand();
    if (fTrefferStand != stand)
        fFruehereTreffer.clear();
    fTrefferStand = stand;
    SuchtexteBilden();
    const TTreffer *enger = nullptr;
    for (const TTreffer &frueher : fFruehereTreffer)
        if (gesucht.contains(frueher.Gesucht) && (!enger || frueher.Gesucht.size() > enger->Gesucht.size()))
            enger = &frueher;
    std::vector<int> treffer;
    if (enger && enger->Gesucht == gesucht) {
        treffer = enger->Indizes;
    } else {
        // The search texts side by side, in the order of all entries: no look-up by number
        // and no visit to each order, which count with every keystroke.
        const auto pruefen = [&](int aIndex) {
            if (fSuchtexte[size_t(aIndex)].contains(gesucht))
                treffer.push_back(aIndex);
        };
        if (enger)
            std::for_each(enger->Indizes.begin(), enger->Indizes.end(), pruefen);
        else
            for (int i = 0; i < int(fAuftraege.size()); ++i)
                pruefen(i);
        if (fFruehereTreffer.size() == kFruehereSuchen)
            fFruehereTreffer.pop_front();
        fFruehereTreffer.push_back({gesucht, treffer});
    }
    for (const int index : treffer)
        AuftragListeSuchen.Add(fSuchRefs[size_t(index)]);
}

QString TLYROrderAuftragsspeicher::OffenCaption() const
{
    return QStringLiteral("Offen (%1)").arg(AuftragListeZuBestellen.Count());
}

QString TLYROrderAuftragsspeicher::BestelltCaption() const
{
    return QStringLiteral("Bestellt (%1)").arg(AuftragListeBestellt.Count());
}

QString TLYROrderAuftragsspeicher::VorhandenCaption() const
{
    return QStringLiteral("Vorhanden (%1)").arg(AuftragListeVorhanden.Count());
}

QString TLYROrderAuftragsspeicher::SuchenCaption() const
{
    return QStringLiteral("Suche (%1)").arg(AuftragListeSuchen.Count());
}

QList<qint32> TLYROrderAuftragsspeicher::AlteAuftraegeLoeschen(const TAutodeleteVorgaben &aVorgaben,
                                                               const TSplashText &aSplashText, TDateTime aNow)
{
    const auto splash = [&aSplashText](const QString &text) {
        if (aSplashText)
            aSplashText(text);
    };
    // What an interrupted clean-up or backup left behind goes at every start.
    TLYROrderKundenAuftrag::LYRXmlArchivResteEntfernen();
    const qint64 wochentag = aVorgaben.Wochentag();
    const qint64 abAlter = aVorgaben.AbAlter();
    // 1 = Sunday ... 7 = Saturday.
    const int heute = DateTimeFromDays(aNow).date().dayOfWeek() % 7 + 1;
    if (wochentag != 0 && wochentag != heute)
        return {};
    splash(QStringLiteral("Lösche Aufträge, die älter sind als %1 Tage. Bitte warten...").arg(abAlter));

    QList<qint32> geloescht;
    for (const TLYROrderKundenauftragListe *liste : {&AuftragListeBestellt, &AuftragListeVorhanden}) {
        for (int i = 0; i < liste->Count(); ++i) {
            TLYROrderKundenAuftrag *auftrag = liste->Auftrag(i);
            if (!(aNow - auftrag->BestelltAm() > abAlter && aNow - auftrag->ErstelltAm() > abAlter))
                continue;
            // An order that vanished, is being edited elsewhere or cannot be archived
            // stays for the next start.
            try {
                if (auftrag->LYRXmlDoDeleteFile())
                    geloescht.append(auftrag->AuftragsNr());
            } catch (const std::exception &) {
            }
        }
    }
    if (!geloescht.isEmpty()) {
        splash(QStringLiteral("Aufträge erneut einlesen"));
        LoadAlleAuftraege();
    }
    return geloescht;
}
