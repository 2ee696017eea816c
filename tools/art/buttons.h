#pragma once

#include <QImage>
#include <QStringList>

enum class ButtonLook { Normal, Disabled, Pressed };

// A button picture: white ground, the lines of `words` centred one above
// another in block capitals.
QImage buttonPicture(QSize size, const QStringList& words, ButtonLook look);
