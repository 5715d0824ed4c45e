/*
 * Holds the typed text and the open flag, and signals the view when either changes.
 */
#include "screens/comments/section/EnterCommentView.h"

QString EnterCommentView::Counter() const {
    return QString("%1/%2").arg(_text.size()).arg(kMaxLength);
}

void EnterCommentView::UpdateView(const QString& value) {
    // When the field reports back text that `SetText` has just written, this ends the round trip
    // without a second `changed`.
    if (_text == value) return;
    _text = value;
    emit changed();
}

void EnterCommentView::SetText(const QString& text) {
    UpdateView(text);
    emit textSet();
}

void EnterCommentView::Open() {
    _open = true;
    emit changed();
    emit focusRequested();
}

void EnterCommentView::Close() {
    if (!std::exchange(_open, false)) return;
    emit changed();
}
