#include "game/navigation/loading_script.h"

namespace game {

int LoadingScript::Loading_Index = 0;

}  // namespace game
