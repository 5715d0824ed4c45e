// The backlog screen, which the in-story header opens: the lines and choices of the running episode, to read back
// through, the newest at the bottom. It stands over the story, which takes no tap meanwhile.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/FontSettings.h"
#include "novel/uis/ManagedUI.h"
#include "screens/playback/backlog/BacklogRows.h"

class BacklogUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* entries READ Entries CONSTANT)
    // The reader's choice of font, for the view's FontChanger: the lines read back as they were read.
    Q_PROPERTY(novel::FontSettings* fontSettings READ Fonts CONSTANT)
public:
    BacklogUI(novel::Backlog& backlog, novel::FontSettings& fonts);

    QAbstractItemModel* Entries() { return &_rows; }

private:
    novel::FontSettings* Fonts() const { return &_fonts; }

    BacklogRows _rows;
    novel::FontSettings& _fonts;
};
