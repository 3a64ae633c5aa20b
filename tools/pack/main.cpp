#include "engine/app/CommandLine.h"
#include "game/GameTypes.h"
#include "tools/pack/Packer.h"

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    CLI::App app("Checks the content of Mossgrove and packs it into bundles. Only what has changed is packed again.");
    app.add_option("SOURCE", source, "The folder of authored content")->required();
    app.add_option("OUTPUT", output, "The folder that the game will read its content from")->required();
    return Orvane::RunCommandLine(app, argc, argv, [&] {
        Game::RegisterTypes();
        const Orvane::Pack::PackResult result = Orvane::Pack::PackContent(source, output);
        fmt::print("{0} bundles, {1} packed anew\n", result.Bundles, result.Rewritten);
    });
}
