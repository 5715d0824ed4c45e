// The messages of a chat as a list for its view, oldest first, each with the bubble and name panel of its style.
#pragma once

#include <QAbstractListModel>

#include "core/JsonRecord.h"

namespace novel {
class CharacterManager;
}

struct ChatMessage {
    int LineIndex = 0;
    // With markup.
    QString MessageText;
    QString AuthorId;
    // The printer's bubble style when the message was printed.
    QString BubbleType;
    JSON_MEMBERS(LineIndex, MessageText, AuthorId, BubbleType)
};

class ChatMessages : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { Markup = Qt::UserRole, Bubble, Name, Avatar, NameColor, MessageColor, Typing };

    // With `isChat`, a message without an author is the reader's own, and stands on the right.
    ChatMessages(const novel::CharacterManager& characters, bool isChat) : _characters(characters), _isChat(isChat) {}

    const QList<ChatMessage>& All() const { return _messages; }
    void Replace(QList<ChatMessage> messages);
    // It shows as being typed until `FinishTyping`.
    void Append(const ChatMessage& message);
    void FinishTyping();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_messages.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString BubbleOf(const ChatMessage& message) const;
    // Empty when no name panel is shown.
    QString NameOf(const ChatMessage& message) const;

    const novel::CharacterManager& _characters;
    bool _isChat;
    QList<ChatMessage> _messages;
    bool _typing = false;
};
