#pragma once

#include "game/Content/GalleryContent.h"
#include "game/Objects/Opponent.h"
#include "game/UI/Pager.h"

namespace BosswickCom {

/// The opponents whom the server chose, six cards a page from the lowest rank number, each with its Attack button,
/// and the pager when there are more than six. An attack takes 10 stamina; with less the stamina shop opens.
class BattleContent : public GalleryContent
{
public:
    static constexpr std::uint32_t STAMINA_COST = 10;

    BattleContent();

    void RemoveAll() override;

    /// The name on one line of the field: as it is when it fits, otherwise its longest start that fits with "..."
    /// behind it.
    static void ShowName(TextField& field, const std::string& name);

private:
    void AddCards(ObjectGallery& gallery) override;
    void GalleryReplaced(ObjectGallery& gallery) override;
    Ref<Sprite> Card(const Opponent& opponent);
    void SetupPageIndexer();

    void AttackBtn_Clicked(Event& click);
    void BattleData_Complete();
    void BattleData_Failed();

    Ref<Pager> _pager;
};

} // namespace BosswickCom
