#include "game/run/results_panel.hpp"

#include <string>

#include "game/common/newspaper_page.hpp"
#include "game/common/scene_builder.hpp"
#include "game/data/progress.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

engine::Image* panelImage(RunContext& ctx, const std::string& path, float w, float h, float x, float y,
                          const char* name) {
  engine::Image* img = ctx.engine.display().newImage(*ctx.panel.group, path, w, h);
  img->x = x;
  img->y = y;
  img->name = name;
  return img;
}

// The position is written again after the anchor moves to the top left, so longer numbers grow
// rightwards from a fixed edge.
engine::Text* panelText(RunContext& ctx, float left, float top, const char* name) {
  engine::Text* t = ctx.engine.display().newText(*ctx.panel.group, "0", left, top, "FrancoisOne", 22);
  t->anchorX = 0;
  t->anchorY = 0;
  t->x = left;
  t->y = top;
  t->color = {0, 0, 0, 1};
  t->name = name;
  return t;
}

// Where the player goes next: the first city not yet won, in the order of the road, and
// once all three are won the endless road.
std::string nextStop(const Progress& progress) {
  const struct {
    const CourseRecord* record;
    const char* name;
  } road[] = {{&kRoad66Record, "ROAD 66"}, {&kMontrealRecord, "MONTREAL"}, {&kParisRecord, "PARIS"}};
  for (const auto& city : road)
    if (!progress.completed(*city.record)) return std::string("NEXT STOP: ") + city.name;
  return "NEXT STOP: THE ENDLESS ROAD";
}

// The line sits under the lessons in the page's right-hand column, which the page leaves
// plain for it (page coordinates from its centre).
constexpr float kNextStopX = 93, kNextStopY = 64;

}  // namespace

void buildResultsPanel(RunContext& ctx) {
  ResultsPanel& p = ctx.panel;
  const CourseTable& c = ctx.course;
  p.group = ctx.engine.display().newGroup(*ctx.view);
  p.group->name = "resultsPanel";
  p.group->x = ctx.engine.screen().viewableWidth / 2;
  p.group->y = -400;

  const std::string page(c.pageName);
  // The endless course cannot be won: it has no wins page. The tutorial cannot be lost.
  SceneBuilder place(ctx.engine, *p.group);
  if (c.hasEndWall || c.events == EventSource::Script) {
    p.winsPage = placeNewspaperPage(place, "winsPage", "interface/journal/newspaper_wins_" + page + ".png", {});
    p.winsPage->alpha = 0;
  }
  if (c.canDie) {
    p.failsPage = placeNewspaperPage(place, "failsPage", "interface/journal/newspaper_fails_" + page + ".png", {});
    p.failsPage->alpha = 0;
  }

  if (c.resultsNextStop)
    place.text("nextStop", nextStop(Progress{ctx.shared.gameData}), {"Umbrage", 14, {0.12f, 0.1f, 0.1f, 1}},
               {.x = kNextStopX, .y = kNextStopY});

  if (c.resultsNumbers) {
    p.panelDistance = panelText(ctx, 95, -53, "panelDistance");
    p.panelScore = panelText(ctx, 95, -13, "panelScore");
    if (c.paysMoney) {
      p.panelMoney = panelText(ctx, 95, 25, "panelMoney");
      p.panelTotal = panelText(ctx, 95, 90, "panelTotal");
    }
  }

  p.btReStart = panelImage(ctx, "interface/journal/btRetry.png", 55, 25, -40, 100, "btReStart");
  if (c.resultsShop) p.btShop = panelImage(ctx, "interface/journal/btShop.png", 55, 25, -100, 100, "btShop");
  p.btNext = panelImage(ctx, c.endless ? "interface/journal/btMenu.png" : "interface/journal/bt_next.png", 55, 25,
                        20, 100, "btNext");
  p.btNext->alpha = 0;
  if (c.canDie) {
    p.btExit = panelImage(ctx, "interface/journal/btMenu.png", 55, 25, 20, 100, "btExit");
    p.btExit->alpha = 0;
  }
}

}  // namespace brunt::game
