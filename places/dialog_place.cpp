/*
 * Cuts the size to the available area before centring, so that each clamp's upper bound stays at
 * or above its lower one and the whole dialog ends inside.
 */
#include "dialog_place.h"

#include <algorithm>

namespace fj {

QRect DialogPlace(const QRect &owner, QSize wanted, const QRect &available)
{
    const QSize size = wanted.boundedTo(available.size());
    const QPoint centre = owner.isValid() ? owner.center() : available.center();
    QRect place(QPoint(0, 0), size);
    place.moveCenter(centre);
    place.moveLeft(std::clamp(place.left(), available.left(), available.right() + 1 - size.width()));
    place.moveTop(std::clamp(place.top(), available.top(), available.bottom() + 1 - size.height()));
    return place;
}

}  // namespace fj
