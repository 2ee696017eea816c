#pragma once

#include <QColor>

// Colours the pictures share; where a picture must meet another one exactly
// (a lamp on the face, a button on the band) both take them from here.
namespace palette {

inline const QColor face(246, 0, 0);
inline const QColor fullRed(255, 0, 0);
inline const QColor darkRed(120, 0, 0);
inline const QColor lightGrey(192, 192, 192);
inline const QColor midGrey(128, 128, 128);
inline const QColor displayGreen(0, 192, 0);
inline const QColor gold(255, 200, 0);

} // namespace palette
