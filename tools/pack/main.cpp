/*
 * Runs the packer from the command line with a source folder, an output folder and an optional
 * object whose binding paths are listed. The work sits in the function given to RunCommandLine,
 * which also receives the raw arguments.
 */
#include "engine/app/CommandLine.h"
#include "engine/scene/SceneObject.h"
#include "game/GameTypes.h"
#include "tools/pack/Packer.h"
#include "tools/pack/bindings/BindingChecks.h"

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    std::string object;
    CLI::App app("Checks the content of Mossgrove and packs it into bundles. Only what has changed is packed again.");
    app.add_option("SOURCE", source, "The folder of authored content")->required();
    app.add_option("OUTPUT", output, "The folder that the game will read its content from")->required();
    app.add_option("--paths", object, "Also list the valid binding paths of the objects whose path ends so")
        ->type_name("OBJECT");
    // `object` is captured by reference because it is still unset here; the option fills it during
    // parsing.
    const auto listPaths = [&object](const Orvane::Component& rComponent, const Orvane::DataNode&) {
        const Orvane::SceneObject& owner = *rComponent.Owner();
        // Only an object's first component prints, so an object with several is listed once. The
        // added slashes make whole names match: "Title" fits "Shop/Title" but not "Shop/Subtitle".
        if (owner.ComponentList().front().get() == &rComponent && ('/' + owner.Path()).ends_with('/' + object))
            fmt::print("{0}", Orvane::Pack::DescribeValidPaths(rComponent));
    };
    return Orvane::RunCommandLine(app, argc, argv, [&] {
        Game::RegisterTypes();
        const Orvane::Pack::PackResult result = Orvane::Pack::PackContent(source, output, {listPaths});
        fmt::print("{0} bundles, {1} packed anew\n", result.Bundles, result.Rewritten);
    });
}
