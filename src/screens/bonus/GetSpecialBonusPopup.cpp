/*
 * Walks the player through a queue of currency panels. Show fills the queue from the bonus and
 * fades the first panel in; each claim fades the panel out and moves the index on, and after the
 * last one Close hides the popup and tells the service. Taps count only between fades, which
 * `_interactable` records.
 */
#include "screens/bonus/GetSpecialBonusPopup.h"

#include "core/Text.h"
#include "device/Terms.h"
#include "services/bonus/SpecialBonusService.h"

GetSpecialBonusPopup::GetSpecialBonusPopup(SpecialBonusService& bonus, device::Terms& terms)
    : _bonus(bonus), _terms(terms) {}

bool GetSpecialBonusPopup::CanBeShown() {
    return _bonus.IsSpecialBonusReady();
}

void GetSpecialBonusPopup::Show() {
    ManagedUI::Show();
    const SpecialBonusData bonus = _bonus.SpecialBonus();
    const QString claim = _terms.Translate("Auto/claim");
    _diamondsBonusText = Format("{0} {1}", claim, bonus.Diamonds);
    _keysBonusText = Format("{0} {1}", claim, bonus.Keys);
    // The queue is rebuilt at each showing, and a currency with nothing to give gets no panel: 50
    // diamonds and 0 keys make a queue of one.
    _popups.clear();
    if (bonus.Diamonds > 0) _popups.push_back(CurrencyType::Diamonds);
    if (bonus.Keys > 0) _popups.push_back(CurrencyType::Keys);
    _currentIndex = 0;
    emit changed();
    // With an empty queue there is no claim button to end the popup, so it closes at once, which
    // also reports the bonus as received.
    if (_popups.empty()) return Close();
    ShowPanelAsync();
}

QString GetSpecialBonusPopup::Current() const {
    // After the last claim the index equals the queue's size, and `changed` is emitted in that
    // state, so QML does read this past the end.
    if (_currentIndex >= _popups.size()) return {};
    return _popups[_currentIndex] == CurrencyType::Diamonds ? "diamonds" : "keys";
}

QString GetSpecialBonusPopup::BodyTerm() const {
    if (Current() == "diamonds") return "SpecialBonus/diamonds";
    // Keys stand at index 1 when diamonds came first and at index 0 when they are alone.
    return _currentIndex > 0 ? "SpecialBonus/keys" : "SpecialBonus/keys_only";
}

Task<> GetSpecialBonusPopup::ShowPanelAsync() {
    SetFade(0, false);
    const bool ended = co_await _fade.Play(
        {.from = 0, .to = 1, .seconds = FadeSeconds, .apply = [this](double alpha) { SetFade(alpha, false); }});
    // A fade that was cut short must not unlock the panel, as something else has taken over by
    // then.
    if (ended) SetFade(1, true);
}

void GetSpecialBonusPopup::OnClaimPressed() {
    if (!_interactable || !Visible()) return;
    ClaimAsync();
}

Task<> GetSpecialBonusPopup::ClaimAsync() {
    // Locked before the fade starts, or a second tap during it would start another claim.
    SetFade(_panelAlpha, false);
    const bool ended =
        co_await _fade.Play({.from = _panelAlpha, .to = 0, .seconds = FadeSeconds, .apply = [this](double alpha) {
                                 SetFade(alpha, false);
                             }});
    if (!ended) co_return;
    ++_currentIndex;
    emit changed();
    if (_currentIndex < _popups.size()) co_return co_await ShowPanelAsync();
    Close();
}

void GetSpecialBonusPopup::Close() {
    Hide();
    _bonus.SpecialBonusReceived();
}

void GetSpecialBonusPopup::SetFade(double alpha, bool interactable) {
    _panelAlpha = alpha;
    _interactable = interactable;
    emit faded();
}
