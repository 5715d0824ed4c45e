// Shows a piece of the screen to the player's friends, with an invitation to the game.
#pragma once

#include <QImage>

#include "core/Task.h"

namespace ScreenshotSharing {

// Where the game can be downloaded.
QString DownloadLink();
// Keeps the picture in the player's folder under that name, then opens the share sheet.
Task<> ShareAsync(QImage screenshot, QString fileName, QString message, QString title);

}  // namespace ScreenshotSharing
