#pragma once

#include <QString>

// Writes a picture of the game window built from the drawings: on the left
// as it looks at start-up, on the right with every lamp lit, the Hold
// buttons enabled, a coin going in and the middle reel spinning.
bool writePreview(const QString& file);
