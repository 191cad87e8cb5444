/*
 * Builds the list of buyers, one row at a time, pairing each with the picture that its id selects
 * from a fixed table.
 */
#include "game/Managers/SellPurrweedManager.h"

#include "platform/Clips/Clip.h"

namespace BosswickCom {
namespace {

// A buyer whose id is not listed here never reaches the list, so a new buyer needs a row in this
// table first.
constexpr std::pair<std::uint32_t, std::string_view> CLIPS[] = {
    {1, "RacoonJoe"},   {2, "MunchiesMike"}, {3, "NeighborhoodHouse"}, {4, "BulldogBob"},   {5, "TheCoolKid"},
    {6, "Mall"},        {7, "AlleyCat"},     {8, "DucklyDuckinson"},   {9, "ChinChi"},      {10, "MeowCity"},
    {11, "LTPenguin"},  {12, "NeverFrosty"}, {13, "SnowFlake"},        {14, "TuckerTusks"}, {15, "ButterCup"},
    {16, "BamBam"},     {17, "Snowy"},       {18, "Cupcake"},          {19, "JayDingo"},    {20, "Blubber"},
    {21, "ButterMeUp"}, {22, "Stripes"},     {23, "ManEater"},         {24, "LongNeck"},    {25, "TubbyPeanut"},
    {26, "TheKing"},    {27, "Humps"},       {28, "Cheddar"},          {29, "Fluffy"},      {30, "Jiggly"},
    {31, "Bones"},      {32, "Spike"},       {33, "HenryHoots"},       {34, "Santa"},
};

} // namespace

Ref<Sprite> SellPurrweedManager::GetSprite(std::uint32_t id)
{
    const auto clip = ClipOf(CLIPS, id);
    return clip ? Clip::Create(*clip) : nullptr;
}

void SellPurrweedManager::AddSellPurrweedItem(const Value& row)
{
    Guarded("", [&] {
        const Row fields(row);
        Ref<Sprite> picture = GetSprite(fields.Unsigned("id"));
        // This leaves only the lambda, and without an error: a row with id 35 is skipped and not
        // reported.
        if (!picture)
            return;
        // The risk and the buyer are both built before the list grows, so a row that raises adds
        // nothing.
        RiskObject risk(fields);
        _buyers.push_back(New<SellPurrweedItem>(fields, std::move(risk), std::move(picture)));
    });
}

} // namespace BosswickCom
