#pragma once

#include "platform/Host/Storage.h"

#include <filesystem>

namespace Hosts {

/// Keeps each text in a file of its own. The folder is made when the first is written.
class FileStorage : public Platform::Storage
{
public:
    explicit FileStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& text) override;

private:
    std::filesystem::path FileOf(const std::string& name) const;

    std::filesystem::path _folder;
};

} // namespace Hosts
