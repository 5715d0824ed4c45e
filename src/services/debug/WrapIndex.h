// The debug tools step through lists with buttons: a position that steps past either end comes round to the other.
#pragma once

#include <QtGlobal>

// One at or past the end becomes 0, a negative one the last. For an empty list that is 0 or -1, which the caller
// checks.
inline int WrapIndex(int index, qsizetype count) {
    if (index >= count) return 0;
    if (index < 0) return int(count) - 1;
    return index;
}
