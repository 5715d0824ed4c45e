// The one place that knows every service, screen and script command, and what each is made from.
#pragma once

class Game;

void Wire(Game& game);
