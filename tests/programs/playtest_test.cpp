/*
 * Runs the built programs as child processes and judges them by their exit code, the JSON lines
 * they answer with, their one line of complaint and the pictures they save. The damage tests share
 * a path: read the baked index or a page, change a piece of it, put a copy of the game with that
 * change into a temporary folder, start it there, and check what it says or draws. Commands are
 * passed as lines of text.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/pictures.h"
#include "support/process.h"

namespace tests {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The program's path is put before the options, so callers give the options alone. A line that is
// not JSON makes the parser throw, which fails the test as well.
std::vector<json> answersTo(const std::string& commands, std::vector<std::string> options) {
  options.insert(options.begin(), programPath("playtest"));
  Process playtest(options, commands);
  EXPECT_EQ(playtest.exitCode(), 0) << playtest.err();
  std::vector<json> answers;
  std::istringstream lines(playtest.out());
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

/// The program fails, and says why in one line.
void expectOneLineThat(const testing::Matcher<std::string>& says, const std::vector<std::string>& command,
                       const std::string& input = "") {
  Process program(command, input);
  // An exit code must exist and differ from 0, so a program that was ended by a signal does not
  // pass as one that failed properly.
  EXPECT_THAT(program.exitCode(), testing::Optional(testing::Ne(0))) << testing::DescribeMatcher<std::string>(says);
  std::vector<std::string> lines;
  std::istringstream text(program.err());
  for (std::string line; std::getline(text, line);) {
    const bool usual = line.starts_with("info: ") || line.starts_with("warning: Create _Zirk");  // in every launch
    if (!usual) lines.push_back(line);
  }
  // The list must hold a single line, so silence fails as much as a second complaint does.
  EXPECT_THAT(lines, testing::ElementsAre(says));
}

void expectOneLineNaming(const std::string& thing, const std::vector<std::string>& command,
                         const std::string& input = "") {
  expectOneLineThat(testing::HasSubstr(thing), command, input);
}

/// The place in a list of the entry of that name.
size_t placeOf(const json& list, const std::string& name) {
  const auto found = std::ranges::find(list, json(name), [](const json& entry) { return entry.at("name"); });
  // Throwing ends the test here; otherwise the list's size would be taken for a place and the
  // index changed at the wrong entry.
  if (found == list.end()) throw std::out_of_range("no " + name);
  return static_cast<size_t>(found - list.begin());
}

TEST(Playtest, TheSameSeedAndCommandsGiveTheSameAnswers) {
  const std::string commands = "play 9\nplay 9\nplay 9\nplay 60\nplay 60\nplay 9\nlook\n";
  const auto first = answersTo(commands, {"--seed", "5"});
  EXPECT_TRUE(first == answersTo(commands, {"--seed", "5"}));
  // Another seed must change the answers, or the comparison above would prove nothing about the
  // seed.
  EXPECT_TRUE(first != answersTo(commands, {"--seed", "6"}));
}

TEST(Playtest, AnswersEachLineAndGoesOnAfterABadOne) {
  const TempFolder folder;
  const auto answers = answersTo(
      "wait 1\nwait\nwait -1\npress 1\nfly\n\nlook now\nshot /no/such/folder.png\npress 0.5 0.25\nlook\nshot " +
          folder.path() + "/a.png\n",
      {"--scene", "levelDrown", "--fps", "20", "--size", "400x300"});
  // Eleven lines went in, the empty one included, and each gets an answer. The first is good, 1 to
  // 7 are errors, and 8 to 10 are the press, the look and the shot.
  ASSERT_EQ(answers.size(), 11u);
  for (size_t i = 1; i <= 7; ++i) EXPECT_TRUE(answers[i].contains("error")) << answers[i];
  // One second of waiting and one frame of 1/20 second for the press: the bad lines in between
  // take no time.
  EXPECT_EQ(answers[8]["time"], 1.05);
  EXPECT_EQ(answers[8]["sounds"].size(), 1u);
  EXPECT_EQ(answers[9]["roots"], json{"levelDrown"});
  const auto& objects = answers[9]["objects"];
  const auto animal = std::ranges::find_if(objects, [](const json& object) { return object["name"] == "animal_0"; });
  ASSERT_NE(animal, objects.end());
  EXPECT_EQ((*animal)["animation"], "inWater1");
  EXPECT_EQ((*animal)["touch"].size(), 4u);
  const auto& drawn = (*animal)["bounds"];
  ASSERT_EQ(drawn.size(), 4u);
  // Both boxes run left, bottom, right, top. They overlap when each begins before the other ends
  // on both axes, which is what the four comparisons below ask.
  const auto& touch = (*animal)["touch"];
  EXPECT_TRUE(drawn[0] < touch[2] && touch[0] < drawn[2] && drawn[1] < touch[3] && touch[1] < drawn[3])
      << "what the animal draws lies about where it is touched";
  EXPECT_GT(folder.read("a.png").size(), 20000u) << "a blank picture would pack far smaller";
}

/// Where a program lies on PATH.
std::string whereIs(const std::string& program) {
  std::istringstream folders(std::getenv("PATH"));
  // The folders are tried in the order of PATH, so the result is the program that a shell would
  // start.
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return folder + "/" + program;
  }
  throw std::runtime_error(program + " is not on PATH");
}

/// The program that a desktop entry's Exec line starts: its first word, unquoted and unescaped by the desktop's rules.
std::string programOfEntry(const std::string& entry) {
  // The line break is part of the search, so that a TryExec line is not taken for Exec. The value
  // starts 6 characters on, after the break and "Exec=".
  const size_t exec = entry.find("\nExec=");
  if (exec == std::string::npos) return "";
  // For a break at 10 and the next at 30 the value starts at 16 and has 30 - 10 - 6 = 14
  // characters. Without a next break the length is huge, and substr stops at the end of the text.
  std::string value = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
  std::string unescaped;  // a string's escapes first
  for (size_t i = 0; i < value.size(); ++i)
    unescaped += value[i] == '\\' && i + 1 < value.size() ? value[++i] : value[i];
  std::string program;
  // A quoted program may hold spaces and runs to the next quote that has no backslash before it.
  // An unquoted one ends at the first space, where its arguments begin.
  if (unescaped.starts_with('"')) {
    for (size_t i = 1; i < unescaped.size() && unescaped[i] != '"'; ++i) {
      program += unescaped[i] == '\\' ? unescaped[++i] : unescaped[i];
    }
  } else {
    program = unescaped.substr(0, unescaped.find(' '));
  }
  std::string plain;  // %% stands for %
  // This comes last, when the quoting is gone: "%%u" becomes "%u", the second sign being skipped
  // by the i++. At the last character the look ahead reads the string's closing zero, which
  // std::string allows.
  for (size_t i = 0; i < program.size(); ++i)
    plain += program[i] == '%' && program[i + 1] == '%' ? program[i++] : program[i];
  return plain;
}

TEST(Install, GivesACopyThatRunsFromAnywhereWithAnEntryThatStartsIt) {
  const TempFolder folder;
  // The space, the dollar sign, the quotes and the percent sign each need a different kind of
  // escaping in the entry, so a path that survives them shows that the levels are applied in the
  // right order.
  const std::string prefix = folder.path() + "/opt/cub ahoy $1 \"%u\"";  // not on PATH, and awkward to quote
  ASSERT_EQ(Process({"cmake", "--install", programPath(""), "--prefix", prefix}).exitCode(), 0);
  for (const char* file : {"icons/hicolor/scalable/apps/cub-ahoy.svg", "doc/cub-ahoy/NOTICES.md"}) {
    // The folder reads by paths relative to itself, so its own path is cut off the front of the
    // prefix.
    EXPECT_NE(folder.read(prefix.substr(folder.path().size()) + "/share/" + file), "") << file;
  }
  const std::string entry = folder.read(prefix.substr(folder.path().size()) + "/share/applications/cub-ahoy.desktop");
  EXPECT_EQ(programOfEntry(entry), prefix + "/bin/cub-ahoy") << entry;
  // Starting in the root folder with a short PATH means that the copy can find its files neither
  // through the current folder nor through PATH.
  Process game({"env", "-C", "/", "PATH=/usr/bin:/bin", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                programOfEntry(entry), "--size", "320x240", "--data-dir", folder.path()});
  // The wait also ends when the game does, so an early crash is reported at once by the check
  // below instead of after the full time.
  EXPECT_TRUE(eventually([&] { return folder.read("settings.json") != "" || !game.isRunning(); }))
      << "the menu is reached";
  EXPECT_TRUE(game.isRunning()) << game.err();
}

TEST(Install, WithoutRootOrSudoTheMissingPackagesAreOneLineOfWhatToDo) {
  const TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);  // for a user without rights
  fs::create_directories(folder.path() + "/tools");
  fs::copy(fs::canonical(assets().folder).parent_path().parent_path() / "tools/prepare", folder.path() + "/tools");
  folder.write("packages.txt", "bash\nno-such-package-of-the-game\n");
  // The tools that it needs and no sudo, whether or not this machine has one.
  fs::create_directory(folder.path() + "/bin");
  for (const char* tool : {"bash", "dirname", "grep", "dpkg-query", "apt-get"}) {
    fs::create_symlink(whereIs(tool), folder.path() + "/bin/" + tool);
  }
  // PATH is replaced for the script alone. It holds nothing but the links made above, so a tool
  // that the script newly needs has to be added to that list.
  std::vector<std::string> command{"env", "PATH=" + folder.path() + "/bin", "bash", folder.path() + "/tools/prepare"};
  // Run as root, the script would have the rights it is meant to lack, so root is given up first.
  // setpriv stands before env and is thus still looked up on the usual PATH.
  if (geteuid() == 0) command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  expectOneLineNaming("run this as root, or install sudo", command);
}

TEST(BadInput, ABadOptionIsNamed) {
  const std::pair<const char*, const char*> cases[]{
      {"--size", "0x0"}, {"--size", "8193x720"}, {"--size", "wide"},         {"--scene", "levelMoon"},
      {"--ship", "6"},   {"--seed", "-1"},       {"--settings", "/no/such"}, {"--colour", "red"}};
  for (const char* program : {"playtest", "cub-ahoy"}) {
    // Both programs must name the option at fault, whether its value is malformed, out of range or
    // unknown, or the option itself does not exist.
    for (const auto& [option, value] : cases) expectOneLineNaming(option, {programPath(program), option, value});
  }
}

TEST(BadInput, APressOrMoveBeyondTheViewCountsAtItsEdge) {
  // Once, this tap sent the claw away for ever.
  const auto answers = answersTo("press -357703 -76481\nrelease\nplay 300\n", {"--scene", "levelCollect"});
  ASSERT_EQ(answers.size(), 3u);
  // Reaching the next scene shows that the game can still be finished after the far tap.
  EXPECT_EQ(answers[2]["scene"], "talkCollect");

  Game game({.width = 400, .height = 300, .scene = "levelDrown"});
  const float edge = game.world().screen().halfWidth();
  game.press({-357703, -76481});
  EXPECT_EQ(game.world().pointer().position, Vec2(-edge, -1));
  // Each axis is limited by itself: a point too far right keeps its height of 0.5, and one too
  // high keeps its 0.1 across.
  for (const auto& [to, seen] : {std::pair{Vec2{5, 0.5f}, Vec2{edge, 0.5f}}, {Vec2{0.1f, 1e30f}, Vec2{0.1f, 1}}}) {
    game.move(to);
    EXPECT_EQ(game.world().pointer().position, seen);
  }
}

TEST(BadInput, NoDisplayIsSaidPlainly) {
  // The variables that could lead to a display or choose a video driver are removed for the child
  // alone, so the result does not depend on the desktop that runs the test.
  expectOneLineNaming(
      "display", {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", programPath("cub-ahoy")});
}

TEST(BadInput, AnEmptyDataFolderIsNamed) {
  // An empty folder given as an option is an error, unlike an empty XDG_DATA_HOME, which is passed
  // over in favour of HOME.
  for (const char* program : {"playtest", "cub-ahoy"})
    expectOneLineNaming("--data-dir", {programPath(program), "--data-dir", ""});
}

TEST(BadInput, ControlCharactersInAPathAreShownAsCodes) {
  const TempFolder folder;
  const std::string odd = folder.path() + "/line\nend\x1b[31m";
  // A folder stands where the settings file should be, which makes the game print the path with
  // its line break and escape character.
  std::filesystem::create_directories(odd + "/settings.json");
  Process game({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", programPath("cub-ahoy"), "--data-dir", odd,
                "--size", "320x240"});
  EXPECT_TRUE(eventually([&] { return game.err().find("settings.json") != std::string::npos; })) << game.err();
  game.signal(SIGTERM);
  EXPECT_THAT(game.err(), testing::HasSubstr("/line\\x0aend\\x1b[31m/settings.json is a folder"));
  // The code \x1b in the text above is four plain characters; the raw byte itself must not reach
  // the terminal.
  EXPECT_THAT(game.err(), testing::Not(testing::HasSubstr("\x1b")));
}

TEST(Start, SigtermEndsTheGameAtOnceAtAnyPointOfItsLoading) {
  const TempFolder data;
  // The pauses are spread from no time at all to 4 seconds, to hit the start at different stages.
  // They share a data folder, so later runs may find what earlier ones stored.
  for (const int milliseconds : {0, 10, 30, 100, 300, 1000, 2000, 4000}) {
    Process game({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", programPath("cub-ahoy"), "--data-dir",
                  data.path(), "--size", "320x240"});
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    game.signal(SIGTERM);
    // The process must be ended by the signal itself; an orderly exit with a code would not match.
    EXPECT_EQ(game.endingSignal(), SIGTERM) << milliseconds << " ms after the start: " << game.err();
  }
}

TEST(BadInput, DamagedBakedArtIsNamed) {
  // The page that holds the sun is the one damaged, and the menu is then drawn, so the damage is
  // met when the shot is taken.
  const std::string page = assets().art.pages().at(assets().art.picture("sea/sun").page).file.filename();
  // These zeros have the page's right length, so comparing sizes would not find them.
  const std::string zeros(fs::file_size(assets().folder / page), '\0');
  std::string crc = bytesOfFile(assets().folder / page);
  crc[crc.find("IDAT") + 100] ^= 1;  // the data's checksum no longer fits it
  // The cases go from text that is no JSON, through JSON without the expected entries, to pages
  // that are too short, of the right size but empty, or wrong by a single bit.
  const std::pair<std::string, std::string> cases[]{
      {"art.json", "{\"pages\": ["}, {"art.json", "{}"}, {page, "short"}, {page, zeros}, {page, crc}};
  for (const auto& [file, text] : cases) {
    const TempFolder copy;
    copyGameWith(copy, "playtest", file, text);
    expectOneLineNaming(file, {copy.path() + "/playtest", "--scene", "mainMenu"}, "shot " + copy.path() + "/a.png\n");
  }
}

TEST(BadInput, APictureOrRigThatTheIndexLacksIsNamedWithIt) {
  const json index = json::parse(bytesOfFile(assets().folder / Art::kIndexFile));
  const json& ship = index["rigs"]["pirateShip"];
  const json& cat = index["rigs"]["cat"];
  // Parts and animations are lists, so the pointer needs a place. It is looked up by name, and the
  // test keeps working when the baker orders them differently.
  const std::string cannon = "/rigs/pirateShip/parts/" + std::to_string(placeOf(ship["parts"], "cannon")) + "/name";
  const std::string inWater =
      "/rigs/cat/animations/" + std::to_string(placeOf(cat["animations"], "inWater1")) + "/name";
  // Each is taken out, or renamed where others refer to it by its place.
  const struct {
    // In a JSON pointer "~1" stands for a slash, so logo~1mark is the single key logo/mark. An
    // empty scene means a start without --scene.
    std::string where, scene, line;
  } cases[]{{"/pictures/logo~1mark", "", "art.json has no picture logo/mark"},
            {"/rigs/cat", "levelDrown", "art.json has no rig cat"},
            {cannon, "mainMenu", "art.json has no part cannon in rig pirateShip"},
            {inWater, "levelDrown", "art.json has no animation inWater1 in rig cat"}};
  for (const auto& [where, scene, line] : cases) {
    json lacking = index;
    const json::json_pointer pointer(where);
    // Erasing a part or an animation would shift the places of those after it and break other
    // references first. A new name leaves the places alone, so the missing name is what the game
    // meets.
    if (pointer.back() == "name") {
      lacking[pointer] = "renamed";
    } else {
      // A key can be erased only from the object that holds it, hence the step up to the parent.
      lacking[pointer.parent_pointer()].erase(pointer.back());
    }
    const TempFolder copy;
    copyGameWith(copy, "playtest", std::string(Art::kIndexFile), lacking.dump());
    std::vector<std::string> command{copy.path() + "/playtest"};
    if (!scene.empty()) command.insert(command.end(), {"--scene", scene});
    expectOneLineNaming(line, command, "wait 1\n");
  }
}

// A number out of its range, a font of more or fewer letters than the game draws, and a page that is not a file of the
// index's own folder, though some of those lead to a page of the right size.
TEST(BadInput, AnImpossibleEntryInTheArtsIndexIsNamed) {
  const json index = json::parse(bytesOfFile(assets().folder / Art::kIndexFile));
  const std::string sun = "/pictures/sea~1sun";
  // A strip, repeated across the view at its width.
  const std::string pier = "/pictures/menu~1pier";
  // The right edge is set from the left one below, for a strip of width 0, 1e-8 or 1e-6. Repeating
  // so narrow a strip across a view of width 2 would take 2 / 1e-6 = 2 million copies or more.
  const double pierLeft = index[json::json_pointer(pier + "/bounds/0")].get<double>();
  json fontShort = index["font"];
  fontShort.erase(fontShort.size() - 1);
  const std::string page = index["pages"][0]["file"];
  // Among the values are some that look harmless once converted: 4294967296 is 2 to the 32nd and
  // becomes page 0 in 32 bits, and 1e-300 becomes 0 as a float. Writing just past an array's end
  // lengthens it, so /font/95 gives the font a letter too many.
  const std::pair<std::string, json> cases[]{{sun + "/pixels/2", 1e308},
                                             {sun + "/pixels/2", 0},
                                             {pier + "/bounds/2", pierLeft + 1e-8},
                                             {pier + "/bounds/2", pierLeft + 1e-6},
                                             {pier + "/bounds/2", pierLeft},
                                             {sun + "/pixels/2", -5},
                                             {sun + "/pixels/0", 1e9},
                                             {sun + "/pixels/1", 0.5},
                                             {sun + "/bounds/0", 1e308},
                                             {sun + "/bounds/0", 5},
                                             {sun + "/page", 1e30},
                                             {sun + "/page", 4294967296},
                                             {sun + "/page", -1},
                                             {"/pages/0/width", 1e9},
                                             {"/pages/0/bytes", -1},
                                             {"/font/95", index["font"][0]},
                                             {"/font", json::array()},
                                             {"/font", fontShort},
                                             {"/pages/0/file", "../assets/" + page},
                                             {"/pages/0/file", "./" + page},
                                             {"/pages/0/file", (fs::absolute(assets().folder) / page).string()},
                                             {"/pages/0/file", ""},
                                             {"/pages/0/file", "."},
                                             {"/pages/0/file", ".."},
                                             {"/rigs/cat/parts/1/parent", 99},
                                             {"/rigs/cat/animations/0/duration", 1e40},
                                             {"/rigs/cub/animations/0/duration", 0},
                                             {"/rigs/cub/animations/0/duration", 1e-300},  // none in floats
                                             {"/rigs/cub/animations/0/duration", 1e4},
                                             {"/rigs/cub/animations/0/channels/0/2", 1e4},
                                             {"/rigs/cub/animations/0/channels/0/3/0/0", 1e4},
                                             {"/rigs/cat/animations/0/channels/0/1", 99}};
  for (const auto& [where, value] : cases) {
    constexpr size_t kShown = 80;  // characters of the value, of which a font has thousands
    SCOPED_TRACE(where + " = " + value.dump().substr(0, kShown));
    json damaged = index;
    // The change is made to a fresh copy of the index in each round, so that one damaged entry
    // cannot hide behind an earlier one.
    damaged[json::json_pointer(where)] = value;
    const TempFolder copy;
    copyGameWith(copy, "playtest", std::string(Art::kIndexFile), damaged.dump());
    expectOneLineNaming("art.json is missing or damaged", {copy.path() + "/playtest", "--scene", "selectShip"},
                        "shot " + copy.path() + "/a.png\n");
  }
}

/// A shot of the game with this index, by this renderer, after these commands; false if the game fails. The software
/// renderer has the room of 4 GB, where it once ran out of memory.
bool shoot(const TempFolder& copy, const std::string& scene, const std::string& commands, const std::string& renderer,
           const std::string& file) {
  // The parts are chained in order: env sets the drivers and starts prlimit, if it is there, which
  // starts the game. The limit therefore holds for the game and not for the test.
  std::vector<std::string> command{"env", "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=" + renderer};
  if (renderer == "software") command.insert(command.end(), {"prlimit", "--as=4000000000"});
  command.insert(command.end(), {copy.path() + "/playtest", "--scene", scene});
  // The shot is appended to the commands, so these must end with a line break or be empty.
  Process playtest(command, commands + "shot " + file + "\n");
  EXPECT_EQ(playtest.exitCode(), 0) << renderer << ": " << playtest.err();
  // The failure has been noted by the check above; the result just lets a caller skip the
  // comparison of a picture that may not exist.
  return playtest.exitCode() == 0;
}

/// The game with an index changed so.
void copyGameWithIndex(const TempFolder& copy, const std::function<void(json&)>& change) {
  json index = json::parse(bytesOfFile(assets().folder / Art::kIndexFile));
  change(index);
  copyGameWith(copy, "playtest", std::string(Art::kIndexFile), index.dump());
}

/// Every animation of a rig holds a property of one of its parts at one value.
void holdInEveryAnimation(json& index, const std::string& rig, const std::string& part,
                          engine::Channel::Property property, engine::Vec2 value) {
  json& entry = index["rigs"][rig];
  // Channels refer to a part by its place in the rig's list, not by its name.
  const size_t number = placeOf(entry["parts"], part);
  for (json& animation : entry["animations"]) {
    json& channels = animation["channels"];
    // Channels that already move this property of this part are removed first, so that the held
    // value is the one that applies. Channels of other parts and properties stay.
    std::erase_if(channels.get_ref<json::array_t&>(), [&](const json& channel) {
      return channel[0] == number && channel[1] == static_cast<int>(property);
    });
    // The channel gets a single key, so the value has nothing to change towards and holds
    // throughout.
    channels.push_back({number, static_cast<int>(property), 0, {{0, value.x, value.y, 0}}});
  }
}

// The index takes a picture of up to 10,000 units a side, far larger than a screen, or drawn many times its pixels'
// size, and the fallback draws it as OpenGL does, at a cost that the screen bounds, not the picture: upright or
// turned, mirrored, sheared, or so thin that it is nearly a line. The cat's head turns as it cries in the water, and
// a body squashed by its rig shears the head that it holds; the current of the Octopus game is upright, and so are the
// menu's Play button and title.
TEST(BadInput, APictureAsLargeAsTheIndexAllowsIsDrawnOnTheFallbackAsOpenGlDrawsIt) {
  const auto bounds = [](std::string picture, json at) {
    // The change runs after bounds() has returned, so it keeps its own copies of the name and the
    // box.
    return [=](json& index) { index["pictures"][picture]["bounds"] = at; };
  };
  const auto magnified = [](std::string picture, double times) {
    return [=](json& index) {
      json& at = index["pictures"][picture]["bounds"];
      const double middleX = (at[0].get<double>() + at[2].get<double>()) / 2;
      const double middleY = (at[1].get<double>() + at[3].get<double>()) / 2;
      // Even places are x and odd ones y. A side from 2 to 4 with times 10 has its middle at 3 and
      // becomes 3 * -9 + 2 * 10 = -7 to 3 * -9 + 4 * 10 = 13: ten times as long, about the same
      // middle.
      for (size_t i = 0; i < at.size(); ++i)
        at[i] = (i % 2 ? middleY : middleX) * (1 - times) + at[i].get<double>() * times;
    };
  };
  // The body's scale, and the head at ± that many units, turned by 45 degrees: sheared, unless the body's scale is
  // even.
  const auto sheared = [](engine::Vec2 bodyScale, double head) {
    return [=](json& index) {
      // The head is a square turned by 45 degrees within the body. A body of 1 by 0.2 flattens
      // both of its slanting sides, which then no longer meet at right angles; with 1 by 1 the
      // head is merely turned.
      holdInEveryAnimation(index, "cat", "body", engine::Channel::Property::scale, bodyScale);
      holdInEveryAnimation(index, "cat", "head", engine::Channel::Property::rotate, {45, 0});
      index["pictures"]["@cat/head"]["bounds"] = {-head, -head, head, head};
    };
  };
  const char* const kPlayed = "play 3\n";
  const char* const kWaited = "wait 2\n";  // on a menu, where play would leave
  const struct {
    const char* scene;
    const char* commands;
    const char* what;
    std::function<void(json&)> change;
  } cases[]{
      {"levelDrown", kPlayed, "the head at 1000", bounds("@cat/head", {-1000, -1000, 1000, 1000})},
      {"levelDrown", kPlayed, "the head at 1e4", bounds("@cat/head", {-1e4, -1e4, 1e4, 1e4})},
      {"levelOctopus", kPlayed, "the current 2e4 wide", bounds("octopus/current", {-1e4, -0.052, 1e4, 0.052})},
      {"levelDrown", kPlayed, "the head at 10", sheared({1, 1}, 10)},
      {"levelDrown", kPlayed, "the head at 1e4 on a body of 1 by 0.001", sheared({1, 0.001}, 1e4)},
      {"levelDrown", kPlayed, "the head at 1e3 on a body of 1 by 0.01", sheared({1, 0.01}, 1e3)},
      {"levelDrown", kPlayed, "the head at 1e4 on a body of 1 by 0.2", sheared({1, 0.2}, 1e4)},
      {"levelDrown", kPlayed, "the head at 1e4 on a body of -1 by 0.2", sheared({-1, 0.2}, 1e4)},
      {"levelDrown", kPlayed, "the head at 1e4 on a body of 1 by 1e-5", sheared({1, 1e-5}, 1e4)},
      {"mainMenu", kWaited, "Play at 40 units", bounds("ui/buttonPlay", {-30, -20, 10, 20})},
      {"mainMenu", kWaited, "Play at 40 units off whole ones", bounds("ui/buttonPlay", {-30.3, -20.1, 9.7, 19.9})},
      {"mainMenu", kWaited, "the title 10 times", magnified("menu/title", 10)},
      {"mainMenu", kWaited, "the title 40 times", magnified("menu/title", 40)},
      {"selectShip", kWaited, "the arrow 20 times", magnified("menu/arrow", 20)}};
  for (const auto& [scene, commands, what, change] : cases) {
    SCOPED_TRACE(std::string(what) + " in " + scene);
    const TempFolder copy;
    // Both renderers use the same copy of the game, so the renderer is all that differs between
    // the two shots.
    copyGameWithIndex(copy, change);
    const std::string openGl = copy.path() + "/opengl.png", software = copy.path() + "/software.png";
    if (!shoot(copy, scene, commands, "opengl", openGl) || !shoot(copy, scene, commands, "software", software))
      continue;
    EXPECT_LT(differenceOf(openGl, software).farShare, 0.03);
  }
}

// The baker leaves a border about each picture, but an index may have one end at its page's very edge, where a nudge of
// its texels once took it past the page and the renderer refused the whole page's pictures: a black frame.
TEST(BadInput, APictureAtItsPagesEdgeIsDrawnOnBothRenderers) {
  // The boxes are x, y, width and height: 3954 + 142 = 4096 ends at the page's right edge, and
  // 3312 + 109 = 3421 at its bottom. If the page is baked at another size, these numbers have to
  // follow.
  const json pixels[]{{3954, 2314, 142, 109}, {1, 3312, 142, 109}};  // at the right of a page 4096 by 3421, the bottom
  for (const std::string renderer : {"opengl", "software"}) {
    const TempFolder plain;
    // The index is rewritten without a change, so that the picture to compare with comes by the
    // same route as the others.
    copyGameWithIndex(plain, [](json&) {});
    const std::string asBaked = plain.path() + "/shot.png";
    if (!shoot(plain, "levelDrown", "play 3\n", renderer, asBaked)) continue;
    for (const json& at : pixels) {
      SCOPED_TRACE(renderer + " with the head at " + at.dump());
      const TempFolder copy;
      copyGameWithIndex(copy, [&](json& index) {
        // The numbers above fit just a page of this width. As the assertion stands in a lambda, a
        // failure leaves the lambda and not the whole test.
        ASSERT_EQ(index["pages"][index["pictures"]["@cat/head"]["page"].get<int>()]["width"], 4096);
        index["pictures"]["@cat/head"]["pixels"] = at;
      });
      if (!shoot(copy, "levelDrown", "play 3\n", renderer, copy.path() + "/shot.png")) continue;
      // The head now shows other texels, so the shots may differ a little; a page refused as a
      // whole would change far more than this share.
      EXPECT_LT(differenceOf(asBaked, copy.path() + "/shot.png").farShare, 0.03);
    }
  }
}

TEST(BadInput, APictureBakedAtItsSharpestIsTakenWhereverItSits) {
  const json index = json::parse(bytesOfFile(assets().folder / Art::kIndexFile));
  const struct {
    json bounds;
    bool taken;
  } cases[]{{{-0.07, -0.0175, 0.07, 0.6425}, true},
            {{-0.07, 0, 0.07, 0.66}, true},
            {{999.93, 999.9825, 1000.07, 1000.6425}, true},
            {{-0.07, -0.0175, 0.07, 0.6424}, false}};
  for (const auto& [bounds, taken] : cases) {
    SCOPED_TRACE(bounds.dump());
    json sharpest = index;
    sharpest["pictures"]["harbour/props/lamp"] = {{"page", 2}, {"pixels", {0, 0, 280, 1320}}, {"bounds", bounds}};
    const TempFolder copy;
    copyGameWith(copy, "playtest", std::string(Art::kIndexFile), sharpest.dump());
    if (taken) {
      Process playtest({copy.path() + "/playtest", "--scene", "mainMenu"}, "wait 0.1\n");
      EXPECT_EQ(playtest.exitCode(), 0) << playtest.err();
    } else {
      // No scene and no commands are given: the refusal comes from reading the index, before
      // anything is drawn.
      expectOneLineNaming("harbour/props/lamp is drawn smaller than its pixels allow", {copy.path() + "/playtest"});
    }
  }
}

TEST(BadInput, APageThatTheIndexMisdescribesIsNamedWithTheIndex) {
  const json index = json::parse(bytesOfFile(assets().folder / Art::kIndexFile));
  const int page = assets().art.picture("sea/sun").page;
  const std::string file = assets().art.pages().at(static_cast<size_t>(page)).file.filename();
  for (const char* field : {"width", "height", "bytes"}) {
    SCOPED_TRACE(field);
    json wrong = index;
    // A difference of one is the smallest there is, so a check that allowed some slack would miss
    // it.
    wrong["pages"][page][field] = wrong["pages"][page][field].get<int>() + 1;
    const TempFolder copy;
    copyGameWith(copy, "playtest", std::string(Art::kIndexFile), wrong.dump());
    // The line has to name the page as well as the index, since the two disagree and either could
    // be the one that is wrong.
    expectOneLineThat(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("art.json gives")),
                      {copy.path() + "/playtest", "--scene", "mainMenu"}, "shot " + copy.path() + "/a.png\n");
  }
}

TEST(BadInput, ADamagedSourceFailsTheBakeByName) {
  const std::string rig =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><g id="a"><circle r="5"/></g></svg>)";
  const struct {
    // Three stages can fail: the drawing is not whole, the keys are not JSON, or both can be read
    // but the keys move a part "tail" that the drawing, with its one group "a", does not have.
    std::string svg, keys, named;
  } cases[]{{"<svg", "{}", "toy.svg"},
            {rig, "{", "toy.json"},
            {rig, R"({"idle": {"duration": 1, "parts": {"tail": {"alpha": [[0, 1]]}}}})", "tail"}};
  for (const auto& [svg, keys, named] : cases) {
    const TempFolder sources;
    fs::create_directories(sources.path() + "/rigs/toys");
    sources.write("rigs/toys/toy.svg", svg);
    sources.write("rigs/toys/toy.json", keys);
    expectOneLineNaming(named, {programPath("bake-art"), sources.path(), sources.path() + "/out"});
  }
}

}  // namespace
}  // namespace tests
