#pragma once
// The arcade: the cabinet menu and its two games (made with newScene<...>).
namespace brunt::game {

class MinigameScene;   // "minigame"
class WacknerdScene;   // "wacknerd", Duru'r'Azir
class BruntFallScene;  // "bruntfall"

}  // namespace brunt::game
