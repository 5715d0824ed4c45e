/*
 * Holds one text with markup, its author and the share of it that is seen, which a tween raises to
 * 1. New content goes through SetContent, which stops a running reveal and sets the progress where
 * the next one starts. The reveal then takes its duration from the characters still unseen. Saved
 * state has only the text and the author id.
 */
#include "novel/uis/RevealableTextPrinterPanel.h"

#include "novel/actors/stage/CharacterManager.h"

namespace novel {
namespace {

struct Record {
    QString text;
    QString authorId;
    JSON_MEMBERS(text, authorId)
};

// Without the tags.
double VisibleLength(const QString& markup) {
    if (!markup.contains(u'<')) return double(markup.size());
    int length = 0;
    bool inTag = false;
    for (const QChar character : markup) {
        // The flag is set before the count and cleared after it, so neither bracket is counted. A
        // bracket that is never closed keeps the rest of the text out of the count.
        inTag = inTag || character == '<';
        if (!inTag) ++length;
        if (character == '>') inTag = false;
    }
    return length;
}

}  // namespace

QColor RevealableTextPrinterPanel::NameColor() const {
    const CharacterMetadata& author = _characters.MetadataOf(_authorId);
    return author.UseCharacterColor ? QColor::fromString(author.NameColor) : QColor(Qt::transparent);
}

void RevealableTextPrinterPanel::AddLine(const PrintedLine& line, bool reset) {
    if (reset) return SetContent(line.text, line.authorId, 0);
    const QString text = _text + line.text;
    // The old text counts as fully seen, even if its reveal was still running: 30 visible
    // characters plus 10 new ones start at 30 / 40 = 0.75. The floor of 1 prevents a division by
    // zero when nothing is visible.
    SetContent(text, line.authorId, VisibleLength(_text) / std::max(VisibleLength(text), 1.0));
}

Task<> RevealableTextPrinterPanel::RevealPrintedTextOverTimeAsync(int, double revealDelay) {
    // The delay is per visible character: at progress 0.75, 40 characters and a delay of 0.05 give
    // 0.25 * 40 * 0.05 = 0.5 seconds.
    const double seconds = revealDelay > 0 ? (1 - _revealProgress) * VisibleLength(_text) * revealDelay : 0;
    if (seconds > 0) return RevealOverTimeAsync(seconds);
    // A reader who has the reveal off sees every line at once, with no tween to play.
    _reveal.Stop();
    SetRevealProgress(1);
    return {};
}

Task<> RevealableTextPrinterPanel::RevealOverTimeAsync(double seconds) {
    co_await _reveal.Play(
        {.from = _revealProgress, .to = 1, .seconds = seconds, .ease = Ease::Linear, .apply = [this](double progress) {
             SetRevealProgress(progress);
         }});
}

void RevealableTextPrinterPanel::SetRevealProgress(double progress) {
    if (std::exchange(_revealProgress, progress) != progress) emit OnRevealProgressChanged();
}

void RevealableTextPrinterPanel::SetContent(const QString& text, const QString& authorId, double revealProgress) {
    // A tween left running would go on moving the progress of the new text.
    _reveal.Stop();
    _text = text;
    _authorId = authorId;
    const QString displayName = authorId.isEmpty() ? QString() : _characters.GetDisplayName(authorId);
    SetAuthorNameText(displayName.isEmpty() ? authorId : displayName);
    SetRevealProgress(revealProgress);
    emit changed();
}

void RevealableTextPrinterPanel::SerializeState(StateMap& state) const {
    state.Set(RecordName(), Record{_text, _authorId});
}

Task<> RevealableTextPrinterPanel::DeserializeState(StateMap state) {
    const Record saved = state.Get<Record>(RecordName()).value_or(Record());
    // Progress 1 shows the loaded text at once; without a record the box becomes empty.
    SetContent(saved.text, saved.authorId, 1);
    return {};
}

}  // namespace novel
