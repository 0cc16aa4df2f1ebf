/*
 * Answers probe names with values read from the engine's present state, and lists the names
 * available at the moment. read() tries the fixed names first, then "data." keys of the stored
 * box, then "@object.field", and last the current scene's own probes. A name that nothing answers
 * gives an empty ProbeValue, not an error. The listing in offered() is built separately from the
 * lookups, so the two have to be kept in step by hand.
 */
#include "app/probe_reader.hpp"

#include <algorithm>
#include <array>

namespace brunt::app {
namespace {

using engine::ProbeValue;

// Used only for the listing; read() compares the names itself, so a new fixed probe needs an entry
// here and a branch there.
constexpr std::array<std::string_view, 7> kFixedProbes = {"frame", "timeMs", "scene", "previousScene",
                                                          "music", "sounds", "volume"};
constexpr std::array<std::string_view, 9> kObjectFields = {"x",       "y",        "alpha", "isVisible", "xScale",
                                                           "yScale", "rotation", "width", "height"};
constexpr std::array<std::string_view, 3> kSpriteFields = {"sequence", "frame", "isPlaying"};

// Walks the tree depth first. An unnamed object adds nothing itself, but the children of an
// unnamed group are still visited. A sprite named "hero" adds "@hero.x", "@hero.sequence" and so
// on.
void collectNamed(const engine::DisplayObject& object, std::vector<std::string>& out) {
  if (!object.name.empty())
    for (auto field : objectFields(object)) out.push_back("@" + object.name + "." + std::string(field));
  if (object.kind() == engine::ObjectKind::Group)
    for (const auto& child : static_cast<const engine::Group&>(object).children()) collectNamed(*child, out);
}

}  // namespace

// The fields common to all objects, plus those of the object's kind. Each one must have its branch
// in readObject(), or a listed probe would read as empty.
std::vector<std::string_view> objectFields(const engine::DisplayObject& object) {
  std::vector<std::string_view> fields(kObjectFields.begin(), kObjectFields.end());
  if (object.kind() == engine::ObjectKind::Sprite)
    fields.insert(fields.end(), kSpriteFields.begin(), kSpriteFields.end());
  if (object.kind() == engine::ObjectKind::FrameList) fields.insert(fields.end(), {"frame", "image"});
  if (object.kind() == engine::ObjectKind::Image) fields.push_back("image");
  if (object.kind() == engine::ObjectKind::Text) fields.push_back("text");
  return fields;
}

// The order of the tests matters: a scene probe called "frame", or one starting with "data." or
// "@", is never reached, because the earlier branches return first.
ProbeValue ProbeReader::read(std::string_view name) const {
  auto& scenes = engine_.scenes();
  auto& audio = engine_.audio();
  if (name == "frame") return static_cast<double>(frame_);
  if (name == "timeMs") return static_cast<double>(engine_.timeMs());
  if (name == "scene") return scenes.currentName();
  if (name == "previousScene") return scenes.previousName();
  if (name == "music") {
    const std::string file = audio.musicFile();
    // No file means no value at all, rather than a state with an empty name before the colon.
    if (file.empty()) return {};
    return file + ":" + std::string(engine::toString(audio.musicState()));
  }
  if (name == "sounds") {
    std::string joined;
    for (const auto& s : audio.soundsThisFrame()) {
      if (!joined.empty()) joined += '|';
      joined += s;
    }
    // A frame without sounds gives an empty string, which is a value, unlike the empty result for
    // music.
    return joined;
  }
  if (name == "volume") return audio.volume();
  if (name.starts_with("data.")) {
    const engine::Box* box = engine_.store().find("gameData");
    if (!box) return {};
    const std::string_view key = name.substr(5);
    switch (box->kind(key)) {
      case engine::ValueKind::Number:
        return box->number(key);
      case engine::ValueKind::List:
        return box->list(key);
      // Other kinds of value are not readable as probes, and offered() leaves them out too.
      default:
        return {};
    }
  }
  if (name.starts_with("@")) {
    // Splits at the last dot, so object names may contain dots: "@a.b.x" is field "x" of object
    // "a.b". A dot at index 1, as in "@.x", means an empty object name and gives no value.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < 2) return {};
    return readObject(name.substr(1, dot - 1), name.substr(dot + 1));
  }
  if (engine::Scene* scene = scenes.current())
    if (auto value = scene->probes().get(name)) return *value;
  return {};
}

ProbeValue ProbeReader::readObject(std::string_view objectName, std::string_view field) const {
  const engine::DisplayObject* o = engine_.scenes().findInCurrent(objectName);
  if (!o) return {};
  if (field == "x") return static_cast<double>(o->x);
  if (field == "y") return static_cast<double>(o->y);
  if (field == "alpha") return static_cast<double>(o->alpha);
  if (field == "isVisible") return o->isVisible;
  if (field == "xScale") return static_cast<double>(o->xScale);
  if (field == "yScale") return static_cast<double>(o->yScale);
  if (field == "rotation") return static_cast<double>(o->rotation);
  if (field == "width") return static_cast<double>(o->width());
  if (field == "height") return static_cast<double>(o->height());
  // The kind is tested before each cast below; "frame" and "image" mean different things for
  // different kinds.
  if (o->kind() == engine::ObjectKind::Sprite) {
    const auto* s = static_cast<const engine::Sprite*>(o);
    if (field == "sequence") return s->sequence();
    if (field == "frame") return static_cast<double>(s->frame());
    if (field == "isPlaying") return s->isPlaying();
  }
  if (o->kind() == engine::ObjectKind::Text && field == "text") return static_cast<const engine::Text*>(o)->text();
  if (o->kind() == engine::ObjectKind::Image && field == "image") return static_cast<const engine::Image*>(o)->path();
  if (o->kind() == engine::ObjectKind::FrameList) {
    const auto* list = static_cast<const engine::FrameList*>(o);
    if (field == "frame") return static_cast<double>(list->frame());
    if (field == "image") {
      const engine::Image* shown = list->currentImage();
      // A list showing no image still has the field, so it gives an empty string rather than no
      // value.
      return shown ? shown->path() : std::string();
    }
  }
  // Reached when the object exists but its kind does not have the field.
  return {};
}

// Describes this moment only: stored keys, the view's objects and the scene's probes can differ
// after the next frame or scene switch.
std::vector<std::string> ProbeReader::offered() const {
  std::vector<std::string> out(kFixedProbes.begin(), kFixedProbes.end());
  if (const engine::Box* box = engine_.store().find("gameData"))
    for (const auto& key : box->keys())
      if (box->kind(key) == engine::ValueKind::Number || box->kind(key) == engine::ValueKind::List)
        out.push_back("data." + key);
  if (const engine::Group* view = engine_.scenes().currentView()) collectNamed(*view, out);
  if (engine::Scene* scene = engine_.scenes().current())
    for (auto& n : scene->probes().names()) out.push_back(std::move(n));
  // unique() drops only neighbouring duplicates, so the sort must come first. Two objects of the
  // same name, for example, each add the same probe names.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace brunt::app
