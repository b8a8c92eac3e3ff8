#pragma once

// Takes a new value into a field; true when it differed, which is when whatever
// follows a change (a repaint, a control's own change effect) must run.

namespace fj {

template <typename T>
bool AssignChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace fj
