// Every scene of the game by name, registered at start-up.
#pragma once
#include <string>
#include <string_view>

namespace app {

class GameApp;

inline constexpr std::string_view TITLE_SCENE = "OP";

void register_scenes(GameApp& app);

// Where the asset pack lies ($VIRELLE_PACK, else beside the build folder).
std::string find_pack();

}  // namespace app
