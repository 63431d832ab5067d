#pragma once
// The loading panel's controller. (Its sub-panels arrive with the navigation screens; the index of
// the sub-panel to show is handed between scenes through this static.)
namespace game {

class LoadingScript {
 public:
  // 0 navigation, 1 finish, 2 pause, 3 game over.
  static int Loading_Index;
};

}  // namespace game
