#pragma once

#include "engine/Facebook/FBQuery.h"

namespace TidbitEngine {

/// Reads the player, on the web and on the desktop.
class FBGetUserFields : public FBQuery
{
public:
    FBGetUserFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress = nullptr);
};

/// Reads the friends who play, on the web and on the desktop.
class FBGetFriendsFields : public FBQuery
{
public:
    static constexpr std::size_t MAX_CONNECTIONS = 50;

    FBGetFriendsFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress = nullptr);
};

/// Reads the friends who may be invited, with their pictures, on the web and on the desktop.
class FBGetInvitableFriendsFields : public FBQuery
{
public:
    static constexpr std::size_t MAX_CONNECTIONS = 50;

    FBGetInvitableFriendsFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress = nullptr);
};

/// Reads the player on a mobile device.
class FBMobileUserFields : public FBQuery
{
public:
    FBMobileUserFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress = nullptr);
};

/// Reads the friends who play on a mobile device.
class FBMobileFriendsFields : public FBQuery
{
public:
    static constexpr std::size_t MAX_CONNECTIONS = 50;

    FBMobileFriendsFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress = nullptr);
};

/// Reads the friends who may be invited, with their pictures, on a mobile device.
class FBMobileInvitableFriends : public FBQuery
{
public:
    static constexpr std::size_t MAX_CONNECTIONS = 50;

    FBMobileInvitableFriends(Record parameters, FacebookCallback callback, ProgressCallback onProgress = nullptr);
};

} // namespace TidbitEngine
