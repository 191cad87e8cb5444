#pragma once

#include "platform/Display/Sprite.h"
#include "platform/Net/HttpLoader.h"

#include <deque>

namespace Platform {

/// Downloads pictures into sprites, a limited number at a time. It stops with its owner, who keeps a `Ref` to it.
class ImageQueue : public Object
{
public:
    struct Settings
    {
        std::string name;
        std::size_t maxConnections = 2;
        Callback<double> onProgress; ///< Gets the share of the pictures that have arrived or failed.
        Callback<> onComplete;       ///< Once all have; at once for an empty queue.
        Callback<const std::string&> onError;
    };

    explicit ImageQueue(Settings settings) : _settings(std::move(settings)) {}
    ~ImageQueue() override { Clear(); }

    /// The picture becomes a `Bitmap` of that name in the holder. One that fails leaves the holder empty.
    void Append(std::string url, Ref<Sprite> holder, std::string name);
    void Start();
    /// Forgets every picture that has not arrived; nothing is called back for them.
    void Clear();

private:
    struct Load
    {
        std::string url;
        Ref<Sprite> holder;
        std::string name;
        Ref<HttpLoader> loader;
    };

    void Continue();
    void Decode(int id, const std::string& bytes);
    void Finish(int id, const std::shared_ptr<Surface>& image, const std::string& failure);

    Settings _settings;
    std::deque<Load> _waiting;
    std::map<int, Load> _loading;
    int _loadsBegun = 0;
    std::size_t _finished = 0;
    bool _isRunning = false;
};

} // namespace Platform
