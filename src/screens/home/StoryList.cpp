/*
 * Both methods reset the whole model, so that attached views rebuild their tiles.
 */
#include "screens/home/StoryList.h"

void StoryList::Set(const QList<const Story*>& stories) {
    beginResetModel();
    _ids.clear();
    for (const Story* story : stories) _ids << story->id;
    endResetModel();
    emit changed();
}

void StoryList::Refresh() {
    beginResetModel();
    endResetModel();
}
