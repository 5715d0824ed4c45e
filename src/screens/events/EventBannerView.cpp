/*
 * Binds one event to the banner's properties and acts on its button. Initialize stores the event,
 * fills the texts at once and starts the cover, which arrives later with a `changed` of its own.
 * ApplyTexts runs again whenever the terms change, and does nothing before an event is bound.
 */
#include "screens/events/EventBannerView.h"

#include "device/Browser.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/events/EventAnalytics.h"
#include "screens/events/EventsPopup.h"

EventBannerView::EventBannerView(EventsService& events, device::Terms& terms, device::Browser& browser,
                                 const novel::Navigator& navigator, QObject* parent)
    : QObject(parent), _events(events), _terms(terms), _browser(browser), _navigator(navigator) {
    connect(&_terms, &device::Terms::OnChanged, this, &EventBannerView::ApplyTexts);
}

void EventBannerView::Initialize(EventDefinition banner) {
    // Copied out before the move below, which may leave `banner` without its strings.
    const QString cover = banner.bannerCoverAlias;
    _banner = std::move(banner);
    ApplyTexts();
    if (!cover.isEmpty()) LoadCover(cover);
}

Task<> EventBannerView::LoadCover(QString name) {
    const novel::Picture picture = co_await _events.GetBannerCoverAsync(name);
    // A cover that could not be had leaves the image as it was.
    if (!picture) co_return;
    _bannerImage = picture.url;
    emit changed();
}

void EventBannerView::ApplyTexts() {
    if (!_banner) return;
    // An empty key leaves the text as it is, while an empty description key hides the bonus line.
    if (!_banner->titleLocKey.isEmpty()) _titleText = _terms.Translate(_banner->titleLocKey);
    if (!_banner->buttonLocKey.isEmpty()) _buttonText = _terms.Translate(_banner->buttonLocKey);
    _bonusShown = !_banner->descriptionLocKey.isEmpty();
    if (_bonusShown) {
        // Translated afresh each time, so the placeholders are there again to be replaced in the
        // new text.
        _bonusText = _terms.Translate(_banner->descriptionLocKey);
        // An empty parameter leaves its placeholder in the text, as the operators wrote it.
        if (!_banner->descriptionParam1.isEmpty()) _bonusText.replace("{[VALUE1]}", _banner->descriptionParam1);
        if (!_banner->descriptionParam2.isEmpty()) _bonusText.replace("{[VALUE2]}", _banner->descriptionParam2);
    }
    emit changed();
}

void EventBannerView::OnButtonPressed() {
    if (!_banner) return;
    SendEventAnalytics(CommonEventsData::EventPopupPressedEvent, *_banner);
    // The action decides first: a banner that is to show a popup does not fall back to its link,
    // even when no popup is found.
    if (_banner->buttonAction == EventButtonAction::ShowPopup) {
        if (auto* popup = _navigator.Find<EventsPopup>()) popup->ShowEvent(_banner->popupPrefabAlias);
    } else if (!_banner->linkToGo.isEmpty()) {
        _browser.Open(_banner->linkToGo);
    }
}
