#include "look/check_box.h"

bool TCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
