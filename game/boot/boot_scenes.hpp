#pragma once
// The scenes of the boot folder: the two opening screens and the two relays (made with
// newScene<...>).
namespace brunt::game {

class LogoScene;     // "logo"
class TitleScene;    // "title"
class LoadingScene;  // "loading"
class RestartScene;  // "restart"

}  // namespace brunt::game
