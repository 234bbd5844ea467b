/*
 * Command line front end of the packer: it fills PackOptions from two required options and calls
 * Packer::Pack once. Errors and warnings go to stderr, the summary goes to stdout, and a refused
 * pack exits with 1. `strict` has no option here and keeps the default of PackOptions.
 */
#include "tools/pack/Packer.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    tools::PackOptions options;
    CLI::App cli{"Packs content/ into the packaged app."};
    cli.add_option("--content", options.contentDir, "Source content folder")->required();
    cli.add_option("--out", options.outDir, "Packaged app folder")->required();
    CLI11_PARSE(cli, argc, argv);

    tools::PackReport report;
    std::string error;
    if (!tools::Packer::Pack(options, report, error)) {
        std::fprintf(stderr, "pack: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& w : report.warnings)
        std::fprintf(stderr, "pack: warning: %s\n", w.c_str());
    std::printf("pack: %d assets in %zu bundles -> %s\n", report.assets, report.bundles.size(),
                options.outDir.c_str());
    return 0;
}
