/*
 * Takes the bio from PlayerState into the dialog and back. Opening fills both the draft and
 * _input, each edit replaces _input through UpdateBioValidation, and SaveBio reads _input alone.
 */
#include "screens/profile/editor/ProfileBioEditor.h"

#include "core/Text.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"

using StringExtensions::WholeUnits;

ProfileBioEditor::ProfileBioEditor(std::function<void()> onSaved, QObject* parent)
    : QObject(parent), _onSaved(std::move(onSaved)) {}

QString ProfileBioEditor::Preview(const QString& bio) {
    const QString trimmed = bio.trimmed();
    if (trimmed.length() <= BioPreviewLength) return trimmed;
    // Blanks at the cut are dropped before the dots: 40 units with a space as the 35th give 34
    // units and "...".
    QString cut = trimmed.left(WholeUnits(trimmed, BioPreviewLength));
    while (!cut.isEmpty() && cut.back().isSpace()) cut.chop(1);
    return cut + "...";
}

int ProfileBioEditor::FittingLength(const QString& text) {
    return int(WholeUnits(text, MaxBioLength));
}

void ProfileBioEditor::RefreshPreview() {
    _previewText = Preview(PlayerState::PlayerBio());
    emit changed();
}

void ProfileBioEditor::Close() {
    _open = false;
    emit changed();
}

void ProfileBioEditor::OpenBioPopup() {
    _draft = PlayerState::PlayerBio();
    emit draftChanged();
    // Sets _input as well, so saving without typing keeps the stored text.
    UpdateBioValidation(_draft);
    _open = true;
    emit changed();
    emit focusRequested();
}

void ProfileBioEditor::UpdateBioValidation(const QString& text) {
    _input = text;
    // Blanks at the ends count for the counter but not here: "hello" with three spaces on each
    // side shows 11 yet is invalid.
    _valid = text.trimmed().length() >= MinBioLength;
    _counterText = Format("{0} / {1}", text.length(), MaxBioLength);
    emit changed();
}

void ProfileBioEditor::SaveBio() {
    const QString bio = _input.trimmed();
    if (bio.length() < MinBioLength) return;
    PlayerState::SetPlayerBio(bio);
    // Reads the bio back from PlayerState, so it must follow the store.
    RefreshPreview();
    Close();
    if (_onSaved) _onSaved();
}
