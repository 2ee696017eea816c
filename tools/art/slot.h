#pragma once

#include <QImage>
#include <QRect>

// The coin acceptor at the face's top right, 99 x 95.
enum class SlotLook { Rest, Press, Release };

// Where the coin shows; the three pictures differ only inside this area.
QRect slotCoinArea();
QImage slotPicture(SlotLook look);
