#include "standin/Social/People.h"

#include "standin/Rules/Catalogues.h"

namespace StandIn::Social {
namespace {

constexpr std::string_view INVITABLE = "invitable";

Json Picture(const Row& person, const std::string& address)
{
    const std::string url = address + "/social/pictures/" + People::IdOf(person) + ".png";
    return {{"data", {{"url", url}, {"is_silhouette", false}}}};
}

/// What the field's name is, and whether this person has it.
std::optional<Json> Field(const Row& person, const std::string& field, const std::string& address)
{
    if (field == "id")
        return People::IdOf(person);
    if (field == "name")
        return person.Text("first_name") + " " + person.Text("last_name");
    if (field == "first_name" || field == "last_name" || field == "locale")
        return person.Text(field.c_str());
    if (field == "currency")
        return person.At("currency");
    if (field == "picture" && person.Text("kind") == INVITABLE)
        return Picture(person, address);
    return std::nullopt;
}

} // namespace

const Row& People::Player()
{
    return *OfKind("player").at(0);
}

std::vector<const Row*> People::Friends()
{
    return OfKind("friend");
}

std::vector<const Row*> People::Invitable()
{
    return OfKind(INVITABLE);
}

bool People::IsFriend(std::string_view id)
{
    return std::ranges::any_of(Catalogue().people.Rows(), [&](const Row& person) {
        return IdOf(person) == id && person.Text("kind") != "player";
    });
}

Json People::Shown(const Row& person, const std::set<std::string>& fields, const std::string& address)
{
    Json shown = Json::object();
    for (const std::string& field : fields) {
        try {
            if (const std::optional<Json> value = Field(person, field, address))
                shown[field] = *value;
        } catch (const Json::exception&) {
            // This person lacks that field.
        }
    }
    return shown;
}

std::vector<const Row*> People::OfKind(std::string_view kind)
{
    std::vector<const Row*> people;
    for (const Row& person : Catalogue().people.Rows()) {
        if (person.Text("kind") == kind)
            people.push_back(&person);
    }
    return people;
}

} // namespace StandIn::Social
