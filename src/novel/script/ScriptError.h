#pragma once

#include <QString>

#include "core/Error.h"

namespace novel {

// A mistake in a script. It holds only the cause: whoever parses or plays the line adds where it is.
class ScriptError : public Error {
public:
    using Error::Error;
};

// A piece of a script as messages show it: in single quotes, and cut short when it is long.
inline QString Quoted(QStringView text) {
    constexpr qsizetype kMaxLength = 60;
    return u'\'' + text.left(kMaxLength).toString() + (text.size() > kMaxLength ? "...'" : "'");
}

}  // namespace novel
