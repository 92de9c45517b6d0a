/*
 * Turns a sheet that describes a run of seasons into three tables: the seasons with their dates,
 * the steps of the tracks, and the tasks with their hours. The sheet is first cut into bracketed
 * sections; the calendar is then read as pairs of key and value, the others as rows under a
 * header. The checks on the calendar and the tasks come before the loops, whose arithmetic relies
 * on them. A ParseError on the way is reported against the sheet, and then none of the three
 * tables is made.
 */
#include "pack/pass_seasons.h"

#include <algorithm>
#include <span>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "core/time/date_time.h"
#include "pack/sheet.h"

namespace fern::pack {
namespace {

using Cells = OrderedMap<std::string, std::string>;  // by column

// A task's id is its season's id times this, plus a running number from 1 to 999: season 2 holds
// 2001 to 2999.
constexpr int kTasksPerSeason = 1000;
// In the same way, step 7 of track 2 gets the id 207.
constexpr int kStepsPerTrack = 100;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;

// Columns that name a text of the game.
constexpr std::string_view kTextColumns[] = {"NameKey", "DescKey",        "FreeName",    "FreeDescription",
                                             "VipName", "VipDescription", "TaskNameKey", "TaskTipKey"};
// The kind of a column follows from its name alone; a column in neither this list nor the one
// above is written as plain text.
constexpr std::string_view kTemplateColumns[] = {"GateUIRes", "PreviewUIRes", "StartUIRes"};
constexpr std::string_view kTimeColumns[] = {"PreviewTimeStamp", "StartTimeStamp", "RewardTimeStamp", "CloseTimeStamp"};

// A section of the description: its header (none for the calendar) and its lines.
struct Section {
  int line = 0;
  std::vector<SheetLine> lines;
};

struct Row {
  int line = 0;
  Cells cells;
};

// The outer quotes keep a comma from splitting the cell, and inner ones are doubled: 5" pot
// becomes "5"" pot".
std::string Quote(std::string_view cell) { return '"' + ReplaceAll(cell, "\"", "\"\"") + '"'; }

// The rows of a section whose first line is its header; the first column names the row.
std::vector<Row> Rows(const Section& section) {
  std::vector<Row> rows;
  if (section.lines.empty()) return rows;
  const SheetLine& header = section.lines.front();
  for (const SheetLine& line : std::span(section.lines).subspan(1)) {
    // A shorter row is fine: its missing cells stay out of the map, so that each reader chooses
    // its own default. A longer one would have cells without a column name.
    if (line.cells.size() > header.cells.size()) throw ParseError("the row has more cells than the header has columns");
    Row row{line.number, {}};
    for (size_t i = 0; i < line.cells.size(); ++i) {
      if (line.cells[i]) row.cells.Set(OrEmpty(header.At(i)), *line.cells[i]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A table written out: its header with the kinds of the columns that name something, then its rows.
class TableWriter {
 public:
  // Keeps the order of first mention and ignores repeats, so the columns of each row can simply be
  // passed in. A cell whose column was never named here is not written.
  void Column(std::string_view name) {
    if (!Contains(columns, std::string(name))) columns.emplace_back(name);
  }
  void Add(int id, const Cells& cells) { rows.emplace_back(id, cells); }

  std::string Text() const {
    std::string text = "id";
    for (const std::string& column : columns) text += ',' + column;
    text += "\n@kind";
    for (const std::string& column : columns) {
      text += ',';
      if (Contains(kTextColumns, std::string_view(column)))
        text += "textkey";
      else if (Contains(kTemplateColumns, std::string_view(column)))
        text += "template";
      else
        text += "text";
    }
    // Cells that a row leaves out, as a test's rows do, read as nothing.
    text += "\n@default";
    for (size_t i = 0; i < columns.size(); ++i) text += ",-1";
    text += '\n';
    for (const auto& [id, cells] : rows) {
      text += ToText(id);
      for (const std::string& column : columns) text += ',' + Quote(cells.GetOr(column, "-1"));
      text += '\n';
    }
    return text;
  }

 private:
  std::vector<std::string> columns;
  std::vector<std::pair<int, Cells>> rows;
};

// The dotted local date and time of the tables, "2026.1.5.0.0.0".
std::string Dotted(DateTime time) { return Format("{0}.{1}.{2}.0.0.0", time.Year(), time.Month(), time.Day()); }

DateTime ParseDate(std::string_view text) {
  const std::vector<std::string_view> parts = SplitNonEmpty(text, '.');
  if (parts.size() != 3) throw ParseError(Format("\"{0}\" is no date of the form year.month.day", text));
  return DateTime(ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2]));
}

struct Calendar {
  DateTime firstStart;
  int seasons = 0;
  int days = 0;
  int previewDays = 0;
  int rewardDays = 0;
  int dailyPerDay = 0;
  int firstId = 1;
};

Calendar ReadCalendar(const Section& section) {
  Cells values;
  for (const SheetLine& line : section.lines) values.Set(OrEmpty(line.At(0)), OrEmpty(line.At(1)));
  const auto number = [&](std::string_view key) {
    const std::string* value = values.Find(std::string(key));
    if (!value) throw ParseError(Format("the calendar lacks {0}", key));
    return ParseInt(*value);
  };
  const std::string* first = values.Find("FirstStart");
  if (!first) throw ParseError("the calendar lacks FirstStart");
  // The values are given by position and must follow the order of the fields. They are read from
  // left to right, so the first missing key is the one reported.
  Calendar calendar{ParseDate(*first),    number("Seasons"),     number("Days"),   number("PreviewDays"),
                    number("RewardDays"), number("DailyPerDay"), number("FirstId")};
  // A reward phase shorter than the season leaves at least one running day. An announcement
  // shorter than the season begins after the season before it has started.
  if (calendar.seasons < 1 || calendar.days < 2 || calendar.rewardDays < 0 || calendar.rewardDays >= calendar.days ||
      calendar.previewDays < 0 || calendar.previewDays >= calendar.days || calendar.dailyPerDay < 0)
    throw ParseError(
        "the calendar needs a season or more, of two days or more, with a shorter announcement and reward");
  return calendar;
}

}  // namespace

std::vector<SourceFile> ExpandPassSeasons(PackContext& context, const SourceFile& file) {
  const std::vector<SheetLine> lines = ReadSheet(context, file);
  OrderedMap<std::string, Section> sections;
  std::string current;
  for (const SheetLine& line : lines) {
    const std::string first = OrEmpty(line.At(0));
    if (first.starts_with('[') && first.ends_with(']')) {
      current = first.substr(1, first.size() - 2);
      sections.Set(current, Section{line.number, {}});
      continue;
    }
    if (current.empty()) {
      context.Error(file, line.number, "a line before the first [section]");
      continue;
    }
    sections.At(current).lines.push_back(line);
  }
  for (const char* name : {"calendar", "looks", "track", "tasks"}) {
    if (!sections.Contains(name)) context.Error(file, 0, Format("the description lacks its [{0}]", name));
  }
  // Faults that ReadSheet reported stop the work here too. Past this point all four sections
  // exist, which the lookups below count on.
  if (!context.Errors().empty()) return {};

  try {
    const Calendar calendar = ReadCalendar(sections.At("calendar"));
    const std::vector<Row> looks = Rows(sections.At("looks"));
    const std::vector<Row> steps = Rows(sections.At("track"));
    const std::vector<Row> tasks = Rows(sections.At("tasks"));
    if (looks.empty()) throw ParseError("[looks] has no look");

    // The track: rows numbered by track and step, their scores rising.
    TableWriter points;
    points.Column("PassPointId");
    OrderedMap<int, int> lastScore;  // by track
    for (const Row& step : steps) {
      // A row without a track belongs to track 1; one whose track is no number becomes 0 and is
      // refused below.
      const int track = TryParseInt(step.cells.GetOr("PassPointId", "1")).value_or(0);
      const int number = ParseInt(step.cells.GetOr("step", ""));
      if (track < 1 || number < 1 || number >= kStepsPerTrack)
        throw ParseError(Format("line {0}: a step needs a track of 1 or more and a number from 1 to 99", step.line));
      const int score = ParseInt(step.cells.GetOr("Score", ""));
      // The count starts at 0, so a track's first score must be at least 1. Tracks are compared
      // apart, so their rows may be mixed.
      if (score <= lastScore.GetOr(track, 0))
        throw ParseError(Format("line {0}: the scores of a track must rise", step.line));
      lastScore.Set(track, score);
      Cells cells = step.cells;
      // The number lives on in the id; left in, it would become a column of the table.
      cells.Remove("step");
      cells.Set("PassPointId", ToText(track));
      for (const auto& [column, value] : cells) points.Column(column);
      points.Add(track * kStepsPerTrack + number, cells);
    }

    std::vector<const Row*> daily, weekly;
    for (const Row& task : tasks) {
      const std::string kind = task.cells.GetOr("kind", "");
      if (kind == "day")
        daily.push_back(&task);
      else if (kind == "week")
        weekly.push_back(&task);
      else
        throw ParseError(Format("line {0}: a task's kind is day or week", task.line));
    }
    // Keeps a day from offering the same row twice. It also keeps the remainder below from
    // dividing by zero: with no daily tasks DailyPerDay must be 0, and that loop is not entered.
    if (calendar.dailyPerDay > static_cast<int>(daily.size()))
      throw ParseError("[tasks] has fewer daily tasks than a day offers");

    TableWriter seasons, passTasks;
    // Columns named ahead of the rows come first in the table.
    for (const std::string_view column : kTimeColumns) seasons.Column(column);
    for (const char* column : {"PassId", "SubTaskType", "TaskSwPara1", "TaskSwPara2", "TaskSwPara3", "TaskGroup"})
      passTasks.Column(column);
    const int runningDays = calendar.days - calendar.rewardDays;
    for (int k = 0; k < calendar.seasons; ++k) {
      const int id = calendar.firstId + k;
      const Row& look = looks[k % looks.size()];
      // A season starts on the day the one before it closes: with Days 28, the season at k = 2
      // starts 56 days after the first.
      const DateTime start = calendar.firstStart.AddDays(static_cast<double>(k) * calendar.days);
      // The looks are taken in turn, so each season works on a copy. The times are set afterwards
      // and win over a column of the same name in the look.
      Cells cells = look.cells;
      cells.Remove("look");
      cells.Set("PreviewTimeStamp", Dotted(start.AddDays(-calendar.previewDays)));
      cells.Set("StartTimeStamp", Dotted(start));
      cells.Set("RewardTimeStamp", Dotted(start.AddDays(runningDays)));
      cells.Set("CloseTimeStamp", Dotted(start.AddDays(calendar.days)));
      for (const auto& [column, value] : cells) seasons.Column(column);
      seasons.Add(id, cells);

      // Each day of the running phase offers its share of the daily tasks, in turn; each week all the weekly ones.
      int number = 1;
      const auto addTask = [&](const Row& task, int type, int fromHour, int toHour) {
        if (number >= kTasksPerSeason) throw ParseError("a season has more tasks than its ids allow");
        Cells row = task.cells;
        // Taken before the cell is removed, since it goes on under the name TaskGroup; a row
        // without it gets group 0.
        const std::string group = row.GetOr("task", "0");
        row.Remove("task");
        row.Remove("kind");
        row.Set("PassId", ToText(id));
        row.Set("SubTaskType", ToText(type));
        row.Set("TaskSwPara1", ToText(fromHour));
        row.Set("TaskSwPara2", ToText(toHour));
        row.Set("TaskGroup", group);
        for (const auto& [column, value] : row) passTasks.Column(column);
        passTasks.Add(id * kTasksPerSeason + number++, row);
      };
      for (int day = 0; day < runningDays; ++day) {
        for (int j = 0; j < calendar.dailyPerDay; ++j) {
          // The turn runs on from day to day: with 5 daily tasks and 3 a day, day 0 offers rows 0,
          // 1, 2 and day 1 rows 3, 4, 0.
          const Row& task = *daily[(day * calendar.dailyPerDay + j) % daily.size()];
          addTask(task, 2, day * kHoursPerDay, (day + 1) * kHoursPerDay);
        }
      }
      // The last week ends with the running days, as the season's tasks do, not on the week's seventh day.
      for (int week = 0; week * kDaysPerWeek < runningDays; ++week) {
        const int from = week * kDaysPerWeek * kHoursPerDay;
        // With 25 running days, the week at index 3 starts at hour 504 and ends at hour 600, not
        // 672.
        const int to = std::min((week + 1) * kDaysPerWeek, runningDays) * kHoursPerDay;
        for (const Row* task : weekly) addTask(*task, 3, from, to);
      }
    }

    const auto made = [&](std::string name, std::string text) {
      // The path stays that of the description, for its stamp, and the layer decides where the
      // packer inserts the table.
      return SourceFile{std::move(name), file.path, file.layer, std::move(text)};
    };
    return {made("tables/table_pass.csv", seasons.Text()), made("tables/table_pass_points.csv", points.Text()),
            made("tables/table_pass_task.csv", passTasks.Text())};
  } catch (const ParseError& error) {
    context.Error(file, 0, error.what());
    return {};
  }
}

}  // namespace fern::pack
