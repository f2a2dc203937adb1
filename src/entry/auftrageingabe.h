#pragma once
// The order entry form without its window: every control of the three pages and the
// price labels, the selection cascade between them, the checks that mark wrong
// entries, the purchase prices, remote edging with the traced shape, and loading
// and saving one customer order. The dialog and lyrorder-cli both act on it.

#include "base/datetime.h"
#include "entry/eingabeformular.h"
#include "entry/katalogabfragen.h"
#include "shape/nxlensform.h"
#include "tracer/activet3.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Felder {
struct TSeite;
}
class TAuftragEingabeAnzeige;
class TEingabeEinstellungen;
struct TLYROrderAuge;
class TLYROrderKundenAuftrag;
class TNoticesAndQuestions;
class TnxActiveT3;
struct TTracerAnschluss;
struct TTracerEinstellungen;
class Tgpl6DataGlas;
class Tgpl6Dataobject;

class TAuftragEingabe : public TEingabeFormular
{
public:
    // The check modes of EingabenPruefen: only the full check reads the catalogue's
    // codes and texts; every mode checks the values and measures.
    static constexpr int PruefungVoll = 0;
    static constexpr int PruefungAuswertung = 3;
    static constexpr int PruefungFernranden = 11;

    // Reads the settings it relies on from aEinstellungen whenever it needs them;
    // both must outlive the form. Without aTracer the tracer settings choose one.
    TAuftragEingabe(const Tgpl6Dataobject &aKatalog, const TEingabeEinstellungen &aEinstellungen,
                    TNoticesAndQuestions &aMeldungen, std::unique_ptr<TActiveT3> aTracer = {});
    ~TAuftragEingabe() override;

    // Locks the order file, loads the order, shows the form; on OK records the change
    // in the order's protocol and saves the form into the order. The lock is released
    // in every case. False, with the order unchanged, when the order is locked
    // elsewhere or the form was not confirmed; a form whose OK button is disabled is
    // never confirmed.
    bool AuftragBearbeiten(TLYROrderKundenAuftrag &aAuftrag, TAuftragEingabeAnzeige &aAnzeige);

    void LoadData(TLYROrderKundenAuftrag &aAuftrag);
    void SaveData(TLYROrderKundenAuftrag &aAuftrag);

    // Whether the type list offers single-vision types.
    bool IsEinstaerken() const { return fIsEinstaerken; }
    void SetIsEinstaerken(bool aValue);
    // The design type, engraving and reading distance fields.
    void SonderFelderAnzeigen(bool aShow);
    // The remote-edging inputs and the trace button.
    void EnDisable(bool aOn);
    void EingabenPruefen(int aModus);
    void ShowGlassPriceEK();
    // The total of the shown prices; an item refused or without a price adds nothing.
    void GesamtpreisZeigen();

    // Takes what the user can change as the form's unchanged state; loading does.
    void StandMerken();
    // Whether anything the user can change differs from that state.
    bool Geaendert() const;
    // Whether the form may close without saving: it is unchanged, or the user agrees
    // to discard the changes.
    bool VerwerfenBestaetigt();

    const TnxLensForm &LensForm() const { return fnxLensForm; }
    // Shape data present.
    bool Tracerdaten() const { return bTracerdaten; }
    // A trace was started and has not ended yet.
    bool TraceLaeuft() const { return fTraceLaeuft; }
    // Screen pixels per centimetre, for drawing the shape at true size.
    double BildschirmResppcX() const { return fBildschirmResppcX; }
    double BildschirmResppcY() const { return fBildschirmResppcY; }
    TnxActiveT3 &Tracer() { return *nxActiveT31; }

    // The shape changed and wants repainting.
    std::function<void()> OnFormNeuZeichnen;
    // A tracer event changed the form, outside any user action.
    std::function<void()> OnTracerEreignis;

private:
    void FormCreate();
    void FelderAnlegen();
    void HandlerAnlegen();

    // The lens chosen by name in CbGlas, and the lens of the code in EdGlasEDV.
    Tgpl6DataGlas *GewaehltesGlas() const;
    // The item of CbGlas its text names (none when it names none), and the lens of that
    // name; looked up again only once the list or the text changed.
    struct TGlasWahl
    {
        QStringList items;
        QString text;
        std::optional<QString> eintrag;
        Tgpl6DataGlas *glas = nullptr;
    };
    const TGlasWahl &GlasWahl() const;
    Tgpl6DataGlas *GlasDesCodes() const;
    // The date lenses must be deliverable on.
    static TDateTime Heute();

    // The cascade.
    void CbTypChange();
    void CbGlasChange();
    void EdGlasEDVChange(bool aMitSender);
    void CbDMRChange(bool aLinksUebernehmen);
    void CbDMLChange();
    void CbFarbeChange();
    void EdFarbeEDVChange();
    void CbVergChange();
    void EdVergEDVChange();
    void CbOptionNameChange(int aNr);
    void EdOptionEdvChange(int aNr);
    // The coating code of the item a drop-down's text names; empty for none.
    QString CodeDesEintrags(const QString &aBox) const;
    void RefraktionChange();
    void AdditionChange(bool aRechts);
    void ChkGlasVorhandenClick();
    void PdHoeheChange(const QString &aFeld, const QString &aFernranden);
    void FernrandenPdHoeheChange(const QString &aFeld, const QString &aErsteSeite);
    void FernrandenBoxChange(const QString &aFeld, const QString &aErsteSeite);
    void ErsteSeiteBoxChange(const QString &aFeld, const QString &aFernranden);
    void CbFassungstypChange();
    void ChkFertigrandungClick();

    // The lists that follow the lens.
    void DurchmesserListen();
    void FarbListe();
    void VergListe();
    void OptionListen();
    void ProgressionListe(const Tgpl6DataGlas &aGlas);

    // The checks, step by step.
    void PruefeHerstellertexte();
    void PruefeKatalog();
    // Why the lens is marked; empty when it is not.
    QString GlasGrund(const Tgpl6DataGlas *aGewaehlt) const;
    // Why a choice of a catalogue entry by name and code is marked before the
    // combination check: aBekannt tells whether the catalogue knows the code,
    // aKatalogname is its name there; aWort names the kind (a feminine noun). Empty
    // when nothing is wrong.
    QString AuswahlGrund(const QString &aBox, const QString &aCodeFeld, bool aBekannt, const QString &aKatalogname,
                         const QString &aWort) const;
    // PD and fitting height, and what remote edging needs.
    void PruefeFernranden();
    // Sphere, cylinder and addition against the lens's power ranges; the axes.
    void PruefeWerte();
    void OkAuswerten();

    // Prices kept in the order and back.
    void PreiseLaden(const TLYROrderKundenAuftrag &aAuftrag);
    void PreiseSpeichern(TLYROrderKundenAuftrag &aAuftrag) const;
    // One eye's refraction and centration from the fields of its side.
    TLYROrderAuge AugeSpeichern(bool aBestellt, const Felder::TSeite &aSeite) const;
    double Beschriftungswert(const QString &aName) const;
    // Two decimals, or "kein Preis" when the catalogue holds none.
    void SetPreis(const QString &aName, std::optional<double> aValue);

    // Every text, check mark and the traced shape, in the form's order.
    QStringList Stand() const;

    // Remote edging.
    void FormAktualisieren();
    void btnStartTracingClick();
    // The workstation's tracer link, and whether the settings name one completely.
    TTracerAnschluss TracerAnschluss() const;
    static bool TracerKonfiguriert(const TTracerEinstellungen &aTracer);
    void nxActiveT31TraceEvent(qint16 aEventNo, const QString &aEventText);

    const Tgpl6Dataobject &fKatalog;
    const TEingabeEinstellungen &fEinstellungen;
    TKatalogAbfragen fAbfragen;
    TNoticesAndQuestions &fMeldungen;
    // Read once: the settings do not change while the form is open.
    bool fAutoKommission = false;
    bool fIsEinstaerken = false;
    // The coatings not deliverable with the current lens, with the preset's blocked ones.
    QStringList fBeschNichtLieferbar;
    TnxLensForm fnxLensForm;
    // Coating, colour and the three options per lens, right then left, as last loaded
    // or shown: the pair labels show only their sum, and each lens keeps its own.
    std::array<std::array<double, 5>, 2> fPostenpreise{};
    bool bTracerdaten = false;
    bool fTraceLaeuft = false;
    // The notes of the running trace, shown when it completes.
    QStringList fTraceHinweise;
    // By field: the character the user was told the maker cannot receive.
    QHash<QString, QString> fGemeldet;
    double fBildschirmResppcX = 0;
    double fBildschirmResppcY = 0;
    std::unique_ptr<TnxActiveT3> nxActiveT31;
    QStringList fGemerkterStand;
    mutable std::optional<TGlasWahl> fGlasWahl;
};
