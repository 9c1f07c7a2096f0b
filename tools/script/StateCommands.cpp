// Commands that wait for, read and arrange the game's state.

#include "engine/base/Text.h"
#include "engine/content/FieldPath.h"
#include "engine/content/MethodCall.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/Scene.h"
#include "engine/services/Storage.h"
#include "framework/services/save/FileManager.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"
#include "game/model/player/GameCoreState.h"
#include "tools/script/ScriptRunner.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace DevTool {
namespace {

namespace FieldPath = Engine::FieldPath;

// How long `until` waits when the script gives no time of its own.
constexpr float DefaultPatienceSeconds = 120;

float Patience(Arguments arguments, std::size_t index)
{
    return index < arguments.size() ? NumberArgument(arguments[index]) : DefaultPatienceSeconds;
}

std::string Describe(const std::string& path)
{
    return fmt::format("{} = {}", path, FieldPath::Read(path));
}

void Wait(ScriptContext& context, Arguments arguments)
{
    context.RunFor(NumberArgument(arguments[0]));
}

// The time follows the condition, so its index depends on the form: 2 in `until screen Shop 5`, 3
// in `until PATH OP VALUE 5`. The condition is evaluated afresh between frames, and the captured
// arguments stay valid because RunUntil returns before this function does.
void Until(ScriptContext& context, Arguments arguments)
{
    if (arguments[0] == "screen")
        return context.RunUntil([&] { return IsScreenLive(arguments[1]); }, Patience(arguments, 2),
                                "screen " + arguments[1]);
    // The table admits two arguments for the sake of `screen NAME`, so the longer form has to
    // check for its third here.
    if (arguments.size() < 3)
        throw std::runtime_error("usage: until PATH OP VALUE [SECONDS]");
    context.RunUntil([&] { return FieldPath::Holds(arguments[0], arguments[1], arguments[2]); },
                     Patience(arguments, 3), Engine::Text::Join(arguments.first(3), " "));
}

// Tests once, at the current moment, without running a frame. On failure the path is read again to
// show the actual value.
void Expect(ScriptContext&, Arguments arguments)
{
    if (!FieldPath::Holds(arguments[0], arguments[1], arguments[2]))
        throw std::runtime_error(fmt::format("expected {} {}, but {}", arguments[1], arguments[2],
                                             Describe(arguments[0])));
}

void Print(ScriptContext&, Arguments arguments)
{
    fmt::print("{}\n", Describe(arguments[0]));
    // Shows the line at once even when the output goes to a pipe or file, where it would otherwise
    // sit in the buffer.
    std::fflush(stdout);
}

void Set(ScriptContext&, Arguments arguments)
{
    // Joining lets a value hold spaces without quotes. A run of several spaces becomes one, since
    // the line was already split into words; quotes preserve it.
    FieldPath::Write(arguments[0], Engine::Text::Join(arguments.subspan(1), " "));
}

void Call(ScriptContext&, Arguments arguments)
{
    Engine::MethodCall call;
    // Splitting has cut a call such as `A.B(1, 2)` into `A.B(1,` and `2)`, so the words are joined
    // again before the whole is parsed.
    Engine::ValueReader("call", {})
        .Read({.text = Engine::Text::Join(arguments, " ")},
              {&call, &Engine::TypeOf<Engine::MethodCall>()});
    call.Invoke();
}

void Load(ScriptContext&, Arguments arguments)
{
    Engine::Scene::Load(arguments[0]);
}

void SendEvent(ScriptContext&, Arguments arguments)
{
    if (!OrbPackage::FsmEntity::currentFsm)
        throw std::runtime_error("no state machine is running");
    OrbPackage::FsmEntity::SendEvent(arguments[0]);
}

} // namespace

bool IsScreenLive(const std::string& name)
{
    // The name alone is not enough: a menu that is still opening or closing has another life step
    // and does not count.
    return std::ranges::any_of(Engine::FindComponents<OrbPackage::Menu>(), [&](const auto* menu) {
        return menu->Name() == name && menu->LifeStep() == OrbPackage::MenuLifeStep::Live;
    });
}

// Binary mode prevents line ends from being translated, which would hide differences between the
// files. A file that cannot be opened gives an empty string, not an exception.
std::string BytesOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// `saved remember` keeps a copy of the saved record beside it, and `saved unchanged` fails when
/// the record is no longer byte for byte that copy.
void Saved(ScriptContext&, Arguments arguments)
{
    const auto record =
        Engine::Storage::PathOf(std::string{OrbPackage::Climbing::GameCoreState::SavePath} +
                                std::string{OrbPackage::FileManager::fileExtString});
    auto remembered = record;
    // Appends to the file name itself, whereas /= would make a path inside it.
    remembered += ".remembered";
    if (arguments[0] == "remember") {
        // Overwriting lets a script remember again later; without the option copy_file throws when
        // the copy exists.
        std::filesystem::copy_file(record, remembered,
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    if (arguments[0] != "unchanged")
        throw std::runtime_error("usage: saved remember|unchanged");
    if (BytesOf(record) != BytesOf(remembered))
        throw std::runtime_error("the saved record has changed");
}

void RegisterStateCommands()
{
    // The upper limit for commands that join their arguments into one text and so take any
    // reasonable number of words.
    constexpr std::size_t Any = 100;
    AddScriptCommand({"wait", "SECONDS", 1, 1, &Wait});
    AddScriptCommand({"until", "PATH OP VALUE [SECONDS], or screen NAME [SECONDS]", 2, 4, &Until});
    AddScriptCommand({"expect", "PATH OP VALUE", 3, 3, &Expect});
    AddScriptCommand({"print", "PATH", 1, 1, &Print});
    AddScriptCommand({"set", "PATH VALUE", 2, Any, &Set});
    AddScriptCommand({"call", "CLASS.METHOD(ARGUMENTS)", 1, Any, &Call});
    AddScriptCommand({"load", "SCENE", 1, 1, &Load});
    AddScriptCommand({"event", "NAME", 1, 1, &SendEvent});
    AddScriptCommand({"saved", "remember|unchanged", 1, 1, &Saved});
}

} // namespace DevTool
