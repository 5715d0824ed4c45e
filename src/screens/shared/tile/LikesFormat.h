// Counts in few characters.
#pragma once

#include <QString>

namespace LikesFormat {

// "999", "1.1k", "2.5m" in English; in other languages with their own decimal sign and short signs: "1,1 k".
QString MakeShorterLong(qint64 value);

// A test for the log: the short form of each count around the edges where it changes, a line each.
void Debug();

}  // namespace LikesFormat
