#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace StandIn {

/// A SQLite file that only its owner can read. Every failure is raised as an error.
class Database
{
public:
    /// Makes the file if there is none. Nothing is written to one that is there until `BeginWriting`.
    explicit Database(const std::filesystem::path& file);

    /// From now on a transaction that has ended outlives the process, however that dies.
    void BeginWriting();

    /// Runs one statement, with a value bound to each `?`. Gives the first column of its rows.
    std::vector<std::string> Run(const char* statement, std::initializer_list<std::string_view> values = {});

    /// Keeps all that `work` changes, or nothing if it raises an error.
    void Transact(const std::function<void()>& work);

private:
    void Check(bool isFine) const;

    std::shared_ptr<sqlite3> _handle;
};

} // namespace StandIn
