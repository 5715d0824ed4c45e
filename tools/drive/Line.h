// A line of a journey, split into words.
#pragma once

#include <QList>
#include <QString>

#include "core/Error.h"

namespace drive {

// One word of a line, or one "quoted text" (in which \" is a quote and \n a line break).
struct Word {
    QString text;
    bool quoted = false;

    double Number() const;
    QString AsWritten() const { return quoted ? '"' + text + '"' : text; }
};

using Words = QList<Word>;

// A "#" outside quotes starts a comment.
Words SplitLine(const QString& line);

}  // namespace drive
