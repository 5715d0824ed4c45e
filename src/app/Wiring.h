// Puts the game together: provides the device and the cloud clients, and has each feature add its services, screens
// and commands.
#pragma once

class Game;

void Wire(Game& game);
