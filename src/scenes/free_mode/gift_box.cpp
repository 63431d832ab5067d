/*
 * Provides the recipe for a gift: a root object carrying the tag, trigger and collector, and a
 * spinning child that carries the visible parts. Running the template builds a new box each time
 * and returns its root. The game side works without graphics, since only the drawing depends on a
 * renderer.
 */
#include "scenes/free_mode/gift_box.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/driving/rotator.h"
#include "game/free_mode/gift_collector.h"

namespace scenes {
namespace {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec3;

void drawPart(engine::World& w, SceneObject& parent, const char* name, const engine::MeshData& mesh, Rgba color,
              Rgba glow) {
  // Without a renderer service the part is left out, and the box keeps its trigger and collector.
  engine::Renderer* renderer = w.service<engine::Renderer>();
  if (renderer == nullptr) return;
  SceneObject& o = w.createObject(name, &parent);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = renderer->createMesh(mesh);
  r.material.color = color;
  r.material.emission = glow;
  r.material.specular = 0.4f;
}

}  // namespace

engine::Template giftBoxTemplate() {
  return [](engine::World& w) -> SceneObject& {
    const engine::World::BuildScope scope(w);
    SceneObject& box = w.createObject("GiftBox");
    box.setTag("Gift");
    auto& volume = box.addComponent<engine::BoxCollider>();
    // As a trigger the box reports the car without stopping it. At 3 units against the wrap's 1.8,
    // it reaches 0.6 past the wrap on each side.
    volume.isTrigger = true;
    volume.size = {3, 3, 3};
    box.addComponent<game::GiftCollector>();
    // The spin is on this child, so the trigger volume on the root does not turn with the drawing.
    SceneObject& body = w.createObject("GiftBody", &box);
    auto& spin = body.addComponent<game::Rotator>();
    spin.direction = {0, 1, 0};
    spin.speed = 2;
    drawPart(w, body, "GiftWrap", engine::mesh::box({1.8f, 1.8f, 1.8f}), Rgba::hex(0xe02050), Rgba::hex(0x300010));
    // The ribbons measure 1.9 against the wrap's 1.8, standing out 0.05 on each side; at equal
    // size the faces would coincide and flicker.
    drawPart(w, body, "GiftRibbonX", engine::mesh::box({1.9f, 1.9f, 0.35f}), Rgba::hex(0xffd040), Rgba::hex(0x403000));
    drawPart(w, body, "GiftRibbonZ", engine::mesh::box({0.35f, 1.9f, 1.9f}), Rgba::hex(0xffd040), Rgba::hex(0x403000));
    return box;
  };
}

}  // namespace scenes
