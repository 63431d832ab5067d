#pragma once
// A node of a scene: name, tag, active flag, transform and owned components. Owned by its
// World; reach other objects through Handle<SceneObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(World& world, std::string name, uint64_t id);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  uint64_t id() const { return id_; }

  // "Shown" and "hidden": the own flag, and whether it and every ancestor is active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  bool isDestroyed() const { return destroyed_; }  // marked; gone at the end of the frame

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (T* t = getComponent<T>()) return t;
    for (SceneObject* child : transform_.children())
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->transform_.parent())
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  Handle<SceneObject> handle() { return Handle<SceneObject>(shared_from_this()); }

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
      for (T* t : getComponents<T>()) out.push_back(t);
    for (SceneObject* child : transform_.children()) child->collectInChildren<T>(out, includeInactive);
  }
  void attach(std::shared_ptr<Component> c);
  // Recomputes the kept activeInHierarchy of this object and, where it flips, of its subtree;
  // called whenever the own flag or the parent changes.
  void refreshActiveInHierarchy();

  World& world_;  // the world owns this object and outlives it
  std::string name_;
  std::string tag_ = "Untagged";
  uint64_t id_;
  bool active_ = true;
  bool activeInHierarchy_ = true;  // kept: asked many times a frame, changed rarely
  bool destroyed_ = false;
  bool keepAlive_ = false;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
