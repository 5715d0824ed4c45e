/*
 * Sets the backlog up as a modal popup over the story, its rows following the backlog given.
 */
#include "screens/playback/backlog/BacklogUI.h"

BacklogUI::BacklogUI(novel::Backlog& backlog, novel::FontSettings& fonts)
    : ManagedUI({.layer = novel::UILayer::Popup,
                 .role = novel::StoryRole::HiddenOnLoad,
                 .modal = true,
                 .inputOnceShown = true}),
      _rows(backlog),
      _fonts(fonts) {}
