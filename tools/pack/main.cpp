#include "engine/base/Runtime.h"
#include "game/GameTypes.h"
#include "tools/pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    CLI::App app("Checks the content of Mossgrove and packs it into bundles. Only what has changed is packed again.");
    app.add_option("SOURCE", source, "The folder of authored content")->required();
    app.add_option("OUTPUT", output, "The folder that the game will read its content from")->required();
    app.failure_message([](const CLI::App*, const CLI::Error& rError) { return fmt::format("{0}\n", rError.what()); });
    CLI11_PARSE(app, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        Game::RegisterTypes();
        const Orvane::Pack::PackResult result = Orvane::Pack::PackContent(source, output);
        fmt::print("{0} bundles, {1} packed anew\n", result.Bundles, result.Rewritten);
    } catch (const std::exception& rError) {
        fmt::print(stderr, "{0}\n", rError.what());
        status = EXIT_FAILURE;
    }
    Orvane::Runtime::Shutdown();
    return status;
}
