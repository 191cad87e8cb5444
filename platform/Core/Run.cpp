/*
 * Sets up and takes down the one current run, and stores its singletons, kept objects and posted
 * callbacks.
 */
#include "platform/Core/Run.h"

#include "platform/Core/Application.h"
#include "platform/Core/Error.h"

namespace Platform {
namespace {

Run* current = nullptr;

} // namespace

Run::Run(const Host& host, const RunSettings& settings) : _host(host), _settings(settings)
{
    // Raised before the pointer is set, so the run under way stays current.
    if (current)
        throw Error("A run cannot begin before the last one has ended.");
    current = this;
}

Run::~Run()
{
    // A destructor may reach for a singleton and so make it anew.
    do {
        _posted.clear();
        _kept.clear();
        _singletons.clear();
        Object::DestroyUnowned();
    } while (!_singletons.empty() || !_kept.empty() || !_posted.empty());
    // Cleared last, because destructors in the loop above may still call Current.
    current = nullptr;
}

Run& Run::Current()
{
    if (!current)
        throw Error("No run is under way.");
    return *current;
}

void Run::Keep(Object& object)
{
    // Keeping an object twice adds nothing, so a single Release lets it go.
    _kept.emplace(&object, &object);
}

void Run::Release(Object& object)
{
    _kept.erase(&object);
}

void Run::Post(Callback<> callback)
{
    _posted.push_back(std::move(callback));
}

std::size_t Run::NextSlot()
{
    // Slot numbers last for the whole process while the singletons belong to a run, so a class
    // finds its slot again in the next run.
    static std::size_t slots = 0;
    return slots++;
}

void Run::ReportUncaught(const std::string& text)
{
    Application::Current().ReportUncaught(text);
}

Object& Run::SetSingleton(std::size_t slot, Ref<Object> object)
{
    // Slots follow first use in the process, so a later run may ask for slot 5 first; slots 0 to 4
    // then stay empty until needed.
    if (slot >= _singletons.size())
        _singletons.resize(slot + 1);
    _singletons[slot] = std::move(object);
    return *_singletons[slot];
}

} // namespace Platform
