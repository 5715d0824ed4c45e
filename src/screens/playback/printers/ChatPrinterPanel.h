// A printer that stacks its lines as messenger bubbles, and makes room for the replies of its choice handler.
// Its metadata may give `isChat`, `revealDelayModifier` and `choiceHandlerId`.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/actors/printers/TextPrinterPanel.h"
#include "screens/playback/printers/ChatMessages.h"

namespace novel {
class ChoiceHandlerManager;
class ChoicePanel;
class ContinueInput;
class TextPrinterManager;
}  // namespace novel

class ChatPrinterPanel : public novel::TextPrinterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* messages READ Messages CONSTANT)
    Q_PROPERTY(bool offersReplies MEMBER _offersReplies NOTIFY repliesChanged)
public:
    ChatPrinterPanel(const QString& id, const novel::TextPrinterMetadata& metadata, novel::CharacterManager& characters,
                     novel::ChoiceHandlerManager& handlers, const novel::TextPrinterManager& printers,
                     novel::ContinueInput& input, novel::FontSettings& fonts);
    void Start() override;

    ChatMessages* Messages() { return &_messages; }
    // The list takes the pointer for scrolling, so it hands taps on.
    Q_INVOKABLE void Continue();

    void AddLine(const novel::PrintedLine& line, bool reset) override;
    Task<> RevealPrintedTextOverTimeAsync(int lineIndex, double revealDelay) override;
    void CompleteReveal() override { _typing.Complete(); }

    void SerializeState(novel::StateMap& state) const override;
    Task<> DeserializeState(novel::StateMap state) override;

signals:
    void repliesChanged();

protected:
    // Only for replies offered while this chat is the current printer, since chats share their handler.
    virtual void HandleChoiceVisibilityChanged(novel::ChoicePanel&, bool) {}
    QString RecordName(const QString& type) const { return type + ".GameState/" + _printerId; }

    novel::CharacterManager& _characters;

private:
    void WatchReplies(novel::Actor* handler);
    void FollowReplies(novel::ChoicePanel& replies);

    novel::ChoiceHandlerManager& _handlers;
    const novel::TextPrinterManager& _printers;
    novel::ContinueInput& _input;
    QString _printerId;
    QString _choiceHandlerId;
    double _revealDelayModifier;
    ChatMessages _messages;
    Tween _typing;
    bool _offersReplies = false;
};
