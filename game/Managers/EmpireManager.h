#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/EmpireItem.h"

namespace BosswickCom {

/// The holdings of the empire, and the upgrade of one. The server applies their percentages to what it grants; the
/// game applies that of holding "3" itself, to the farm's production.
class EmpireManager : public GameManager<EmpireManager>
{
public:
    EmpireManager() : GameManager("EmpireManager") {}

    void AddEmpireItem(const Value& row);
    void ResetEmpireItems(const Value& rows) { ReadEmpireItems(rows)(); }
    /// Reads the rows now, and gives what puts them in place of the list.
    Change ReadEmpireItems(const Value& rows);
    Ref<EmpireItem> GetEmpireItem(const std::string& id) const { return FindById(_items, id); }
    /// Empty when no holding has the id.
    std::string GetProductionTotal(const std::string& id) const;
    /// The amount and the holding's percentage of it, rounded to whole with halves up: 288 for 250 at "15". 0 when
    /// no holding has the id; the amount alone when its percentage holds no number.
    double TotalWithExtraAmount(const std::string& id, double amount) const;

    /// Sends the record as it is: `id`, `token`, `empireId` and `quantity`. The failure callback hears of a failed
    /// request or a reply that cannot be read, after the report. Unlike the other managers' requests, each of these
    /// calls back its own caller, also when several overlap.
    void UpdateAccountPerks(Callback<> success, const Record& payload, Callback<> failure = nullptr);

    Catalogue<EmpireItem>& EmpireArray() { return _items; }

private:
    void AccountPerks_Complete(const Value& reply);
    static void AccountPerks_Failed(const std::string& error);

    Catalogue<EmpireItem> _items;
};

} // namespace BosswickCom
