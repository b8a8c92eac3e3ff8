#pragma once

// Which running instance of a program this one is, so that a second instance can open
// its windows beside the first instead of exactly on top of it.
//
// Each running instance holds an flock on one small file in the user's own runtime
// folder; instance n takes the first slot no other instance holds. The kernel drops a
// lock when its holder ends, however it ends, so a slot never stays taken by an
// instance that crashed, and two instances starting at once never take the same slot.

#include <QString>

namespace fj {

class InstanceSlot {
public:
    // Slot 0 and no lock: where no runtime folder is usable.
    InstanceSlot() = default;
    // The first slot of `program` free in `folder` (the user's runtime folder, which
    // must be the user's own and closed to others); slot 0 unlocked where none is usable.
    static InstanceSlot take(const QString &folder, const QString &program);
    InstanceSlot(InstanceSlot &&other) noexcept;
    InstanceSlot &operator=(InstanceSlot &&other) noexcept;
    InstanceSlot(const InstanceSlot &) = delete;
    InstanceSlot &operator=(const InstanceSlot &) = delete;
    ~InstanceSlot();

    int slot() const { return m_slot; }
    bool held() const { return m_fd >= 0; }

    static constexpr int MaxSlots = 32;

private:
    int m_slot = 0;
    int m_fd = -1;
};

}  // namespace fj
