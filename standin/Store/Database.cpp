#include "standin/Store/Database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace StandIn {

Database::Database(const std::filesystem::path& file)
{
    constexpr int PATIENCE_MS = 5000;
    std::filesystem::create_directories(file.parent_path());
    if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0)
        close(made);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    _handle.reset(handle, sqlite3_close);
    Check(result == SQLITE_OK);
    sqlite3_busy_timeout(handle, PATIENCE_MS);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::BeginWriting()
{
    sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<std::string> Database::Run(const char* statement, std::initializer_list<std::string_view> values)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
    const std::shared_ptr<sqlite3_stmt> owner(prepared, sqlite3_finalize);
    for (int place = 1; const std::string_view value : values)
        Check(sqlite3_bind_text64(prepared, place++, value.data(), value.size(), nullptr, SQLITE_UTF8) == SQLITE_OK);

    std::vector<std::string> rows;
    int result = 0;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        rows.emplace_back(text ? text : "");
    }
    Check(result == SQLITE_DONE);
    return rows;
}

void Database::Transact(const std::function<void()>& work)
{
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Its own failure means that SQLite has rolled back already.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(bool isFine) const
{
    if (!isFine)
        throw std::runtime_error(sqlite3_errmsg(_handle.get()));
}

} // namespace StandIn
