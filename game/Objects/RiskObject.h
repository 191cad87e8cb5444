#pragma once

#include "game/Objects/Reply.h"

namespace BosswickCom {

/// The chance that a sale to a buyer meets the cops, and which cops.
class RiskObject
{
public:
    explicit RiskObject(const Row& row)
        : _id(row.Unsigned("risk_id")), _type(row.Text("risk_type")), _percent(row.Real("risk_percent"))
    {}

    /// The cop whose `Risk_ID` is this one is met.
    std::uint32_t ID() const { return _id; }
    /// The locale key of the risk's level.
    const std::string& Type() const { return _type; }
    /// Percent.
    double Percent() const { return _percent; }

private:
    std::uint32_t _id;
    std::string _type;
    double _percent;
};

} // namespace BosswickCom
