#pragma once
// The painted parts of one car: renderers, and for each the material slot that is the paint.
// A renderer carries one material, so slot 0 is the only one there is.
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class MeshRenderer;
}

namespace game {

struct Array2D {
  std::vector<engine::Handle<engine::MeshRenderer>> pickerRenderer;
  std::vector<int> _materialNumbers;
};

}  // namespace game
