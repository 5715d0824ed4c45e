/*
 * Feeds a chat's messages to a view. A message stores its text, author id and style; the bubble,
 * name, avatar and colours are worked out from these whenever the view asks. Being typed is one
 * flag for the whole list and belongs to its last row, so it has to be cleared before another row
 * takes that place.
 */
#include "screens/playback/printers/ChatMessages.h"

#include "novel/actors/stage/CharacterManager.h"

namespace {

const QString kOwnLook = "default";
const QStringList kLeftStyles = {"author", "thinkingLeft", "bubbleLeft"};
const QStringList kRightStyles = {"thinkingRight", "bubbleRight"};

}  // namespace

// The flag drops within the reset, so a list put in as a whole shows no message as being typed.
void ChatMessages::Replace(QList<ChatMessage> messages) {
    beginResetModel();
    _messages = std::move(messages);
    _typing = false;
    endResetModel();
}

void ChatMessages::Append(const ChatMessage& message) {
    // Must come before the insertion, while the row that was being typed is still the last and can
    // be told to redraw.
    FinishTyping();
    // Both ends of the range are the count before the append: with three messages the new one is
    // row 3.
    beginInsertRows({}, rowCount(), rowCount());
    _messages.append(message);
    _typing = true;
    endInsertRows();
}

void ChatMessages::FinishTyping() {
    // A second call does nothing. The flag is set only after an append, so past this line there is
    // a last row.
    if (!std::exchange(_typing, false)) return;
    const QModelIndex last = index(rowCount() - 1);
    emit dataChanged(last, last, {Typing});
}

// In a chat, "default" without an author gives "bubbleRight" and with one "bubbleLeft". A listed
// style such as "thinkingRight" stays as it is, and an unknown one becomes "bubbleLeft".
QString ChatMessages::BubbleOf(const ChatMessage& message) const {
    const QString& style = message.BubbleType;
    if (style == kOwnLook && _isChat && message.AuthorId.isEmpty()) return "bubbleRight";
    return kLeftStyles.contains(style) || kRightStyles.contains(style) ? style : "bubbleLeft";
}

QString ChatMessages::NameOf(const ChatMessage& message) const {
    const QString& style = message.BubbleType;
    if (message.AuthorId.isEmpty()) return {};
    // An unknown style still gets a bubble on the left, but no name panel.
    if (style != kOwnLook && !kLeftStyles.contains(style) && !kRightStyles.contains(style)) return {};
    // On either side the reader sees the name in their own language, never the story's id for the character.
    const QString displayName = _characters.GetDisplayName(message.AuthorId);
    return displayName.isEmpty() ? message.AuthorId : displayName;
}

QVariant ChatMessages::data(const QModelIndex& index, int role) const {
    // A row outside the list yields an empty message instead of failing.
    const ChatMessage message = _messages.value(index.row());
    const novel::CharacterMetadata& author = _characters.MetadataOf(message.AuthorId);
    const auto ownColor = [&](const QString& name) {
        return author.UseCharacterColor ? QColor::fromString(name) : QColor(Qt::transparent);
    };
    switch (role) {
        case Markup: return message.MessageText;
        case Bubble: return BubbleOf(message);
        case Name: return NameOf(message);
        case Avatar: return message.AuthorId.isEmpty() ? QString() : _characters.GetAvatar(message.AuthorId);
        case NameColor: return ownColor(author.NameColor);
        case MessageColor: return ownColor(author.MessageColor);
        case Typing: return _typing && index.row() == rowCount() - 1;
        default: return {};
    }
}

QHash<int, QByteArray> ChatMessages::roleNames() const {
    return {{Markup, "markup"}, {Bubble, "bubble"},       {Name, "name"},
            {Avatar, "avatar"}, {NameColor, "nameColor"}, {MessageColor, "messageColor"},
            {Typing, "typing"}};
}
