/*
 * Loads asset folders, sets up a headless host over them and writes PNG sheets for the named
 * families or classes. The host must stand before a sheet is made, because the drawing code finds
 * assets and graphics through global lookups, not arguments. Paths of written files go to standard
 * output, log lines and errors to standard error.
 */
#include "hosts/Headless/HeadlessHost.h"
#include "platform/Clips/Clip.h"
#include "tools/Sheets/AssetFolders.h"
#include "tools/Sheets/Catalogue.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

struct Flags
{
    std::vector<std::filesystem::path> folders;
    std::filesystem::path output;
    std::vector<std::string> names;
    double zoom = 1.5;
    int steps = 8;
};

void WriteSheets(const Flags& flags)
{
    const auto write = [&](const Sheets::Sheet& sheet, const std::string& name) {
        for (const auto& file : sheet.Write(flags.output / name, flags.zoom))
            std::cout << file.string() << '\n';
    };

    const auto families = Sheets::Families();
    std::vector<std::string> names = flags.names;
    if (names.empty())
        std::ranges::transform(families, std::back_inserter(names), [](auto& family) { return family.first; });

    std::filesystem::create_directories(flags.output);
    for (const std::string& name : names) {
        // A family wins over a class of the same name; any other name stands for one class.
        const std::vector<std::string> classes = families.contains(name) ? families.at(name) : std::vector{name};
        write(Sheets::ContactSheet(classes), name);
        for (const std::string& className : classes) {
            if (Platform::Clip::Create(className)->IsAnimated())
                write(Sheets::FilmStrip(className, flags.steps), className + "-film");
        }
    }
}

int DrawSheets(int argc, char** argv)
{
    Flags flags;
    CLI::App app("Draws a contact sheet of each family of clips, and a film strip of each animation.", "sheets");
    app.add_option("NAME", flags.names, "A family (a folder under Art/ or Clips/) or a class; all if none");
    // A vector option would otherwise also take the words after it. With `--assets assets Fish`,
    // Fish stays a NAME.
    app.add_option("--assets", flags.folders, "A folder laid out like assets/; may be given again")
        ->required()
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", flags.output, "Where the pictures go")->required()->take_last();
    app.add_option("--zoom", flags.zoom, "Pixels to a unit")->check(CLI::Range(0.25, 8.0));
    // FilmStrip divides by steps - 1, hence the lower limit of 2.
    app.add_option("--steps", flags.steps, "Frames shown of each move")->check(CLI::Range(2, 100));
    CLI11_PARSE(app, argc, argv);

    // Declared before the host, and so destroyed after it, because the host is given only a span
    // into this object.
    const Sheets::AssetFolders folders(flags.folders);
    Hosts::HeadlessHost host({folders.Assets()});
    WriteSheets(flags);
    // One logged line is enough to make the run fail, though the pictures are already written by
    // then.
    for (const std::string& line : host.Device().log)
        std::cerr << line << '\n';
    return host.Device().log.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return DrawSheets(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "sheets: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
