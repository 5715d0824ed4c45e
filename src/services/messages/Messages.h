// Push messages, the game's local reminders and the way to the notification settings.
#pragma once

class QString;
namespace novel {
class Engine;
}

// `tapped` names the local notification whose tap started the game: its id, or "next".
void AddMessages(novel::Engine& engine, const QString& tapped);
