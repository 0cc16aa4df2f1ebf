// The window in a web browser: SDL's canvas, drawn through WebGL. The page's style makes the
// canvas fill the browser window, and SDL follows that size through resizes and rotations,
// so the letterbox is the desktop's. Touches are fingers and the mouse is finger 0, as on the
// desktop (the same EventTranslator). A hidden tab is a focus loss: a run pauses as when the
// desktop window loses the focus. The browser's main loop paces the frames, so there is no
// waiting here; fullscreen is the page's (a browser grants it only in answer to a tap or a key).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "backends/sdl_renderer.hpp"
#include "backends/window_events.hpp"
#include "engine/backend.hpp"
#include "engine/log.hpp"

// Without WebGL: a frame of the software renderer (bytes R, G, B, A) onto the canvas.
EM_JS(void, putFrameOnCanvas, (const void* pixels, int w, int h), {
  var canvas = Module['canvas'];
  var context = canvas && canvas.getContext('2d');
  if (!context) return;
  if (canvas.width !== w || canvas.height !== h) return;  // a resize is on its way
  var image = context.createImageData(w, h);
  image.data.set(HEAPU8.subarray(pixels, pixels + w * h * 4));
  context.putImageData(image, 0, 0);
});

namespace brunt::engine {
namespace {

class WebBackend : public Backend {
 public:
  explicit WebBackend(const BackendOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
    videoStarted_ = true;
    // Resizable: SDL then takes the canvas size from the page's style, now and on every resize.
    window_ = SDL_CreateWindow(options.title.c_str(), 0, 0, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (window_ && !renderer_) {
      // No WebGL (switched off, a privacy mode, a blocklisted chip): SDL's software renderer
      // draws the same pictures into a surface of the canvas's own pixel size, which each
      // frame puts on the canvas's 2D context (CanvasRenderer).
      const std::string why = SDL_GetError();
      if (makeCanvasSurface()) log::warn("web: no WebGL (" + why + "): drawing with the software renderer on a 2D canvas");
    }
    if (!renderer_) {
      const std::string why = SDL_GetError();
      if (canvas_) SDL_FreeSurface(canvas_);
      if (window_) SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw std::runtime_error("cannot draw in the page (neither WebGL nor a 2D canvas): " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) log::info(std::string("web: renderer ") + info.name);
    if (canvas_)
      draw_ = std::make_unique<CanvasRenderer>(renderer_, canvas_);
    else
      draw_ = std::make_unique<backends::SdlRenderer>(renderer_, backends::SdlRenderer::Mode::Window);
    readSizes();
  }

  ~WebBackend() override {
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  Renderer& renderer() override { return *draw_; }
  int pixelWidth() const override { return pixelW_; }
  int pixelHeight() const override { return pixelH_; }

  void pumpEvents(Input& input, const Screen& screen) override {
    // The page shows its turn hint on a phone held upright, and a phone may take the WebGL
    // context away (in the background, short of memory): the game is away as for a hidden
    // tab (a run pauses) until the phone is turned and the context given back.
    const bool upright = EM_ASM_INT({ return Module.bruntPortrait ? 1 : 0; }) != 0;
    // 1 lost, 2 given back since the last frame (web_page.js).
    const int context = EM_ASM_INT({
      var state = Module.bruntContextState || 0;
      if (state === 2) Module.bruntContextState = 0;
      return state;
    });
    if (context == 1 && !contextLost_) {
      contextLost_ = true;
      log::warn("web: the WebGL context is lost; the game waits for it");
    }
    if (context == 2) remakeRenderer();
    const bool away = upright || contextLost_;
    if (away != away_) {
      away_ = away;
      input.queueSystem(away ? SystemEvent::FocusLost : SystemEvent::FocusGained);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID)
        cursor_.mouseMoved(static_cast<int64_t>(SDL_GetTicks64()));
      // SDL reports the canvas hidden once while it makes the window, and shown again:
      // only a tab that is hidden now is a focus loss.
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN) {
        if (pageHidden()) input.queueSystem(SystemEvent::FocusLost);
        continue;
      }
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SHOWN) {
        input.queueSystem(SystemEvent::FocusGained);
        outputLost_ = true;
        continue;
      }
      const auto outcome = events_.translate(event, input, screen);
      if (outcome.toggleFullscreen) toggleFullscreen();
      if (outcome.resized) {
        readSizes();
        outputLost_ = true;
      }
    }
  }

  // A new context, a resize or a tab shown again: the next frame is drawn even if nothing
  // in it changed.
  bool takeOutputLost() override { return std::exchange(outputLost_, false); }

  // F11 usually belongs to the browser; when it reaches the page, and from the settings
  // page's button, this does what the page's own fullscreen control does (a phone then keeps
  // the screen in landscape), while the browser still counts the key or the tap as the
  // player's.
  void toggleFullscreen() override {
    EM_ASM({
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.getElementById('fullscreen')) {
        document.getElementById('fullscreen').click();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function(e) { console.warn('fullscreen: ' + e); });
      }
    });
  }

  bool fullscreen() const override { return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0; }

  // A phone's vibration: the browser's vibration call, where there is one and the screen
  // is touched (a desktop browser may have the call and no motor to answer it).
  bool canRumble() const override {
    return EM_ASM_INT({
             return (typeof navigator.vibrate === 'function' && window.matchMedia &&
                     window.matchMedia('(pointer: coarse)').matches) ? 1 : 0;
           }) != 0;
  }
  void rumble(float strength, int ms) override {
    // A motor has no strength to set: a weak rumble is a shorter buzz.
    const int buzz = static_cast<int>(static_cast<float>(ms) * std::clamp(strength, 0.0f, 1.0f));
    if (buzz > 0) emscripten_vibrate(buzz);
  }

  InputDevice initialDevice() const override {
    return EM_ASM_INT({ return (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) ? 1 : 0; }) != 0
               ? InputDevice::Touch
               : InputDevice::Mouse;
  }

  // The mouse's arrow over the canvas keeps off the road as in the desktop's window.
  void setCursorHiding(bool hideWhenStill) override {
    const auto now = static_cast<int64_t>(SDL_GetTicks64());
    cursor_.setHiding(hideWhenStill, now);
    const bool shown = cursor_.shown(now);
    if (shown != cursorShown_) {
      SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
      cursorShown_ = shown;
    }
  }
  bool cursorShown() const override { return cursorShown_; }

  bool wantsAudioDevice() const override { return true; }
  const char* name() const override { return "web"; }

 private:
  static bool pageHidden() {
    EmscriptenVisibilityChangeEvent status;
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden;
  }

  void readSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    events_.setWindowSize(w, h);
    if (canvas_) {
      // The surface follows the canvas: a new one, and the textures made again on its renderer.
      int pw = 0, ph = 0;
      SDL_GetWindowSizeInPixels(window_, &pw, &ph);
      if ((pw != canvas_->w || ph != canvas_->h) && pw > 0 && ph > 0 && draw_) {
        auto& canvas = static_cast<CanvasRenderer&>(*draw_);
        canvas.forgetTextures();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(canvas_);
        canvas_ = nullptr;
        if (!makeCanvasSurface()) throw std::runtime_error(std::string("cannot draw in the page: ") + SDL_GetError());
        canvas.remakeTextures(renderer_, canvas_);
      }
    }
    SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  }

  // The software renderer's surface, as large as the canvas in pixels; false when it fails.
  bool makeCanvasSurface() {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // In memory R, G, B, A: the order of the 2D context's image data.
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pw), std::max(1, ph), 32, SDL_PIXELFORMAT_ABGR8888);
    if (canvas_) renderer_ = SDL_CreateSoftwareRenderer(canvas_);
    return renderer_ != nullptr;
  }

  // Without WebGL: each finished frame goes from the surface onto the canvas.
  class CanvasRenderer : public backends::SdlRenderer {
   public:
    CanvasRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
        : SdlRenderer(renderer, Mode::Surface, surface), shown_(surface) {}
    void endFrame() override {
      SdlRenderer::endFrame();
      putFrameOnCanvas(shown_->pixels, shown_->w, shown_->h);
    }
    int remakeTextures(SDL_Renderer* renderer, SDL_Surface* surface) {
      shown_ = surface;
      return SdlRenderer::remakeTextures(renderer, surface);
    }

   private:
    SDL_Surface* shown_;
  };

  // The context is back: a new SDL renderer on it, and every texture made again in place.
  void remakeRenderer() {
    contextLost_ = false;
    draw_->forgetTextures();
    // The runtime lets every handler of the canvas go with its WebGL context, SDL's touch and
    // mouse ones too: they stay, the canvas is the same.
    EM_ASM({
      Module.bruntKeptRemoval = JSEvents.removeAllHandlersOnTarget;
      JSEvents.removeAllHandlersOnTarget = function() {};
    });
    SDL_DestroyRenderer(renderer_);
    EM_ASM({ JSEvents.removeAllHandlersOnTarget = Module.bruntKeptRemoval; });
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
      // As at the start: without WebGL the software renderer draws.
      log::warn(std::string("web: no WebGL renderer on the context given back (") + SDL_GetError() + ")");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the page again: ") + SDL_GetError());
    const int made = draw_->remakeTextures(renderer_);
    readSizes();
    outputLost_ = true;
    SDL_RendererInfo info;
    const std::string name = SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
    log::info("web: the WebGL context is back; " + std::to_string(made) + " textures made again (renderer " + name + ")");
  }

  SDL_Surface* canvas_ = nullptr;  // without WebGL: what the software renderer draws into
  bool outputLost_ = false;
  bool away_ = false;
  bool contextLost_ = false;
  bool videoStarted_ = false;
  CursorRule cursor_;
  bool cursorShown_ = true;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<backends::SdlRenderer> draw_;
  backends::EventTranslator events_;
  int pixelW_ = 0, pixelH_ = 0;
};

}  // namespace

// The browser's window is the canvas: the program asks for "a window" as on the desktop.
std::unique_ptr<Backend> makeWindowBackend(const BackendOptions& options) {
  return std::make_unique<WebBackend>(options);
}

}  // namespace brunt::engine
