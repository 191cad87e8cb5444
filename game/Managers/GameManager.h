#pragma once

#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/Managers/Singleton.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Objects/Reply.h"

#include <string>
#include <string_view>

namespace BosswickCom {

/// "X.getInstance()" for the class X. Built out of line: inlined into each manager, the joining of the texts made
/// the compiler warn of a copy out of bounds that cannot happen.
std::string GuardAccessor(std::string_view className);

/// What every manager of the game shares. One is made on first use of `Instance`, and lives for the run.
///
/// Each server action is one request whose reply step applies the blocks that it carries, through the reset of the
/// manager that owns each, before it calls back. A failed request, or an error while a reply is applied, is told to
/// the error script under a label that is fixed for each step.
template <class T>
class GameManager : public Singleton<T>
{
protected:
    /// `className` goes into the guard's text, which names `getInstance()` although the accessor is `Instance`.
    explicit GameManager(std::string_view className) : Singleton<T>(GuardAccessor(className)) {}

    static DataBaseManager& Server() { return DataBaseManager::Instance(); }
};

/// Tells the error script of a problem: the step's label, then the error. Nothing waits for the outcome.
inline void ReportError(std::string_view label, const std::string& error)
{
    DataBaseManager::Instance().ReportError(LinkNames::INSERT_ERROR, std::string(label) + error);
}

/// Runs the step, and reports an error that it raises under the label. Whether it ran through.
template <class Step>
bool Guarded(std::string_view label, const Step& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportError(label, error.what());
        return false;
    }
}

/// The record of a catalogue row whose id has a picture, made with a new one; none for an id without a picture. An
/// error while the row is read is reported under the label, and the row is left out.
template <class T, class Picture>
Ref<T> ReadWithPicture(std::string_view label, const Value& row, const Picture& pictureOf)
{
    Ref<T> record;
    Guarded(label, [&] {
        const Row fields(row);
        if (auto picture = pictureOf(fields.Unsigned("id")))
            record = New<T>(fields, std::move(picture));
    });
    return record;
}

} // namespace BosswickCom
