#pragma once

// Starts the analytics services and sends the events that a device sends only once. The start screen calls it.
void StartAnalytics();
