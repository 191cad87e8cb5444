/*
 * Groups clip classes into families and lays out clips on sheets, either one picture per class or
 * a row per move. The current assets must be in place first, since Families reads them.
 */
#include "tools/Sheets/Catalogue.h"

#include "platform/Clips/Clip.h"
#include "platform/Core/Assets.h"

#include <algorithm>
#include <cstring>

namespace Sheets {

using namespace Platform;

namespace {

struct Move
{
    std::string label;
    int first;
    int last;
};

// A move runs up to the frame before the next label, which relies on labels coming in frame order.
// With 20 frames, Open at 1, OpenEnd at 10 and Close at 11 give Open 1 to 10 and Close 11 to 20.
std::vector<Move> MovesOf(const Clip& clip)
{
    std::vector<Move> moves{{"", 1, clip.FrameCount()}};
    for (const FrameLabel& label : clip.Labels()) {
        if (label.frame == 1) {
            moves.back().label = label.name;
        } else if (label.name != moves.back().label + "End") {
            moves.back().last = label.frame - 1;
            moves.push_back({label.name, label.frame, clip.FrameCount()});
        }
    }
    return moves;
}

} // namespace

std::map<std::string, std::vector<std::string>> Families()
{
    std::map<std::string, std::vector<std::string>> families;
    for (const auto& [name, file] : Assets::Current().ClipClasses())
        families[std::filesystem::path(file->path).parent_path().filename()].emplace_back(name);
    // strverscmp compares runs of digits as numbers, so Fish2 comes before Fish10.
    for (auto& family : families)
        std::ranges::sort(family.second, [](auto& a, auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return families;
}

Sheet ContactSheet(const std::vector<std::string>& classes)
{
    constexpr double WIDEST = 620;
    Sheet sheet;
    for (const std::string& className : classes) {
        const auto clip = Clip::Create(className);
        if (clip->Width() > WIDEST && classes.size() > 1)
            clip->SetScale(0.5);
        sheet.Add(clip, className, 12);
    }
    return sheet;
}

Sheet FilmStrip(const std::string& className, int steps)
{
    Sheet sheet;
    for (const Move& move : MovesOf(*Clip::Create(className))) {
        for (int step = 0; step < steps; ++step) {
            // Counted from the start of the move, and `steps` must be at least 2. Frames 11 to 20
            // in 8 steps give 0, 1, 2, 3, 5, 6, 7 and 9.
            const int frame = (move.last - move.first) * step / (steps - 1);
            // Each step needs its own clip, as the sheet holds the object itself and draws it only
            // in Write.
            const auto clip = Clip::Create(className);
            clip->StopAt(move.first + frame);
            sheet.Add(clip, move.label + " " + std::to_string(frame), clip->Width() / 4);
        }
        sheet.EndRow();
    }
    return sheet;
}

} // namespace Sheets
