// The campaign's report: a CSV row a run, a JSON summary, and a page with three plots drawn
// with Cairo, readable by a designer without any other tool.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/campaign/campaign.hpp"
#include "engine/probes.hpp"

namespace brunt::app::campaign {
namespace {

// Both arrays share the index order US, Canada, euro with the earned, wallet, spent and price
// arrays of the report, so a change of order here must be made there too.
constexpr std::array<const char*, 3> kCurrencies{"usa", "can", "eur"};
constexpr std::array<const char*, 3> kCurrencyNames{"US dollars", "Canadian dollars", "euros"};

// Numbers as the trace prints them: the shortest exact form.
std::string num(double v) { return engine::formatProbe(engine::ProbeValue(v)); }

// Replaces the file's content, in binary mode so that line ends stay as written. The stream does
// not throw by itself: a failed open, write or flush leaves it in a failed state, which the one
// test at the end sees. Without the flush, an error on buffered text would first happen in the
// destructor and be lost.
void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text;
  f.flush();
  if (!f) throw std::runtime_error("cannot write '" + file.string() + "'");
}

// --- plots -----------------------------------------------------------------------------

struct Rgb {
  // Each channel runs from 0 to 1, the range Cairo takes.
  double r, g, b;
};
// The first three colours serve the currencies in one plot and the cities in another; the last, a
// grey, is also what courseColour gives an unknown course.
constexpr std::array<Rgb, 6> kPalette{{{0.85, 0.2, 0.15}, {0.15, 0.45, 0.8}, {0.2, 0.6, 0.25},
                                       {0.85, 0.55, 0.1}, {0.55, 0.3, 0.7}, {0.35, 0.35, 0.35}}};

struct Series {
  std::string label;
  // Entry i is drawn at run i + 1, so leaving a run out would shift the later points to the left.
  std::vector<double> values;  // one a run
  Rgb colour;
};

// Owns a Cairo surface and its context. The constructor paints background, title and grid, so what
// line, bar, mark and legend draw afterwards lies on top, in the order of the calls, and save
// writes the picture as it then stands.
class Plot {
 public:
  // Both values end up above zero because px divides by runs_ and py by maxY_: an empty report
  // still gives a plot one run wide and 1 high. If Cairo cannot create the surface it returns one
  // in an error state, and the failure comes out as the exception in save.
  Plot(const std::string& title, double maxY, int runs) : runs_(std::max(runs, 1)), maxY_(maxY > 0 ? maxY : 1) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cr_ = cairo_create(surface_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, 16);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_move_to(cr_, kLeft, 24);
    cairo_show_text(cr_, title.c_str());
    // Needs runs_, maxY_ and the context, so it runs last. It leaves its own colour, line width
    // and font size set; the drawing methods set what they need again.
    axes();
  }
  // A copy would hold the same two handles and release them a second time.
  Plot(const Plot&) = delete;
  Plot& operator=(const Plot&) = delete;
  ~Plot() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }

  // Centre of a run's slot, counting from 1. With 10 runs a slot is 670 / 10 = 67 pixels wide, so
  // run 1 sits at 103.5 and run 10 at 706.5.
  double px(double run) const { return kLeft + (run - 0.5) * (kW - kLeft - kRight) / runs_; }
  // Image rows grow downwards, so the value is subtracted: 0 lies at row 320 and maxY_ at row 40.
  // A larger value is not clamped and runs into the title's margin.
  double py(double v) const { return kH - kBottom - v * (kH - kTop - kBottom) / maxY_; }

  void line(const Series& s, int legendSlot) {
    colour(s.colour);
    cairo_set_line_width(cr_, 2);
    for (size_t i = 0; i < s.values.size(); ++i) {
      const double x = px(static_cast<double>(i) + 1), y = py(s.values[i]);
      if (i == 0)
        cairo_move_to(cr_, x, y);
      else
        cairo_line_to(cr_, x, y);
    }
    // Stroking also clears the path, so the next shape does not continue from this line.
    cairo_stroke(cr_);
    legend(s.label, s.colour, legendSlot);
  }

  void bar(double run, double value, const Rgb& c) {
    colour(c);
    // A bar fills 70% of its slot, which leaves a gap between neighbours; at 500 runs that would
    // be 0.94 pixels, so the floor of 2 keeps it visible.
    const double w = std::max(2.0, 0.7 * (kW - kLeft - kRight) / runs_);
    cairo_rectangle(cr_, px(run) - w / 2, py(value), w, py(0) - py(value));
    cairo_fill(cr_);
  }

  void mark(double run, double value, const Rgb& c) {
    colour(c);
    // Wider than the bar of the same run, so its ends stick out on both sides: with 10 runs 60.3
    // pixels against 46.9.
    const double w = std::max(4.0, 0.9 * (kW - kLeft - kRight) / runs_);
    cairo_set_line_width(cr_, 2);
    cairo_move_to(cr_, px(run) - w / 2, py(value));
    cairo_line_to(cr_, px(run) + w / 2, py(value));
    cairo_stroke(cr_);
  }

  void legend(const std::string& label, const Rgb& c, int slot) {
    // Four entries fit in a row, and the integer division moves on to the next: slot 5 lands in
    // the second column of the second row, at x 255 and y 72.
    const double x = kLeft + 10 + (slot % 4) * 175.0, y = kTop + 14 + (slot / 4) * 18.0;
    colour(c);
    cairo_rectangle(cr_, x, y - 9, 12, 10);
    cairo_fill(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_font_size(cr_, 12);
    cairo_move_to(cr_, x + 16, y);
    cairo_show_text(cr_, label.c_str());
  }

  void save(const std::filesystem::path& file) {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.string().c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write '" + file.string() + "'");
  }

 private:
  static constexpr int kW = 760, kH = 360, kLeft = 70, kRight = 20, kTop = 40, kBottom = 40;
  void colour(const Rgb& c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }
  void axes() {
    cairo_set_source_rgb(cr_, 0.8, 0.8, 0.8);
    cairo_set_line_width(cr_, 1);
    cairo_set_font_size(cr_, 11);
    for (int i = 0; i <= 4; ++i) {
      const double v = maxY_ * i / 4, y = py(v);
      cairo_set_source_rgb(cr_, 0.85, 0.85, 0.85);
      cairo_move_to(cr_, kLeft, y);
      cairo_line_to(cr_, kW - kRight, y);
      cairo_stroke(cr_);
      cairo_set_source_rgb(cr_, 0.2, 0.2, 0.2);
      // The label is rounded but the line is not: with maxY_ at 132.3 the first line above zero is
      // at 33.075 and reads 33.
      const std::string t = num(std::round(v));
      cairo_move_to(cr_, 6, y + 4);
      cairo_show_text(cr_, t.c_str());
    }
    // Thins out the run numbers so they do not overlap: up to 29 runs are all labelled, while 100
    // runs give a step of 6 and the labels 1, 7, 13 up to 97.
    const int step = std::max(1, runs_ / 15);
    for (int r = 1; r <= runs_; r += step) {
      const std::string t = std::to_string(r);
      cairo_move_to(cr_, px(r) - 4, kH - kBottom + 16);
      cairo_show_text(cr_, t.c_str());
    }
    cairo_move_to(cr_, kW / 2.0 - 10, kH - 8);
    cairo_show_text(cr_, "run");
  }
  int runs_;
  double maxY_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

Rgb courseColour(const std::string& course) {
  if (course == "route66") return kPalette[0];
  if (course == "montreal") return kPalette[1];
  if (course == "paris") return kPalette[2];
  return kPalette[5];
}

void plotWallets(const Report& report, const std::filesystem::path& file) {
  double top = 0;
  std::array<Series, 3> s;
  for (size_t c = 0; c < 3; ++c) {
    s[c] = {kCurrencyNames[c], {}, kPalette[c]};
    for (const RunRow& r : report.runs) {
      s[c].values.push_back(r.wallet[c]);
      top = std::max(top, r.wallet[c]);
    }
  }
  // The factor 1.3 keeps the highest wallet at about three quarters of the height, below the
  // legend.
  Plot plot("Wallet after each run", top * 1.3 + 1, static_cast<int>(report.runs.size()));
  for (size_t c = 0; c < 3; ++c) plot.line(s[c], static_cast<int>(c));
  plot.save(file);
}

void plotDistances(const Report& report, const std::filesystem::path& file) {
  double top = 0;
  // The course's length counts as well as the distance, so that the mark of a run that ended early
  // still fits in the plot.
  for (const RunRow& r : report.runs) top = std::max({top, r.distance, report.courseLength(r.course)});
  Plot plot("Distance of each run (bars) against its course's length (marks)", top * 1.3,
            static_cast<int>(report.runs.size()));
  for (const RunRow& r : report.runs) {
    // The bar goes first, as it would otherwise cover the mark where the distance passes the
    // length.
    plot.bar(r.index, r.distance, courseColour(r.course));
    plot.mark(r.index, report.courseLength(r.course), {0, 0, 0});
  }
  plot.legend("Road 66", courseColour("route66"), 0);
  plot.legend("Montreal", courseColour("montreal"), 1);
  plot.legend("Paris", courseColour("paris"), 2);
  plot.save(file);
}

void plotUpgrades(const Report& report, const std::filesystem::path& file) {
  const auto items = reportedUpgrades();
  // The scale is fixed at 8, which puts the grid lines at 0, 2, 4, 6 and 8; a level above 8 would
  // leave the plot.
  Plot plot("Upgrade levels after each run", 8, static_cast<int>(report.runs.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    Series s{std::string(items[i]->title), {}, kPalette[i % kPalette.size()]};
    // A run with fewer levels than there are upgrades counts the absent ones as 0, so the series
    // keeps one value a run.
    for (const RunRow& r : report.runs) s.values.push_back(i < r.levels.size() ? r.levels[i] : 0);
    plot.line(s, static_cast<int>(i));
  }
  plot.save(file);
}

std::string html(const Report& report) {
  // The totals are read back from the JSON text, so page and summary cannot disagree. The object
  // is const, where looking up an absent key is undefined, so a key renamed in jsonOf must be
  // renamed here too.
  const nlohmann::json summary = nlohmann::json::parse(jsonOf(report));
  std::ostringstream h;
  h << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>The Brunt: campaign</title>\n"
       "<style>body{font-family:sans-serif;margin:2em;max-width:60em}table{border-collapse:collapse}"
       "td,th{border:1px solid #bbb;padding:2px 8px;text-align:right}th{background:#eee}</style></head><body>\n"
       "<h1>The Brunt: a campaign from a new save</h1>\n<p>"
    << report.runs.size() << " runs, " << (report.finished ? "game finished" : "game not finished") << " ("
    << report.stopReason << "). Play time at 30 frames a second: "
    << summary["playTimeSeconds"].get<double>() / 60 << " minutes.</p>\n<h2>Runs to finish each city</h2><table>"
    << "<tr><th>city</th><th>runs of it</th><th>won at run</th></tr>\n";
  // This plain json type sorts its keys, so the rows come as montreal, paris, route66 and not in
  // the order jsonOf wrote them.
  for (const auto& [city, v] : summary["cities"].items())
    h << "<tr><td>" << city << "</td><td>" << v["runs"] << "</td><td>" << (v["wonAtRun"].is_null() ? "-" : v["wonAtRun"].dump())
      << "</td></tr>\n";
  h << "</table>\n<h2>Money</h2><table><tr><th>currency</th><th>earned</th><th>spent</th></tr>\n";
  for (size_t c = 0; c < 3; ++c)
    h << "<tr><td>" << kCurrencyNames[c] << "</td><td>" << summary["earned"][kCurrencies[c]] << "</td><td>"
      << summary["spent"][kCurrencies[c]] << "</td></tr>\n";
  h << "</table>\n<p><img src=\"wallet.png\" alt=\"wallet per currency\"></p>\n"
       "<p><img src=\"distance.png\" alt=\"distance per run\"></p>\n"
       "<p><img src=\"upgrades.png\" alt=\"upgrade levels\"></p>\n<h2>Purchases in order</h2><table>"
       "<tr><th>after run</th><th>item</th><th>level</th><th>US</th><th>CAN</th><th>EUR</th></tr>\n";
  for (const Purchase& p : report.purchases)
    h << "<tr><td>" << p.afterRun << "</td><td>" << p.item << "</td><td>" << p.level << "</td><td>" << num(p.price[0])
      << "</td><td>" << num(p.price[1]) << "</td><td>" << num(p.price[2]) << "</td></tr>\n";
  h << "</table>\n<p>The runs, a row each: <a href=\"campaign.csv\">campaign.csv</a>; the summary: "
       "<a href=\"campaign.json\">campaign.json</a>.</p>\n</body></html>\n";
  return h.str();
}

}  // namespace

std::string csvOf(const Report& report) {
  std::ostringstream out;
  out << "run,course,outcome,distance,score,earnedUsa,earnedCan,earnedEur,walletUsa,walletCan,walletEur,"
         "nerds,cars,holes,credited";
  // The header takes its level columns from reportedUpgrades while the rows print r.levels as it
  // is, so both must have the same length and order or the columns after them shift.
  for (const game::ItemInfo* item : reportedUpgrades()) out << ',' << item->key;
  out << ",frames\n";
  for (const RunRow& r : report.runs) {
    out << r.index << ',' << r.course << ',' << (r.won ? "won" : "lost") << ',' << num(r.distance) << ','
        << num(r.score);
    for (double v : r.earned) out << ',' << num(v);
    for (double v : r.wallet) out << ',' << num(v);
    out << ',' << r.nerds << ',' << r.cars << ',' << r.holes << ',' << (r.credited ? 1 : 0);
    for (int level : r.levels) out << ',' << level;
    out << ',' << r.frames << '\n';
  }
  return out.str();
}

std::string jsonOf(const Report& report) {
  nlohmann::ordered_json j;
  j["runs"] = report.runs.size();
  j["finished"] = report.finished;
  j["stopReason"] = report.stopReason;
  j["totalFrames"] = report.totalFrames;
  // Frames become seconds at 30 a second: 54000 frames are 1800 seconds, which the page shows as
  // 30 minutes.
  j["playTimeSeconds"] = static_cast<double>(report.totalFrames) / 30.0;
  int64_t runFrames = 0;
  for (const RunRow& r : report.runs) runFrames += r.frames;
  j["runTimeSeconds"] = static_cast<double>(runFrames) / 30.0;
  nlohmann::ordered_json cities;
  for (const char* city : {"route66", "montreal", "paris"}) {
    int runs = 0;
    std::optional<int> wonAt;
    for (const RunRow& r : report.runs) {
      if (r.course != city) continue;
      // Counts the runs up to and including the first win, so this test must come before wonAt is
      // set. If runs 1 and 2 are route66, the second is won and run 4 is route66 again, the city
      // gets 2 runs and wonAtRun 2. A city without a win counts its runs and gets null.
      if (!wonAt) ++runs;
      if (r.won && !wonAt) wonAt = r.index;
    }
    cities[city]["runs"] = runs;
    cities[city]["wonAtRun"] = wonAt ? nlohmann::ordered_json(*wonAt) : nlohmann::ordered_json(nullptr);
  }
  j["cities"] = cities;
  for (size_t c = 0; c < 3; ++c) {
    double earned = 0;
    for (const RunRow& r : report.runs) earned += r.earned[c];
    j["earned"][kCurrencies[c]] = earned;
    j["spent"][kCurrencies[c]] = report.spent[c];
  }
  // Starts as an explicit array so that a campaign without purchases writes [] and not null.
  nlohmann::ordered_json bought = nlohmann::ordered_json::array();
  for (const Purchase& p : report.purchases)
    bought.push_back({{"afterRun", p.afterRun},
                      {"item", p.item},
                      {"level", p.level},
                      {"price", {p.price[0], p.price[1], p.price[2]}}});
  j["purchases"] = bought;
  return j.dump(2) + "\n";
}

// Stops at the first file that fails, leaving the earlier ones in place. The page comes last,
// after the images and files it links to by these same names. The folder is not created here.
void writeReport(const Report& report, const std::filesystem::path& dir) {
  writeFile(dir / "campaign.csv", csvOf(report));
  writeFile(dir / "campaign.json", jsonOf(report));
  plotWallets(report, dir / "wallet.png");
  plotDistances(report, dir / "distance.png");
  plotUpgrades(report, dir / "upgrades.png");
  writeFile(dir / "campaign.html", html(report));
}

}  // namespace brunt::app::campaign
