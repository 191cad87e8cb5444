/*
 * Keeps a limited number of pictures on their way and adds each one that arrives to its holder as
 * a bitmap. A picture moves from the waiting list to the loading table, is downloaded, decoded,
 * and then finished, which makes room for the next. It counts against the limit until its decoding
 * is over. The number it gets on starting ties late answers to its entry; once that entry is gone,
 * they are ignored.
 */
#include "platform/Net/ImageQueue.h"

#include "platform/Core/Run.h"
#include "platform/Display/Bitmap.h"
#include "platform/Host/Host.h"

namespace Platform {

void ImageQueue::Append(std::string url, Ref<Sprite> holder, std::string name)
{
    _waiting.push_back({std::move(url), std::move(holder), std::move(name)});
    Continue();
}

void ImageQueue::Start()
{
    _isRunning = true;
    Continue();
}

void ImageQueue::Clear()
{
    for (const auto& entry : std::exchange(_loading, {}))
        entry.second.loader->Cancel();
    _waiting.clear();
    _finished = 0;
    _isRunning = false;
}

void ImageQueue::Continue()
{
    if (!_isRunning)
        return;
    // A limit of 0 counts as 1, or the queue would never move.
    while (!_waiting.empty() && _loading.size() < std::max<std::size_t>(_settings.maxConnections, 1)) {
        const int id = ++_loadsBegun;
        Load& load = _loading[id] = std::move(_waiting.front());
        _waiting.pop_front();
        load.loader = HttpLoader::Start({
            .request = {load.url},
            .onComplete = {this, [this, id](const std::string& bytes) { Decode(id, bytes); }},
            .onFailure = {this, [this, id](const std::string& reason) { Finish(id, nullptr, reason); }},
        });
    }
    if (_loading.empty()) {
        // Resets before calling back, so that the callback may fill and start the queue anew.
        // Pictures appended after this wait for another start.
        Clear();
        _settings.onComplete();
    }
}

void ImageQueue::Decode(int id, const std::string& bytes)
{
    // A host may answer from outside the loop, and after the queue has gone.
    CurrentHost().graphics.DecodeImage(bytes, [queue = Weak<ImageQueue>(this), id](std::shared_ptr<Surface> image) {
        if (queue) {
            Run::Current().Post(
                {queue.Get(), [queue, id, image = std::move(image)] { queue->Finish(id, image, "Not a picture"); }});
        }
    });
}

void ImageQueue::Finish(int id, const std::shared_ptr<Surface>& image, const std::string& failure)
{
    // Nothing is found when the queue was cleared while the picture was being decoded. Otherwise
    // the extracted entry stays alive here, whatever the callbacks do to the queue.
    const auto entry = _loading.extract(id);
    if (!entry)
        return;
    const Load& load = entry.mapped();
    const auto finished = static_cast<double>(++_finished);
    // With 1 finished, 2 loading and 1 waiting, the share is 1 / 4. Appending more during the run
    // can make it fall.
    const double share = finished / (finished + static_cast<double>(_loading.size() + _waiting.size()));

    // Whatever goes wrong with one picture, the queue must go on.
    Run::Guard([&] {
        if (image)
            load.holder->AddChild(New<Bitmap>(New<PixelBuffer>(image)))->SetName(load.name);
        else
            _settings.onError(_settings.name + ": " + HttpLoader::Describe({load.url}) + ": " + failure);
    });
    // The error callback may have cleared the queue, and then no progress is due.
    if (_isRunning)
        Run::Guard([&] { _settings.onProgress(share); });
    Continue();
}

} // namespace Platform
