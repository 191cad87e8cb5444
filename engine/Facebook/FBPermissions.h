#pragma once

#include "engine/Namespace.h"

#include <string_view>

namespace TidbitEngine {

/// The names of the permissions that the game may ask the network for.
struct FBPermissions
{
    static constexpr std::string_view PUBLISH_ACTIONS = "publish_actions";
    static constexpr std::string_view RSVP_EVENT = "rsvp_event";
    static constexpr std::string_view SMS = "sms";
    static constexpr std::string_view OFFLINE_ACCESS = "offline_access";
    static constexpr std::string_view EMAIL = "email";
    static constexpr std::string_view READ_INSIGHT = "read_insights";
    static constexpr std::string_view READ_STREAM = "read_stream";
    static constexpr std::string_view PUBLIC_PROFILE = "public_profile";
    static constexpr std::string_view USER_FRIENDS = "user_friends";
    static constexpr std::string_view USER_ABOUT_ME = "user_about_me";
    static constexpr std::string_view USER_ACTIVITIES = "user_activities";
    static constexpr std::string_view USER_GAME_ACTIVITIES = "user_games_activity";
    static constexpr std::string_view USER_BIRTHDAY = "user_birthday";
    static constexpr std::string_view USER_EDUCATION_HISTORY = "user_education_history";
    static constexpr std::string_view USER_EVENTS = "user_events";
    static constexpr std::string_view USER_GROUPS = "user_groups";
    static constexpr std::string_view USER_HOMETOWN = "user_hometown";
    static constexpr std::string_view USER_INTERESTS = "user_interests";
    static constexpr std::string_view USER_LIKES = "user_likes";
    static constexpr std::string_view USER_LOCATION = "user_location";
    static constexpr std::string_view USER_PHOTO_VIDEO_TAGS = "user_photo_video_tags";
    static constexpr std::string_view USER_PHOTOS = "user_photos";
    static constexpr std::string_view USER_RELATIONSHIPS = "user_relationships";
    static constexpr std::string_view USER_RELIGION_POLITICS = "user_religion_politics";
    static constexpr std::string_view USER_STATUS = "user_status";
    static constexpr std::string_view USER_VIDEOS = "user_videos";
    static constexpr std::string_view USER_WEBSITE = "user_website";
    static constexpr std::string_view USER_WORK_HISTORY = "user_work_history";
    static constexpr std::string_view READ_FRIENDLISTS = "read_friendlists";
    static constexpr std::string_view PUBLISH_TO_STREAM = "publish_stream";
    static constexpr std::string_view USER_NOTES = "user_notes";
    static constexpr std::string_view USER_ONLINE_PRESENCE = "user_online_presence";
    static constexpr std::string_view FRIENDS_ACTIVITIES = "friends_activities";
    static constexpr std::string_view FRIENDS_PHOTO_VIDEO_TAGS = "friends_photo_video_tags";
    static constexpr std::string_view FRIENDS_ABOUT_ME = "friends_about_me";
    static constexpr std::string_view FRIENDS_GAME_ACTIVITIES = "friends_games_activity";
    static constexpr std::string_view FRIENDS_BIRTHDAY = "friends_birthday";
    static constexpr std::string_view FRIENDS_EVENTS = "friends_events";
    static constexpr std::string_view FRIENDS_GROUPS = "friends_groups";
    static constexpr std::string_view FRIENDS_HOMETOWN = "friends_hometown";
    static constexpr std::string_view FRIENDS_INTERESTS = "friends_interests";
    static constexpr std::string_view FRIENDS_LIKES = "friends_likes";
    static constexpr std::string_view FRIENDS_LOCATION = "friends_location";
    static constexpr std::string_view FRIENDS_NOTES = "friends_notes";
    static constexpr std::string_view FRIENDS_ONLINE_PRESENCE = "friends_online_presence";
    static constexpr std::string_view FRIENDS_PHOTOS = "friends_photos";
    static constexpr std::string_view FRIENDS_RELATIONSHIPS = "friends_relationships";
    static constexpr std::string_view FRIENDS_RELIGION_POLITICS = "friends_religion_politics";
    static constexpr std::string_view FRIENDS_STATUS = "friends_status";
    static constexpr std::string_view FRIENDS_VIDEOS = "friends_videos";
    static constexpr std::string_view FRIENDS_WEBSITE = "friends_website";
    static constexpr std::string_view FRIENDS_EDUCATION_HISTORY = "friends_education_history";
    static constexpr std::string_view FRIENDS_WORK_HISTORY = "friends_work_history";
    static constexpr std::string_view READ_REQUESTS = "read_requests";
    static constexpr std::string_view CREATE_EVENT = "create_event";
    static constexpr std::string_view READ_MAIL = "read_mailbox";
    static constexpr std::string_view STATUS_UPDATE = "status_update";
    static constexpr std::string_view PHOTO_UPLOAD = "photo_upload";
    static constexpr std::string_view VIDEO_UPLOAD = "video_upload";
    static constexpr std::string_view CREATE_NOTE = "create_note";
    static constexpr std::string_view SHARE_ITEM = "share_item";
};

} // namespace TidbitEngine
