/*
 * Converts between local and world space and maintains the object tree. Only local values are
 * stored: world getters walk up the parents on each call, and world setters convert back through
 * the parent's inverse. Links run both ways, a pointer up and handles down, and setParent changes
 * both before it restores the world pose and refreshes the active state.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Mat4 Transform::localToWorld() const {
  const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  const SceneObject* p = parent();
  // The local matrix applies first, then the parent's, which already includes all its ancestors.
  return p ? p->transform().localToWorld() * local : local;
}

Vec3 Transform::position() const {
  const SceneObject* p = parent();
  // The parent's matrix is enough, since the object's own rotation and scale do not move its
  // origin.
  return p ? p->transform().localToWorld().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  const SceneObject* p = parent();
  localPosition_ = p ? p->transform().worldToLocal().transformPoint(world) : world;
}

Quat Transform::rotation() const {
  const SceneObject* p = parent();
  return p ? (p->transform().rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat world) {
  const SceneObject* p = parent();
  // Undoes the parent's rotation: under a parent turned 90 degrees about y, a world rotation of
  // 120 about y is stored as 30.
  localRotation_ = (p ? p->transform().rotation().inverse() * world : world).normalized();
}

Vec3 Transform::lossyScale() const {
  const SceneObject* p = parent();
  // Multiplies scales per axis and ignores rotations, so it is approximate when a rotated object
  // sits under an unevenly scaled parent.
  return p ? scale(p->transform().lossyScale(), localScale_) : localScale_;
}

void Transform::translate(Vec3 delta, bool inWorldSpace) {
  if (inWorldSpace) {
    setPosition(position() + delta);
  } else {
    // Turns delta into the object's axes but does not scale it, so its length stays in world
    // units.
    setPosition(position() + rotation() * delta);
  }
}

void Transform::rotate(Vec3 eulerDegrees, bool inWorldSpace) {
  const Quat q = Quat::euler(eulerDegrees);
  if (inWorldSpace) {
    setRotation(q * rotation());
  } else {
    // Multiplying on the right turns about the object's own axes; on the left, as above, about the
    // world's.
    setLocalRotation(localRotation_ * q);
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat q = Quat::axisAngle(axis, degrees);
  // Swings the offset from point: (1,0,0) turned 180 degrees about y around the origin lands at
  // (-1,0,0). The rotation then turns by the same amount.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  const Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (length(dir) < 1e-6f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::setParent(SceneObject* newParent, bool keepWorld) {
  if (newParent == &owner_) return;
  // isChildOf also climbs through grandparents, so no descendant can become the parent.
  if (newParent != nullptr && newParent->transform().isChildOf(owner_)) return;  // no cycles
  const bool wasActive = owner_.activeInHierarchy();
  // World values and the active state must be read while the old parent is still linked.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (SceneObject* old = parent()) old->transform().dropChild(owner_);
  parent_ = newParent;
  // Appended last, so setting the same parent again moves the object to the end of its siblings.
  if (newParent) newParent->transform().children_.push_back(owner_.handle());
  if (keepWorld) {
    // These setters convert through parent_, which must already be the new parent.
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3::one();
    // World scale 6 under a parent of scale 2 becomes local 3. A zero parent axis cannot be
    // divided out, so the world value is stored there.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
  }
  owner_.refreshActiveInHierarchy();
  owner_.world().objectActivationChanged(owner_, wasActive);
}

void Transform::dropChild(const SceneObject& child) {
  std::erase_if(children_, [&](const Handle<SceneObject>& h) {
    const SceneObject* c = h.get();
    // Also sweeps out handles that no longer lead to an object.
    return c == nullptr || c == &child;
  });
}

SceneObject* Transform::child(size_t index) const {
  size_t i = 0;
  for (const auto& h : children_)
    if (SceneObject* c = h.get()) {
      // index counts only handles that still resolve, matching the positions in children().
      if (i == index) return c;
      ++i;
    }
  return nullptr;
}

// Returns a separate list, so a caller can loop over it while the hierarchy changes.
std::vector<SceneObject*> Transform::children() const {
  std::vector<SceneObject*> out;
  out.reserve(children_.size());
  for (const auto& h : children_)
    if (SceneObject* c = h.get()) out.push_back(c);
  return out;
}

SceneObject* Transform::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& h : children_) {
    SceneObject* c = h.get();
    if (c == nullptr || c->isDestroyed() || c->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // A failed branch does not end the search: for "a/b" with two children named a, the second is
    // tried if the first has no b.
    if (SceneObject* deeper = c->transform().find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

SceneObject& Transform::root() {
  SceneObject* o = &owner_;
  while (SceneObject* p = o->transform().parent()) o = p;
  return *o;
}

bool Transform::isChildOf(const SceneObject& ancestor) const {
  // Starts at the owner itself, so an object counts as its own child here.
  for (const SceneObject* o = &owner_; o != nullptr; o = o->transform().parent())
    if (o == &ancestor) return true;
  return false;
}

int Transform::siblingIndex() const {
  const SceneObject* p = parent();
  if (p == nullptr) return 0;
  const auto kids = p->transform().children();
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i] == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::setSiblingIndex(int index) {
  SceneObject* p = parent();
  if (p == nullptr) return;
  auto& list = p->transform().children_;
  auto it = std::find_if(list.begin(), list.end(), [&](const Handle<SceneObject>& h) { return h.get() == &owner_; });
  if (it == list.end()) return;
  // Copied before erase invalidates the iterator.
  Handle<SceneObject> me = *it;
  list.erase(it);
  // The position applies after removal and is clamped: moving A to 1 in A, B, C gives B, A, C; a
  // negative index means first, a large one last.
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), me);
}

}  // namespace engine
