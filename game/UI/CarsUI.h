#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Timer.h"

namespace BosswickCom {

/// Vehicles of eight kinds that drive along the street now and then, rightwards in the upper lane and leftwards in
/// the lower one. They take no input.
class CarsUI : public Sprite, public IRemovable
{
public:
    /// In the order of their kinds, 1 to 8.
    static constexpr std::array<std::string_view, 8> VEHICLES{"VintageCar", "PoliceCar", "SchoolBus", "SUV",
                                                              "DumpTruck",  "Ambulance", "TaxiCab",   "RedVintage"};

    /// The first vehicle sets off half a second to a second from now.
    CarsUI();

    /// Stops for good: the vehicles on their way go at once, and no further one sets off.
    void RemoveAll() override;

private:
    void SetOff();
    void Arrive(Clip& vehicle);

    std::vector<Ref<Clip>> _vehicles; ///< In the order they set off, which is the order they arrive in.
    Ref<Timer> _timer;
};

} // namespace BosswickCom
