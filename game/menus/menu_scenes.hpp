#pragma once
// The scenes of the menus folder: the main menu, the world map, the shop, the
// achievements screen and the options (made with newScene<...>).
namespace brunt::game {

class MenuScene;         // "menu"
class CarteScene;        // "carte"
class ShopScene;         // "shop"
class AchievementScene;  // "achievement"
class OptionScene;       // "option"
class SettingsScene;     // "settings"

}  // namespace brunt::game
