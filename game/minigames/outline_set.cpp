/*
 * Turns the JSON text of an outline set into lists of physics fixtures, one list for each body
 * name. physicsData picks a built-in text by its name and readOutlineSet runs an OutlineReader
 * over it; read then walks the bodies and hands each record to fixture, which calls material,
 * filter and shape. The first check that fails writes its place and reason into the reader's
 * error, and false or an empty optional passes straight up, so the caller gets a whole set or
 * none. The OutlineSet methods then look fixtures and their ids up by body name.
 */
#include "game/minigames/outline_set.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brunt::game {

// The texts of the built-in sets, made from their JSON files at build time
// (outline_texts.cpp in the build folder).
extern const char* const kOutline8bitShape;
extern const char* const kOutlineShape;

namespace {

using nlohmann::json;

// get returns a reference, so an unknown name needs an empty list that outlives the call.
const std::vector<engine::FixtureDef> kNoFixtures;
// Density, friction and bounce beyond this mean nothing to the physics world.
constexpr double kLargestMaterial = 1e6;
constexpr double kLargestCoordinate = 1e6;  // of a vertex or a radius, as the file gives it

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A whole number of the record, within [lo, hi].
bool wholeIn(const json& v, double lo, double hi, double& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // The value counts, not its spelling: 3.0 passes and 3.5 fails, because trunc changes it.
  if (!std::isfinite(d) || std::trunc(d) != d || d < lo || d > hi) return false;
  out = d;
  return true;
}

}  // namespace

// Reads one set; every failure leaves `error` saying where and why.
struct OutlineReader {
  // Multiplies vertices and radii; density, friction and bounce stay as the file gives them.
  float scale;
  std::string error;

  // Returns false so that a check can record its reason and give up in one statement. A second
  // call would overwrite the first reason, so callers stop at the first failure.
  bool fail(std::string_view where, std::string_view why) {
    error = std::string(where) + ": " + std::string(why);
    return false;
  }

  bool material(const json& f, const char* key, std::string_view where, float& out) {
    auto it = f.find(key);
    if (it == f.end()) return fail(where, inQuotes(key) + " is missing");
    // NAN stands in for a value that is no number, so the one range test below turns away a wrong
    // type as well.
    const double d = it->is_number() ? it->get<double>() : NAN;
    // Kept as a float: a larger number would turn infinite on the way to the physics world.
    if (!std::isfinite(d) || d < 0 || d > kLargestMaterial)
      return fail(where, inQuotes(key) + " must be a number from 0 to " + std::to_string(int(kLargestMaterial)));
    out = static_cast<float>(d);
    return true;
  }

  bool filter(const json& f, std::string_view where, engine::CollisionFilter& out) {
    auto it = f.find("filter");
    if (it == f.end()) return true;  // meets everything
    if (!it->is_object()) return fail(where, "\"filter\" must be a record");
    struct Field {
      const char* key;
      double lo, hi;
    };
    constexpr Field fields[] = {{"categoryBits", 0, 65535}, {"maskBits", 0, 65535}, {"groupIndex", -32768, 32767}};
    // Starting from the fixture's own defaults lets an absent key keep its default. Nothing
    // reaches out until all three have passed, and the bounds above make the narrowing casts below
    // lossless.
    double values[3] = {static_cast<double>(out.categoryBits), static_cast<double>(out.maskBits),
                         static_cast<double>(out.groupIndex)};
    for (int i = 0; i < 3; ++i) {
      auto v = it->find(fields[i].key);
      if (v == it->end()) continue;
      if (!wholeIn(*v, fields[i].lo, fields[i].hi, values[i]))
        return fail(where, std::string("filter ") + inQuotes(fields[i].key) + " must be a whole number from " +
                               std::to_string(static_cast<int>(fields[i].lo)) + " to " +
                               std::to_string(static_cast<int>(fields[i].hi)));
    }
    out.categoryBits = static_cast<uint16_t>(values[0]);
    out.maskBits = static_cast<uint16_t>(values[1]);
    out.groupIndex = static_cast<int16_t>(values[2]);
    return true;
  }

  bool shape(const json& f, std::string_view where, engine::FixtureDef& def) {
    auto s = f.find("shape");
    auto r = f.find("radius");
    // True when both keys are found or both are missing. Past this line exactly one iterator is
    // valid, which is why the polygon branch may dereference s without a test.
    if ((s == f.end()) == (r == f.end())) return fail(where, "needs either \"shape\" or \"radius\", not both");
    if (r != f.end()) {
      // The file's number is checked, so a set is good or bad at every scale alike.
      const double raw = r->is_number() ? r->get<double>() : NAN;
      const double d = raw * scale;
      // The scaled radius must also fit a float: 1000000 at a scale of 1e33 gives 1e39, beyond the
      // largest float of about 3.4e38.
      if (!std::isfinite(raw) || raw <= 0 || raw > kLargestCoordinate || !std::isfinite(static_cast<float>(d)) || d <= 0)
        return fail(where, "\"radius\" must be a positive number up to 1000000");
      def.shape = engine::FixtureShape::Circle;
      def.radius = static_cast<float>(d);
    } else {
      if (!s->is_array() || s->size() % 2 != 0) return fail(where, "\"shape\" must be a list of x, y pairs");
      def.shape = engine::FixtureShape::Polygon;
      def.vertices.reserve(s->size() / 2);
      // Steps over x, y pairs; messages count vertices from 1, so i = 4 is vertex 3. An empty list
      // skips the loop and is left to fixtureProblem.
      for (size_t i = 0; i + 1 < s->size(); i += 2) {
        const json& x = (*s)[i];
        const json& y = (*s)[i + 1];
        const std::string vertex = "vertex " + std::to_string(i / 2 + 1) + " of \"shape\"";
        if (!x.is_number() || !y.is_number()) return fail(where, vertex + " is not a pair of numbers");
        const double rx = x.get<double>(), ry = y.get<double>();
        // Written as a negated <= so that a NaN, for which the comparison is false, is refused
        // too.
        if (!(std::fabs(rx) <= kLargestCoordinate) || !(std::fabs(ry) <= kLargestCoordinate))
          return fail(where, vertex + " must be numbers from -1000000 to 1000000");
        const double px = rx * scale, py = ry * scale;
        if (!std::isfinite(static_cast<float>(px)) || !std::isfinite(static_cast<float>(py)))
          return fail(where, vertex + " is too far out at this scale");
        def.vertices.push_back({static_cast<float>(px), static_cast<float>(py)});
      }
    }
    // The physics world's own rules: a convex piece of 3 to 8 vertices with some area.
    const std::string problem = engine::fixtureProblem(def);
    // The check needs the finished, scaled shape, so it comes last; an empty text means no
    // objection.
    if (!problem.empty()) return fail(where, problem);
    return true;
  }

  // Fills def and id as it goes, so after a false both may be half set and must be dropped. A
  // missing "pe_fixture_id" leaves id empty and a missing "isSensor" keeps the default.
  bool fixture(const json& f, std::string_view where, engine::FixtureDef& def, std::string& id) {
    if (!f.is_object()) return fail(where, "must be a record");
    auto idIt = f.find("pe_fixture_id");
    if (idIt != f.end()) {
      if (!idIt->is_string()) return fail(where, "\"pe_fixture_id\" must be a text");
      id = idIt->get<std::string>();
    }
    if (!material(f, "density", where, def.density) || !material(f, "friction", where, def.friction) ||
        !material(f, "bounce", where, def.bounce))
      return false;
    auto sensor = f.find("isSensor");
    if (sensor != f.end()) {
      if (!sensor->is_boolean()) return fail(where, "\"isSensor\" must be true or false");
      def.isSensor = sensor->get<bool>();
    }
    return filter(f, where, def.filter) && shape(f, where, def);
  }

  std::optional<OutlineSet> read(std::string_view text) {
    if (!(std::isfinite(scale) && scale > 0)) {
      fail("outline set", "the scale factor must be a positive number");
      return std::nullopt;
    }
    json doc;
    try {
      // Bad syntax makes parse throw; the catch turns that into an ordinary failure with the
      // parser's own message.
      doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
      fail("outline set", std::string("not valid JSON: ") + e.what());
      return std::nullopt;
    }
    // doc.end() stands both for a top level that is no record and for a record without the key, so
    // the next test covers the two before data is dereferenced.
    auto data = doc.is_object() ? doc.find("data") : doc.end();
    if (data == doc.end() || !data->is_object()) {
      fail("outline set", "needs a \"data\" record of bodies");
      return std::nullopt;
    }
    OutlineSet set;
    for (auto body = data->begin(); body != data->end(); ++body) {
      const std::string where = "body " + inQuotes(body.key());
      if (!body->is_array() || body->empty()) {
        fail(where, "must be a list of one or more fixtures");
        return std::nullopt;
      }
      OutlineSet::Outline outline;
      for (size_t i = 0; i < body->size(); ++i) {
        engine::FixtureDef def;
        std::string id;
        if (!fixture((*body)[i], where + ", fixture " + std::to_string(i + 1), def, id)) return std::nullopt;
        // The two lists grow together, even for an empty id, so ids[i] belongs to fixtures[i].
        outline.fixtures.push_back(std::move(def));
        outline.ids.push_back(std::move(id));
      }
      set.bodies_.emplace(body.key(), std::move(outline));
    }
    return set;
  }
};

// The reference points into the set unless the name is unknown, so it must not be used after the
// set is gone.
const std::vector<engine::FixtureDef>& OutlineSet::get(std::string_view body) const {
  auto it = bodies_.find(body);
  return it == bodies_.end() ? kNoFixtures : it->second.fixtures;
}

// Positions count from 1, as in the reader's messages: 1 gives ids[0], while 0 or a number past
// the end gives nothing. A fixture without an id gives an empty text instead.
std::optional<std::string> OutlineSet::getFixtureId(std::string_view body, size_t position) const {
  auto it = bodies_.find(body);
  if (it == bodies_.end() || position < 1 || position > it->second.ids.size()) return std::nullopt;
  return it->second.ids[position - 1];
}

std::vector<std::string> OutlineSet::bodyNames() const {
  std::vector<std::string> out;
  for (const auto& [name, outline] : bodies_) out.push_back(name);
  return out;
}

OutlineResult readOutlineSet(std::string_view text, float scale) {
  OutlineReader reader{scale, {}};
  OutlineResult result;
  result.set = reader.read(text);
  if (!result.set) result.error = std::move(reader.error);
  return result;
}

std::optional<std::string_view> outlineSetText(std::string_view setName) {
  if (setName == "8bitShape") return std::string_view(kOutline8bitShape);
  if (setName == "shape") return std::string_view(kOutlineShape);
  return std::nullopt;
}

OutlineResult physicsData(std::string_view setName, float scale) {
  const auto text = outlineSetText(setName);
  if (!text) return {std::nullopt, "no outline set is named " + inQuotes(setName)};
  OutlineResult result = readOutlineSet(*text, scale);
  // Puts the set's name before the reader's place and reason, as in: outline set "shape", body
  // "car1", fixture 2: "density" is missing.
  if (!result.ok()) result.error = "outline set " + inQuotes(setName) + ", " + result.error;
  return result;
}

}  // namespace brunt::game
