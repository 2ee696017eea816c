#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// The nudge ladder: three digit lamps and the Nudge Now sign. The face draws
// each one unlit in grey and the lamp picture draws it lit, from one coverage
// mask, so a lit lamp lies exactly over its unlit twin.
enum class Lamp { Three, Two, One, NudgeNow };

inline constexpr Lamp allLamps[] = {Lamp::Three, Lamp::Two, Lamp::One, Lamp::NudgeNow};

QRect lampPlace(Lamp lamp);
QString lampFile(Lamp lamp);

// Blends the lamp's figure and its shading into `target`, the lamp's
// top-left corner at `at`; nothing is touched outside the lamp's rectangle.
void paintLampFigure(QImage& target, QPoint at, Lamp lamp, const QColor& figure,
                     const QColor& shading);

void paintUnlitLadder(QImage& cabinet);
QImage litLamp(Lamp lamp);
