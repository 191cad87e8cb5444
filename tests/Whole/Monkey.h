#pragma once

#include "hosts/Headless/HeadlessHost.h"

#include <random>

namespace Tests {

/// A player who clicks, double-clicks, holds, drags a little and types at random, mostly at what can be clicked,
/// and lets a random time pass after each input. One seed gives the same inputs, given the same screens.
class Monkey
{
public:
    /// `pass` lets time go by, for the game and what it talks to.
    Monkey(Hosts::HeadlessHost& host, std::uint64_t seed, bool isMobile, std::function<void(Platform::Millis)> pass)
        : _host(host), _random(seed), _isMobile(isMobile), _pass(std::move(pass))
    {}

    /// Makes one input, lets time pass, and tells what it was.
    std::string Act();

private:
    std::string Click();
    std::string DoubleClick();
    std::string Hold();
    std::string Drag();
    std::string Type();
    std::string PressKey();
    std::string PressDeviceKey();

    /// A point on something that answers the pointer, or anywhere when nothing does; and what lies there.
    std::pair<Platform::Point, std::string> Target();
    Platform::Point AnyPoint();
    void Pause();

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    template <class T>
    const T& OneOf(std::span<const T> choices)
    {
        return choices[static_cast<std::size_t>(Between(0, static_cast<int>(choices.size()) - 1))];
    }

    Hosts::HeadlessHost& _host;
    std::mt19937_64 _random;
    bool _isMobile;
    std::function<void(Platform::Millis)> _pass;
};

} // namespace Tests
