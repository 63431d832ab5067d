#pragma once
// The social configuration the game's components read at run time: the games service's
// companion app and the store pages. Registered on the World as a service by the first scene.
#include <map>
#include <string>

namespace game {

struct SocialSettings {
  std::string companionPackage;    // package id of the games service's companion app
  std::string companionStorePage;  // its store page, offered when it is missing
  std::string gameStorePage;       // this game's own store page (rate-us)
  std::map<std::string, std::string> promotions;  // OpenLink operation name -> store page
};

}  // namespace game
