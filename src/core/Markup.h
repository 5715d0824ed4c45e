// The game's texts may carry <color=#RRGGBB> (also with a blank for "="), <b>, <i>, <u>, <br> and <sprite name="x">.
#pragma once

#include <QString>

// Makes text from a player or a server safe to put into such a text: it is shown exactly as it was written.
QString EscapeMarkup(const QString& text);

// The game writes a colour's opacity last ("#RRGGBBAA"), Qt first ("#AARRGGBB"). Other colours are left as they are.
QString OpacityFirst(const QString& color);
