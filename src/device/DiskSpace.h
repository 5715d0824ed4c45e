// How much room the disk that holds a folder has left for the game. A test or the driver may have the disk report a
// figure of its own, as a nearly full phone would; that figure holds for the process, through relaunches.
#pragma once

#include <QString>
#include <optional>

namespace device {

// The bytes free for an unprivileged writer, or nothing when the disk cannot be asked.
std::optional<qint64> FreeDiskSpace(const QString& path);

// A negative figure stands for a disk that cannot be asked; nothing gives the real figure back.
void ReportFreeDiskSpace(std::optional<qint64> bytes);

}  // namespace device
