#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the hierarchy.
// Rotations are quaternions; Euler angles are degrees (z, then x, then y).
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;
  void setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
  }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void translate(Vec3 delta, bool inWorldSpace = false);
  void rotate(Vec3 eulerDegrees, bool inWorldSpace = false);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().inverse(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // keepWorld: the object stays where it is in the world (its local values change).
  void setParent(SceneObject* newParent, bool keepWorld = true);
  size_t childCount() const { return children_.size(); }
  SceneObject* child(size_t index) const;
  std::vector<SceneObject*> children() const;
  // Direct child by name, or a path "a/b/c" below this one.
  SceneObject* find(std::string_view path) const;
  SceneObject& root();
  bool isChildOf(const SceneObject& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);

 private:
  friend class SceneObject;
  friend class World;
  void dropChild(const SceneObject& child);

  SceneObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_ = Vec3::one();
  // A child never outlives its parent (destroying a parent destroys its children in the same
  // sweep), so a plain pointer is safe here and keeps hierarchy walks free of atomics.
  SceneObject* parent_ = nullptr;
  std::vector<Handle<SceneObject>> children_;
};

}  // namespace engine
