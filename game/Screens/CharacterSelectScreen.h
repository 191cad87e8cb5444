#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/Base2DObject.h"
#include "game/Managers/AccountManager.h"
#include "game/Objects/Cat.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// A new player's first screen: every cat as a wanted poster. A click on one asks for a name, and a free name makes
/// the account and goes on to the main screen.
class CharacterSelectScreen : public GameScreen
{
public:
    /// A page of posters, and the screen has no others.
    static constexpr std::uint32_t ROWS = 4;
    static constexpr std::uint32_t COLUMNS = 7;

    CharacterSelectScreen();

private:
    Ref<Clip> Poster(const Cat& cat) const;

    void On_PosterClick(GalleryItem& item);
    void On_PosterOver(GalleryItem& item);
    void On_PosterOut(GalleryItem& item);
    void Name_Complete(const Payload& payload);
    void AccountInsert_Complete();
    void AccountInsert_Failed(AccountManager::Failure failure);
    void Account_Missing(AccountManager::Failure failure);
    void Uncover();

    Ref<Base2DObject> _board;
    Ref<ObjectGallery> _gallery;
    Ref<GalleryItem> _chosen;
    Ref<LoadingWindow> _loading; ///< While the account is made.
};

} // namespace BosswickCom
