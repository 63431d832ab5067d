#pragma once
// Which kinds of object test against which: statics never meet statics, triggers only sense
// things that move, kinematic bodies only push dynamic ones.
namespace engine::detail {

enum CollisionGroup : int {
  kGroupStatic = 1 << 0,
  kGroupDynamic = 1 << 1,
  kGroupKinematic = 1 << 2,
  kGroupTrigger = 1 << 3,
};

struct GroupMask {
  int group;
  int mask;
};

inline constexpr GroupMask kStaticFilter{kGroupStatic, kGroupDynamic};
inline constexpr GroupMask kDynamicFilter{kGroupDynamic,
                                          kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupTrigger};
inline constexpr GroupMask kKinematicFilter{kGroupKinematic, kGroupDynamic | kGroupTrigger};
inline constexpr GroupMask kTriggerFilter{kGroupTrigger, kGroupDynamic | kGroupKinematic};

inline constexpr int kRaySolidMask = kGroupStatic | kGroupDynamic | kGroupKinematic;

}  // namespace engine::detail
