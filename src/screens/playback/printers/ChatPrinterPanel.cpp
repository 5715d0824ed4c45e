/*
 * Prints lines into a message list and follows one choice handler to know when replies are on
 * offer. A line is first added as being typed, then the reveal waits for a time that fits its
 * length and ends the typing. Replies count only for the current chat, and a change in that is
 * passed to the hook for subclasses and then to the view. Saving keeps the messages alone.
 */
#include "screens/playback/printers/ChatPrinterPanel.h"

#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/printers/TextPrinterManager.h"

namespace {

struct GameState {
    QList<ChatMessage> messages;
    JSON_MEMBERS(messages)
};

}  // namespace

// Missing metadata falls back to the "ChatReply" handler and a modifier of 3. `isChat` holds only
// for the exact text "true".
ChatPrinterPanel::ChatPrinterPanel(const QString& id, const novel::TextPrinterMetadata& metadata,
                                   novel::CharacterManager& characters, novel::ChoiceHandlerManager& handlers,
                                   const novel::TextPrinterManager& printers, novel::ContinueInput& input,
                                   novel::FontSettings& fonts)
    : TextPrinterPanel(fonts),
      _characters(characters),
      _handlers(handlers),
      _printers(printers),
      _input(input),
      _printerId(id),
      _choiceHandlerId(metadata.Data.value("choiceHandlerId", "ChatReply")),
      _revealDelayModifier(metadata.Data.value("revealDelayModifier", "3").toDouble()),
      _messages(characters, metadata.Data.value("isChat") == "true") {}

// Handlers may exist already or be added later, so both cases lead to the same check by id.
void ChatPrinterPanel::Start() {
    for (novel::Actor* handler : _handlers.Actors()) WatchReplies(handler);
    connect(&_handlers, &novel::ActorManager::OnActorAdded, this, &ChatPrinterPanel::WatchReplies);
}

void ChatPrinterPanel::WatchReplies(novel::Actor* handler) {
    if (handler->Id() != _choiceHandlerId) return;
    novel::ChoicePanel& replies = static_cast<novel::ChoiceHandler*>(handler)->HandlerPanel();
    connect(&replies, &ManagedUI::OnVisibilityChanged, this, [this, &replies] { FollowReplies(replies); });
}

void ChatPrinterPanel::FollowReplies(novel::ChoicePanel& replies) {
    // A hidden chat also counts as current when it is the default printer, so replies may appear
    // before the chat itself does.
    const bool isCurrent = Visible() || _printers.DefaultPrinterId() == _printerId;
    const bool offered = replies.Visible() && isCurrent;
    // Only a change goes on. A chat that was not offering replies therefore hears nothing when
    // those of another chat close.
    if (std::exchange(_offersReplies, offered) == offered) return;
    HandleChoiceVisibilityChanged(replies, offered);
    emit repliesChanged();
}

void ChatPrinterPanel::Continue() {
    _input.Trigger();
}

void ChatPrinterPanel::AddLine(const novel::PrintedLine& line, bool reset) {
    if (reset) _messages.Replace({});
    // The style is copied into the message, so a later change of it leaves earlier bubbles as they
    // were.
    _messages.Append({line.lineIndex, line.text, line.authorId, ChoiceBubbleType});
}

// Only letters and digits take time: "Hi, Tom!" has 5, which at a delay of 0.02 and a modifier of
// 3 makes 0.3 seconds of typing.
Task<> ChatPrinterPanel::RevealPrintedTextOverTimeAsync(int, double revealDelay) {
    if (_messages.All().isEmpty()) co_return;
    const auto keystrokes = std::ranges::count_if(_messages.All().last().MessageText,
                                                  [](QChar character) { return character.isLetterOrNumber(); });
    if (co_await _typing.Play({.seconds = double(keystrokes) * revealDelay * _revealDelayModifier})) {
        _messages.FinishTyping();
    }
}

void ChatPrinterPanel::SerializeState(novel::StateMap& state) const {
    state.Set(RecordName("ChatPrinterPanel"), GameState{_messages.All()});
}

Task<> ChatPrinterPanel::DeserializeState(novel::StateMap state) {
    // Stops the typing of the old line before the list is replaced, since the reveal that waits on
    // it works on whichever message is last.
    _typing.Stop();
    // A state without this record empties the chat.
    _messages.Replace(state.Get<GameState>(RecordName("ChatPrinterPanel")).value_or(GameState()).messages);
    return {};
}
